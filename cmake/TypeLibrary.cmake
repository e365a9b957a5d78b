# Type libraries: C++ generated from IDL by tools/idlc.

find_package(Python3 3.10 REQUIRED COMPONENTS Interpreter)

# add_type_library(<name> <file.idl> [IMPORTS ...])
# Makes two targets. Link <name> to include "<path of file.idl>.h". A module links <name>_tables to carry the
# type library, and can carry only one. IMPORTS names the targets of the libraries that the file imports.
function(add_type_library name file)
  cmake_parse_arguments(ARG "" "" "IMPORTS" ${ARGN})
  cmake_path(ABSOLUTE_PATH file NORMALIZE)
  file(RELATIVE_PATH idl ${PROJECT_SOURCE_DIR} ${file})
  file(GLOB generator ${PROJECT_SOURCE_DIR}/tools/idlc/*.py)
  set(output ${LAMIDOR_GENERATED_DIR}/${idl})

  add_custom_command(
    OUTPUT ${output}.h ${output}.cpp
    COMMAND Python3::Interpreter -B -m tools.idlc --root ${PROJECT_SOURCE_DIR}
            --output ${LAMIDOR_GENERATED_DIR} ${idl}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DEPENDS ${file} ${generator}
    DEPFILE ${output}.d
    COMMENT "Generating C++ from ${idl}"
    VERBATIM)
  add_custom_target(${name}_sources DEPENDS ${output}.h ${output}.cpp)

  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_sources)
  target_link_libraries(${name} INTERFACE ${ARG_IMPORTS})

  add_library(${name}_tables OBJECT ${output}.cpp)
  target_link_libraries(${name}_tables PUBLIC ${name})
endfunction()
