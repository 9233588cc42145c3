# Runs one fuzz target for SECONDS from its seed corpus (the shipped files, written in the target's
# input form) and the corpus it has grown in WORK/corpus; fails when the target finds a crash (the
# input is kept in WORK as crash-*).
# BRAWLER_FUZZ_SECONDS in the environment sets another time (a long run).
if(DEFINED ENV{BRAWLER_FUZZ_SECONDS})
  set(SECONDS $ENV{BRAWLER_FUZZ_SECONDS})
endif()
file(MAKE_DIRECTORY ${WORK}/seeds ${WORK}/corpus)

# A named input: the file's name on the first line, its content after it.
function(named_seeds dir pattern prefix)
  file(GLOB files RELATIVE ${dir} ${dir}/${pattern})
  foreach(f ${files})
    file(READ ${dir}/${f} content)
    string(MAKE_C_IDENTIFIER "${prefix}${f}" seed)
    file(WRITE ${WORK}/seeds/${seed} "${prefix}${f}\n${content}")
  endforeach()
endfunction()

function(plain_seeds dir pattern)
  file(GLOB files ${dir}/${pattern})
  foreach(f ${files})
    get_filename_component(name ${f} NAME)
    configure_file(${f} ${WORK}/seeds/${name} COPYONLY)
  endforeach()
endfunction()

if(KIND STREQUAL "fuzz_sheets")
  named_seeds(${SOURCE}/content/sheets "*.csv" "")
  named_seeds(${SOURCE}/content/sheets/hand "*.json" "hand/")
elseif(KIND STREQUAL "fuzz_game_data")
  named_seeds(${SOURCE}/content/data "*.json" "")
elseif(KIND STREQUAL "fuzz_store")
  plain_seeds(${SOURCE}/tests/fuzz/seeds/store "*")
elseif(KIND STREQUAL "fuzz_settings")
  plain_seeds(${SOURCE}/tests/fuzz/seeds/settings "*")
elseif(KIND STREQUAL "fuzz_driver")
  plain_seeds(${SOURCE}/tests/scripts "*.txt")
  plain_seeds(${SOURCE}/tests/shots "*.txt")
endif()

execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=30 -rss_limit_mb=4096
                        -artifact_prefix=${WORK}/ -print_final_stats=1 ${WORK}/corpus ${WORK}/seeds
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${KIND} failed (exit ${rc}); the input is kept in ${WORK}")
endif()
