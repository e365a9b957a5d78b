# The two kinds of target that the project makes again and again.

# add_module(<name> SOURCES ... [LIBRARIES ...])
# A module that is loaded at run time through the platform's LoadLibrary: lib/<name>.so.
function(add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_link_libraries(${name} PRIVATE platform ${ARG_LIBRARIES})
  # An instrumented module leaves the sanitizers and the fuzzer to the program that loads it.
  if(NOT LAMIDOR_FUZZ)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# add_suite(<name> SOURCES ... [LIBRARIES ...] [USES ...])
# A GoogleTest program whose cases each run in a process of their own. USES names the modules and tools
# that the cases load or run; the path of each is the macro <TARGET>_PATH.
function(add_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;USES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} test_support)
  foreach(used IN LISTS ARG_USES)
    string(TOUPPER ${used} macro)
    target_compile_definitions(${name} PRIVATE ${macro}_PATH="$<TARGET_FILE:${used}>")
    add_dependencies(${name} ${used})
  endforeach()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 300)
endfunction()
