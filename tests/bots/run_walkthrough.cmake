# One walkthrough on a fresh settings file, as a first-time player would start the game:
#   cmake -DBIN=<lockhouse> -DSCRIPT=<walkthrough.lhs> -DCFG=<settings file> -P run_walkthrough.cmake
file(REMOVE ${CFG})
execute_process(
  COMMAND ${BIN} --headless --settings ${CFG} --script ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} exited ${rc}: ${out}${err}")
endif()
message(STATUS "${out}")
