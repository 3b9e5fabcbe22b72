# Scenarios in the player's test room (by name: its index moved when the house arrived).
add_test(NAME app.testroom_walk
  COMMAND $<TARGET_FILE:lockhouse> --headless --scene TestRoom
          --settings ${CMAKE_CURRENT_BINARY_DIR}/cfg/testroom.cfg
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/testroom_walk.lhs)

# The house, walked with the player's own controls along the navigation mesh.
add_test(NAME app.house_walk
  COMMAND $<TARGET_FILE:lockhouse> --headless --scene 2
          --settings ${CMAKE_CURRENT_BINARY_DIR}/cfg/house_walk.cfg
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/house_walk.lhs)
lh_expect_run(app.house_walk_blocked 1 "line 11: walk-to nav1: blocked by Door8" --headless --scene 2
  --settings ${CFG}/house_blocked.cfg --script ${SC}/house_walk_blocked.lhs)

# The menu on a fresh settings file, then twice more on the same file.
add_test(NAME app.menu_three_runs
  COMMAND ${CMAKE_COMMAND} -DBIN=$<TARGET_FILE:lockhouse> -DDIR=${CMAKE_SOURCE_DIR}/tests/game/menu/scenarios
          -DCFG=${CMAKE_CURRENT_BINARY_DIR}/cfg/menu_runs.cfg
          -P ${CMAKE_SOURCE_DIR}/tests/game/menu/scenarios/run_menu_runs.cmake)
