# A module is a folder: every source below it belongs to it, so adding a class edits no list.
function(collect_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A precompiled header that many targets share. It is compiled once, with the flags that they all have.
function(add_shared_pch name)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${CMAKE_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE sanitizers fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(COMMON_HEADERS <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)
add_shared_pch(common_pch ${COMMON_HEADERS})

# add_module(<target> <folder> [PUBLIC <libraries>] [PRIVATE <libraries>])
function(add_module name folder)
    collect_sources(sources ${folder})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC sanitizers fmt::fmt ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_pch)
    add_dependencies(${name} check_includes)
endfunction()

# Makes a program wait for the baked content.
function(needs_content name)
    add_dependencies(${name} content)
endfunction()

add_custom_target(check_includes COMMAND "${PROJECT_SOURCE_DIR}/tools/check-includes" COMMENT "Checking that includes point down")
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
