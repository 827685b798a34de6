# A command-line tool: everything but its main.cpp is a library, so that the
# tests and the fuzzers call the pieces directly, and the executable is
# main.cpp linked to it. Headers are included as "<tool folder>/<file>.h".
#   tumbix_tool(<executable> <library> SOURCES <file>... LINKS <target>...)
function(tumbix_tool executable library)
  cmake_parse_arguments(PARSE_ARGV 2 TOOL "" "" "SOURCES;LINKS")
  add_library(${library} STATIC ${TOOL_SOURCES})
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR}/tools)
  target_link_libraries(${library} PUBLIC ${TOOL_LINKS})
  add_executable(${executable} main.cpp)
  target_link_libraries(${executable} PRIVATE ${library})
endfunction()
