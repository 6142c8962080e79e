# Only other people's headers are precompiled, so that editing ours never rebuilds a whole layer.
set(KESTRO_PRECOMPILED
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <boost/describe/enum.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
set(KESTRO_PRECOMPILED_WIRE
    <google/protobuf/any.pb.h> <google/protobuf/duration.pb.h> <google/protobuf/timestamp.pb.h>
    <google/protobuf/generated_enum_reflection.h> <google/protobuf/map_entry.h> <google/protobuf/map_field_inl.h>)

# Sets `result` to the sources below `folder`, without the main functions.
function(kestro_glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of everything in src/<name>. The other arguments go to target_link_libraries.
function(kestro_add_layer name)
    kestro_glob_sources(sources ${PROJECT_SOURCE_DIR}/src/${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} PRIVATE ${KESTRO_PRECOMPILED})
    if(name MATCHES "game|server")
        target_precompile_headers(${name} PRIVATE ${KESTRO_PRECOMPILED_WIRE})
    endif()
endfunction()

function(kestro_add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE app)
endfunction()

# The classes generated from schema/*.proto, included as "schema/<file>.pb.h".
function(kestro_add_schema name)
    set(output ${PROJECT_BINARY_DIR}/generated/schema)
    file(MAKE_DIRECTORY ${output})
    file(GLOB_RECURSE protos CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/schema/*.proto)
    foreach(proto ${protos})
        file(RELATIVE_PATH stem ${PROJECT_SOURCE_DIR}/schema ${proto})
        cmake_path(REMOVE_EXTENSION stem)
        add_custom_command(
            OUTPUT ${output}/${stem}.pb.cc ${output}/${stem}.pb.h
            COMMAND protobuf::protoc --cpp_out=${output} -I ${PROJECT_SOURCE_DIR}/schema ${proto}
            DEPENDS ${protos}
            COMMENT "Generating ${stem}.pb.cc")
        list(APPEND generated ${output}/${stem}.pb.cc)
    endforeach()
    add_library(${name} STATIC ${generated})
    # Generated headers include each other by their path below schema/.
    target_include_directories(${name} SYSTEM PUBLIC ${PROJECT_BINARY_DIR}/generated ${output})
    target_link_libraries(${name} PUBLIC protobuf::libprotobuf)
    target_compile_options(${name} PRIVATE -w)
    target_precompile_headers(${name} PRIVATE ${KESTRO_PRECOMPILED_WIRE})
endfunction()
