# Headless scenarios on the real scenes, one CTest each, each on a settings file of its own
# (they write the choices they need, so they never see another run's).
function(lh_scenario name scene file)
  add_test(NAME scenario.${name}
    COMMAND $<TARGET_FILE:lockhouse> --headless --scene ${scene}
            --settings ${CMAKE_CURRENT_BINARY_DIR}/scenario-cfg/${name}.cfg
            --script ${CMAKE_CURRENT_SOURCE_DIR}/${file})
endfunction()

lh_scenario(days_five_captures House flow/DaysFiveCaptures.lhs)
lh_scenario(cine_opening House flow/scenarios/cine_opening.lhs)
lh_scenario(cine_escape House flow/scenarios/cine_escape.lhs)
lh_scenario(cine_intro Intro flow/scenarios/cine_intro.lhs)
lh_scenario(cine_intro_skip Intro flow/scenarios/cine_intro_skip.lhs)
lh_scenario(chaser_patrol House enemies/scenarios/chaser_patrol.lhs)
lh_scenario(chaser_catch House enemies/scenarios/chaser_catch.lhs)
lh_scenario(chaser_bed House enemies/scenarios/chaser_bed.lhs)
lh_scenario(ghost_gaze House enemies/scenarios/ghost_gaze.lhs)
lh_scenario(house_items House interaction/scenarios/house_items.lhs)
lh_scenario(house_locks House puzzles/scenarios/house_locks.lhs)
lh_scenario(cine_ambience House flow/scenarios/cine_ambience.lhs)
lh_scenario(respawn_across_days House enemies/scenarios/respawn_across_days.lhs)
