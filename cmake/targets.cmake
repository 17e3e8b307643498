# Components register themselves, so folders are object libraries: an archive would drop what nothing names.

set(NIGHTREAP_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE fmt::fmt)

# A target that only owns a precompiled header, for others with the same flags to reuse.
function(nightreap_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE common)
    target_precompile_headers(${name} PRIVATE ${NIGHTREAP_COMMON_HEADERS} ${ARGN})
endfunction()

nightreap_precompiled(game_headers)

# Compiles the sources of each folder as one, since most of their time goes on the headers that they share. CMake's own
# unity files name whole paths, which would give each checkout a cache of its own.
function(nightreap_join list)
    foreach(source IN LISTS ${list})
        cmake_path(GET source PARENT_PATH folder)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
        string(MAKE_C_IDENTIFIER ${folder} folder)
        string(REGEX REPLACE "^${PROJECT_SOURCE_DIR}/(src|tools)/" "" source ${source})
        string(APPEND text_${folder} "#include \"${source}\"\n")
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        file(CONFIGURE OUTPUT ${folder}.cpp CONTENT "${text_${folder}}")
        list(APPEND joined ${CMAKE_CURRENT_BINARY_DIR}/${folder}.cpp)
    endforeach()
    set(${list} ${joined} PARENT_SCOPE)
endfunction()

# Every source below the current folder but its main.cpp. HOT code is optimised in every preset. LIBS are private:
# no other folder sees their headers.
function(nightreap_folder name)
    cmake_parse_arguments(ARG "HOT" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    nightreap_join(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PRIVATE common ${ARG_LIBS})
    # GCC takes a joined source for a header, in which a class could not use a file-local type.
    target_compile_options(${name}_objects PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    if(ARG_HOT)
        target_compile_options(${name}_objects PRIVATE ${NIGHTREAP_HOT_FLAGS})
    endif()
    if(ARG_HOT OR ARG_LIBS)
        target_precompile_headers(${name}_objects PRIVATE ${NIGHTREAP_COMMON_HEADERS})
    else()
        target_precompile_headers(${name}_objects REUSE_FROM game_headers)
    endif()

    add_library(${name} INTERFACE)
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    target_link_libraries(${name} INTERFACE common ${name}_objects)
endfunction()

# An executable from the current folder's main.cpp.
function(nightreap_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
