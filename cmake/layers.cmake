# The standard, GLM and fmt headers that nearly every file needs are compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# zorvik_expose(<target> <scope> <folder>)
#
# Lets a target include the headers below a folder by their path from the project's root, and nothing else of the tree:
# an include that points the wrong way finds no file.
function(zorvik_expose target scope folder)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${folder})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET path PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${path} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# zorvik_layer(<target> [FOLDER <folder>] [USES <layers>...] [PRIVATE <libraries>...])
#
# Makes a layer of every source below a folder, but for the programs' main.cpp. Layers are linked as objects, so that
# components which only data files name are not dropped by the linker.
function(zorvik_layer target)
    cmake_parse_arguments(LAYER "" "FOLDER" "USES;PRIVATE" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(LAYER_FOLDER)
        string(APPEND folder /${LAYER_FOLDER})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PUBLIC ${LAYER_USES} fmt::fmt PRIVATE ${LAYER_PRIVATE})
    set_property(TARGET ${target} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${target})
    target_precompile_headers(${target} REUSE_FROM common_headers)
    zorvik_expose(${target} PUBLIC ${folder})
endfunction()

# zorvik_program(<target> <main.cpp> <layers>...)
#
# Makes a program of its main file and the layers below it.
function(zorvik_program target main)
    add_executable(${target} ${main})
    target_link_libraries(${target} PRIVATE ${ARGN})
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()
