# palavrine_fuzz_target(NAME
#                       SOURCES files...             defining LLVMFuzzerTestOneInput
#                       LINKS libraries...           the layer that reads the input
#                       [SEEDS files-or-folders...]  the seed corpus (a folder's files are taken)
#                       [DICTIONARY file]            the format's tokens, given to libFuzzer as -dict=
#                       [FLAGS libFuzzer flags...]   e.g. -max_len=65536
#                       [DEPENDS targets...])        targets that make seeds
#
# Builds `fuzz_NAME` into BUILD/fuzz/ with libFuzzer's main, and writes BUILD/fuzz/NAME.target, from
# which scripts/fuzz.sh takes the seeds, the dictionary and the flags. The `fuzz` target builds all of
# them. A new input gets a source in tests/fuzz/targets/ and one call in its CMakeLists.txt, e.g.
#
#   palavrine_fuzz_target(archive SOURCES archive.cpp LINKS palavrine_publish
#     SEEDS ${PALAVRINE_FUZZ_SEEDS}/archive DICTIONARY ${PALAVRINE_FUZZ_DICTIONARIES}/xml.dict)
set(PALAVRINE_FUZZ_OUTPUT ${CMAKE_BINARY_DIR}/fuzz)

function(palavrine_fuzz_target name)
  cmake_parse_arguments(ARG "" "DICTIONARY" "SOURCES;LINKS;SEEDS;FLAGS;DEPENDS" ${ARGN})
  set(target fuzz_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} palavrine_fuzz_support)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PALAVRINE_FUZZ_OUTPUT})
  palavrine_warnings(${target})
  add_dependencies(fuzz ${target} ${ARG_DEPENDS})

  set(manifest "")
  foreach(seed IN LISTS ARG_SEEDS)
    string(APPEND manifest "seed=${seed}\n")
  endforeach()
  if(ARG_DICTIONARY)
    string(APPEND manifest "flag=-dict=${ARG_DICTIONARY}\n")
  endif()
  foreach(flag IN LISTS ARG_FLAGS)
    string(APPEND manifest "flag=${flag}\n")
  endforeach()
  file(WRITE ${PALAVRINE_FUZZ_OUTPUT}/${name}.target "${manifest}")
endfunction()
