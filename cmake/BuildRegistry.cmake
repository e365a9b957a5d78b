# A registry file in which the modules of this build tree are registered, for the tests and the benchmarks.
# A module reads its type names when it is loaded, so registration has to come first and in another process.

set(LAMIDOR_BUILD_REGISTRY ${PROJECT_BINARY_DIR}/registry.reg)
set(registered_modules lamidor halvorn ostrel quillet)
list(TRANSFORM registered_modules REPLACE ".+" "$<TARGET_FILE:\\0>" OUTPUT_VARIABLE registered_files)

add_custom_command(
  OUTPUT ${LAMIDOR_BUILD_REGISTRY}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${LAMIDOR_BUILD_REGISTRY}
  COMMAND ${CMAKE_COMMAND} -E env LAMIDOR_REGISTRY=${LAMIDOR_BUILD_REGISTRY} $<TARGET_FILE:regsvr>
          ${registered_files}
  DEPENDS regsvr ${registered_modules}
  COMMENT "Registering the modules"
  VERBATIM)
add_custom_target(build_registry DEPENDS ${LAMIDOR_BUILD_REGISTRY})
