# The standard headers nearly every source includes, parsed once per target instead of once per source (about a
# fifth of a source's compile time). Test executables also precompile GoogleTest. ccache caches sources built
# with a precompiled header only with the sloppiness scripts/compiler-cache.sh sets.
option(GB_PRECOMPILED_HEADERS "Precompile the common standard headers once per target" ON)

set(GB_PRECOMPILED_STD_HEADERS
    <algorithm> <array> <charconv> <chrono> <cmath> <cstdint> <filesystem> <functional> <limits> <map> <memory>
    <optional> <string> <string_view> <utility> <vector>)

function(gb_precompile_headers target)
    if(NOT GB_PRECOMPILED_HEADERS)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${GB_PRECOMPILED_STD_HEADERS} ${ARGN})
    # GCC forgets that a precompiled header's contents are system headers and reports the known false
    # buffer findings of its own inlined std::string code (string concatenations in our sources trigger them);
    # the sanitizer builds check real buffer overruns at run time.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
    endif()
endfunction()
