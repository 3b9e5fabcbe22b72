# scripts/play.sh as a newcomer runs it, with a stand-in cmake on PATH that records what it is
# asked and "builds" a stand-in game: the build asks for the game alone, and the game starts
# with the script's arguments.
set(_dir ${WORK}/play)
file(REMOVE_RECURSE ${_dir})
file(MAKE_DIRECTORY ${_dir}/bin)
file(WRITE ${_dir}/bin/cmake "#!/bin/sh
echo \"$*\" >> ${_dir}/cmake.log
if [ \"$1\" = --build ]; then
  mkdir -p \"$2/app\"
  printf '#!/bin/sh\\necho \"game started: $*\"\\n' > \"$2/app/lockhouse\"
  chmod +x \"$2/app/lockhouse\"
fi
")
file(CHMOD ${_dir}/bin/cmake PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PATH=${_dir}/bin:$ENV{PATH} BUILD_DIR=${_dir}/build
          ${SOURCE}/scripts/play.sh --scene 2
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${_dir}/cmake.log _log)
if(NOT rc EQUAL 0 OR NOT out MATCHES "game started: --scene 2")
  message(FATAL_ERROR "play.sh: exit ${rc}\nstdout: ${out}\nstderr: ${err}\ncmake calls:\n${_log}")
endif()
if(NOT _log MATCHES "(^|\n)--build [^\n]* --target lockhouse(\n|$)")
  message(FATAL_ERROR "play.sh builds more than the game:\n${_log}")
endif()
