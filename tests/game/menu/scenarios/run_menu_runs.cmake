# Three runs of the menu on one settings file, in order, as a returning player would:
#   cmake -DBIN=<lockhouse> -DDIR=<this folder> -DCFG=<settings file> -P run_menu_runs.cmake
file(REMOVE ${CFG})
foreach(run first_run second_run practice_run)
  execute_process(
    COMMAND ${BIN} --headless --settings ${CFG} --script ${DIR}/menu_options_${run}.lhs
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "menu_options_${run} exited ${rc}: ${out}${err}")
  endif()
  message(STATUS "${out}")
endforeach()
