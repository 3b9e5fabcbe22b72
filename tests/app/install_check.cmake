# cmake --install into a fresh prefix, then the installed game runs headless from there, and
# its desktop entry starts that very executable. -DBUILD=<build dir> -DPREFIX=<scratch dir>
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
set(exe ${PREFIX}/bin/lockhouse)
foreach(f ${exe} ${PREFIX}/share/applications/lockhouse.desktop
          ${PREFIX}/share/icons/hicolor/scalable/apps/lockhouse.svg)
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/lockhouse.desktop exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${exe}")
  message(FATAL_ERROR "the desktop entry starts '${exec}', not ${exe}")
endif()
# From another working directory, so nothing is found by accident in the build tree.
execute_process(COMMAND ${exe} --headless --scene 2 --frames 120 --settings ${PREFIX}/run.cfg
                WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${rc}: ${err}")
endif()
file(REMOVE_RECURSE ${PREFIX})
