# quintrel_embed_resources(TARGET <lib> RESOURCES <NAME> <file> [<NAME> <file> ...])
# Compiles the given files into a static library that defines the resource
# table read by LoadResource(). Each file is looked up by its NAME at run time.
function(quintrel_embed_resources)
  cmake_parse_arguments(ARG "" "TARGET" "RESOURCES" ${ARGN})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}.list)
  set(out_cpp ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}.cpp)
  set(content "")
  set(deps "")
  list(LENGTH ARG_RESOURCES n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET ARG_RESOURCES ${i} name)
    list(GET ARG_RESOURCES ${j} file)
    string(APPEND content "${name}\t${file}\n")
    list(APPEND deps ${file})
  endforeach()
  file(GENERATE OUTPUT ${list_file} CONTENT "${content}")
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND embedres ${list_file} ${out_cpp}
    DEPENDS embedres ${deps} ${list_file}
    COMMENT "Embedding resources into ${ARG_TARGET}"
    VERBATIM)
  add_library(${ARG_TARGET} STATIC ${out_cpp})
  target_include_directories(${ARG_TARGET} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
