# Replays one recorded window run headless, as its header says, on a fresh settings file:
#   cmake -DBIN=<lockhouse> -DSCRIPT=<recording.lhs> -DCFG=<settings file> -P replay.cmake
file(REMOVE ${CFG})
execute_process(
  COMMAND ${BIN} --headless --seed 1 --settings ${CFG} --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} exited ${rc}: ${out}${err}")
endif()
message(STATUS "${out}")
