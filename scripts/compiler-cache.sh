# Sourced by the build scripts: sets `launcher` to the CMake option that compiles through ccache when it is
# installed. Its cache lives outside the checkout (ccache's default folder in the home directory), so a second
# CI run on the same machine recompiles only what changed.
# The sloppiness lets ccache cache sources compiled with a precompiled header (its build time and the macros it
# defines would otherwise make every such source uncacheable); it rides in the launcher so that later builds of
# the folder, by hand or by the IDE, keep it. The base folder (the checkout; the scripts run from its root) turns
# the absolute paths CMake passes into relative ones and the working folder stays out of the hash, so a clone in
# another folder (each CI run is a fresh one) hits the objects of the last; the debug information of an object
# so served names the folder it was first compiled in.
launcher=()
if command -v ccache >/dev/null; then
    launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=true;ccache")
fi
