# Shared build helpers.
#
# Every module is its own static library so that one module's build can be checked
# without the others. Class registration happens in static initialisers, so the final
# executables pull whole archives in (lh_link_whole).
#
# The build is strict: a listed source that is missing, a listed folder without its
# CMakeLists.txt, or a dependency on one of our modules that does not exist stops the
# configure with an error. (Left out quietly, a lost file that registers a class would only
# show as a class missing at run time.)

set(LH_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(LH_WERROR)
  list(APPEND LH_WARNINGS -Werror)
endif()
if(LH_SANITIZE)
  # GCC's flow analysis gives false maybe-uninitialized reports under the sanitizers.
  list(APPEND LH_WARNINGS -Wno-maybe-uninitialized)
endif()

function(lh_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;SYSTEM_DEPS" ${ARGN})
  lh_existing_sources(M_SOURCES ${M_SOURCES})
  if(NOT M_SOURCES)
    message(FATAL_ERROR "module ${name} lists no sources")
  endif()
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${LH_WARNINGS})
  if(M_DEPS)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  endif()
  if(M_SYSTEM_DEPS)
    target_link_libraries(${name} PRIVATE ${M_SYSTEM_DEPS})
  endif()
  set_property(TARGET ${name} PROPERTY LH_DEPS ${M_DEPS})
  # Modules may be defined in any order; whether every one named exists is known at the end.
  # (EVAL so the names are fixed now: a deferred call reads its variables when it runs.)
  cmake_language(EVAL CODE
    "cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\" CALL lh_check_deps ${name} ${M_DEPS})")
endfunction()

# Every listed source must exist (configure error otherwise); returns them unchanged.
function(lh_existing_sources out)
  foreach(src ${ARGN})
    if(IS_ABSOLUTE ${src})
      set(full ${src})
    else()
      set(full ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${full})
      message(FATAL_ERROR "missing source ${full}")
    endif()
  endforeach()
  set(${out} ${ARGN} PARENT_SCOPE)
endfunction()

function(lh_check_deps name)
  foreach(dep ${ARGN})
    if(dep MATCHES "^lh_" AND NOT TARGET ${dep})
      message(FATAL_ERROR "${name} depends on ${dep}, which is not a module")
    endif()
  endforeach()
endfunction()

# Our modules and every module they depend on, depth first.
function(lh_collect_modules out)
  set(seen ${${out}})
  foreach(lib ${ARGN})
    if(lib MATCHES "^lh_" AND NOT lib IN_LIST seen)
      if(NOT TARGET ${lib})
        message(FATAL_ERROR "${lib} is not a module (yet): modules an executable links are defined before it")
      endif()
      list(APPEND seen ${lib})
      get_target_property(deps ${lib} LH_DEPS)
      if(deps)
        lh_collect_modules(seen ${deps})
      endif()
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Link static modules whole (with everything they depend on), so every class registered in
# a static initialiser is present in the executable.
function(lh_link_whole target)
  set(mods "")
  lh_collect_modules(mods ${ARGN})
  target_link_libraries(${target} PRIVATE -Wl,--whole-archive ${mods} -Wl,--no-whole-archive ${mods})
endfunction()

# A GoogleTest executable registered with CTest. NO_LEAK_CHECK turns the sanitizer's leak
# report off for it (window tests: the GL driver is unloaded at exit with allocations that
# can no longer be attributed, so they cannot be suppressed by name).
function(lh_test name)
  cmake_parse_arguments(T "NO_LEAK_CHECK" "" "SOURCES;LIBS" ${ARGN})
  lh_existing_sources(T_SOURCES ${T_SOURCES})
  if(NOT T_SOURCES)
    message(FATAL_ERROR "test ${name} lists no sources")
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${T_SOURCES})
  target_compile_options(${name} PRIVATE ${LH_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  lh_link_whole(${name} ${T_LIBS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main)
  include(GoogleTest)
  set(env_mod "")
  if(T_NO_LEAK_CHECK)
    set(env_mod ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LH_SETTINGS_PATH=${CMAKE_BINARY_DIR}/test-settings/${name}.cfg" ${env_mod})
endfunction()

# Adds the listed sub-folders in this order; each must have its CMakeLists.txt.
function(lh_add_subdirs)
  cmake_parse_arguments(S "" "" "ORDER" ${ARGN})
  foreach(d ${S_ORDER})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      message(FATAL_ERROR "missing ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt")
    endif()
    add_subdirectory(${d})
  endforeach()
endfunction()
