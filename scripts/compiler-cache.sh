# Sourced by the build scripts: sets `launcher` to the CMake option that compiles through ccache when it is
# installed. Its cache lives outside the checkout (ccache's default folder in the home directory), so a second
# CI run on the same machine recompiles only what changed.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
