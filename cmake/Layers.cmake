set(ZENTORIA_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source below FOLDERS but main.cpp. All layers share the engine's precompiled header.
function(zentoria_layer name)
    cmake_parse_arguments(arg NO_PRECOMPILED_HEADER "" FOLDERS ${ARGN})
    add_library(${name} STATIC)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${name} PRIVATE ${sources})
    endforeach()

    if(name STREQUAL engine)
        target_precompile_headers(engine PRIVATE ${ZENTORIA_COMMON_HEADERS})
    elseif(NOT arg_NO_PRECOMPILED_HEADER)
        target_precompile_headers(${name} REUSE_FROM engine)
    endif()
endfunction()
