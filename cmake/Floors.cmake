set(PLINKARY_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector> <any>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <nlohmann/json.hpp>)

# Adds a target that only owns a precompiled header, for others to reuse.
function(plinkary_precompiled name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE ${PLINKARY_COMMON_HEADERS} ${ARGN})
endfunction()

# Makes the library of one folder under src/. Files in a "programs" folder belong to executables instead.
#   ON: the floors it stands on.  USES: outside libraries.  HEADERS: its own additions to the precompiled header.
function(plinkary_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;USES;HEADERS")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/${name}/programs/")
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${floor_ON})
    return()
  endif()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${floor_ON} PRIVATE ${floor_USES})
  if(floor_HEADERS)
    target_precompile_headers(${name} PRIVATE ${PLINKARY_COMMON_HEADERS} ${floor_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

# Adds an executable that carries the QML templates and finds the read-only data beside it.
function(plinkary_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" "SOURCES;USES")
  add_executable(${name} ${program_SOURCES})
  target_link_libraries(${name} PRIVATE ${program_USES} templates)
  add_dependencies(${name} data)
endfunction()
