# Soaks the levels of LEVELS with the test player (brawler --headless --soak) and fails on a
# soft-lock, a run out of frames or a crash (the soak's own exit code) and on any loss: each of these
# levels must be playable, won with the expected hero (plus its bonus where it is meant to be hard).
execute_process(COMMAND ${BRAWLER} --headless --soak ${LEVELS} --seed 1
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
message("${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the soak exited with ${rc} (a level did not end or crashed): ${err}")
endif()
string(REGEX MATCHALL "[a-z]+\t[0-9]+\tloss\t[^\n]*" losses "${out}")
if(losses)
  message(FATAL_ERROR "levels lost with the expected hero: ${losses}")
endif()
