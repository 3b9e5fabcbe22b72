# Shared build helpers.
#
# Every module is its own static library so that one module's build can be checked
# without the others. Class registration happens in static initialisers, so the final
# executables pull whole archives in (lh_link_whole).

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
    # Still a target, so the module's own CMake lines after this keep working.
    message(WARNING "module ${name} has no sources yet")
    set(M_SOURCES ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${M_SOURCES} "// no sources yet\n")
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
endfunction()

# Drops (with a warning) listed sources that do not exist yet, so one module being written
# never stops the others from configuring.
function(lh_existing_sources out)
  set(found "")
  foreach(src ${ARGN})
    if(IS_ABSOLUTE ${src})
      set(full ${src})
    else()
      set(full ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(EXISTS ${full})
      list(APPEND found ${src})
    else()
      message(WARNING "missing source ${full}; left out")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Our modules and every module they depend on, depth first.
function(lh_collect_modules out)
  set(seen ${${out}})
  foreach(lib ${ARGN})
    if(lib MATCHES "^lh_" AND TARGET ${lib} AND NOT lib IN_LIST seen)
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
  foreach(lib ${T_LIBS})
    if(NOT TARGET ${lib})
      message(WARNING "test ${name} needs ${lib}, which is not built yet; skipped")
      return()
    endif()
  endforeach()
  if(NOT T_SOURCES)
    return()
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

# Add every sub-folder that has a CMakeLists.txt, in a fixed order first.
function(lh_add_subdirs)
  cmake_parse_arguments(S "" "" "ORDER" ${ARGN})
  foreach(d ${S_ORDER})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/CMakeLists.txt)
      add_subdirectory(${d})
    endif()
  endforeach()
endfunction()
