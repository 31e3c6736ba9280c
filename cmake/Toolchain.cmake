# How everything is compiled and linked.

option(LUMIQ_TESTS "Build the tests, and treat warnings as errors" OFF)
option(LUMIQ_FUZZ "Build the fuzz targets, with Clang" OFF)
set(LUMIQ_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
set(LUMIQ_LINKER mold CACHE STRING "The linker that -fuse-ld= names; empty for the compiler's own")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
set(CMAKE_CXX_FLAGS_RELEASE "-g1 -O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fno-semantic-interposition)
add_link_options(LINKER:--no-undefined LINKER:--no-as-needed)
if(LUMIQ_LINKER)
    add_link_options(-fuse-ld=${LUMIQ_LINKER})
endif()

# GCC 12 raises these two falsely, inside the standard library, when it optimises under the sanitizers; Clang knows
# neither.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND LUMIQ_TESTS)
    add_compile_options(-Werror -Wno-maybe-uninitialized -Wno-restrict)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict)
elseif(LUMIQ_TESTS)
    add_compile_options(-Werror)
endif()

if(LUMIQ_SANITIZERS)
    add_compile_options(-fsanitize=${LUMIQ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # These checks guard every use of a pointer, and their tables cost each test a second to load. AddressSanitizer
    # catches the same faults where they do harm.
    add_compile_options(-fno-sanitize=null,alignment,pointer-overflow,object-size)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${LUMIQ_SANITIZERS})
    # Clang puts its runtimes into programs only, which would leave the game's libraries with undefined symbols.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-runtime-dir OUTPUT_VARIABLE runtimes
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        add_link_options(-shared-libsan LINKER:-rpath,${runtimes})
    endif()
    if(LUMIQ_SANITIZERS MATCHES "thread")
        # The socket library orders its handlers with fences, which ThreadSanitizer does not follow. Its reactor and
        # handlers share one thread here, so they need no ordering.
        add_compile_options(-Wno-tsan)
    endif()
endif()

# With paths made relative to the checkout, all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()
