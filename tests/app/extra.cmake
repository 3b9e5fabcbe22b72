# Scenarios in the player's test room (by name: its index moved when the house arrived).
add_test(NAME app.testroom_walk
  COMMAND $<TARGET_FILE:lockhouse> --headless --scene TestRoom
          --settings ${CMAKE_CURRENT_BINARY_DIR}/cfg/testroom.cfg
          --script ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/testroom_walk.lhs)
