# Compiler and linker settings shared by every target.

option(ZORVIK_WERROR "Treat warnings as errors" OFF)
set(ZORVIK_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave members to their defaults on purpose, and GCC 12 sees overlapping copies in plain
# std::string concatenation at -O2.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
if(ZORVIK_WERROR)
    add_compile_options(-Werror)
endif()

if(ZORVIK_SANITIZE)
    add_compile_options(-fsanitize=${ZORVIK_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(-Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${ZORVIK_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the checkout, every checkout on a machine shares one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
