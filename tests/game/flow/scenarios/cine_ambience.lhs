# Day 1: the player starts indoors with the indoor loop; stepping into the yard's outdoor zone
# switches to the outdoor loop, back through the indoor zone switches again; from day 2 on the
# indoor loop is forced every frame.
# build-cine/app/lockhouse --headless --scene House --script tests/game/flow/scenarios/cine_ambience.lhs
wait 9.5
expect InsideAmb.AudioSource.volume == 1
expect OutsideAmb.AudioSource.volume == 0
place Player 0 0.1 11
wait 0.5
expect OutsideAmb.AudioSource.volume == 1
expect InsideAmb.AudioSource.volume == 0
place Player 0 0.1 0
wait 0.5
expect InsideAmb.AudioSource.volume == 1
expect OutsideAmb.AudioSource.volume == 0
# Out onto the back porch, where the tracker counts him outside: the yard's loop stays and
# the indoor one stays silent (the chase music's fader, which raises its own ambience
# outdoors, once raised the indoor loop again within 3 s).
place Player 6 0.1 8.4
wait 4
expect Player.PITIO.Outside == true
expect OutsideAmb.AudioSource.volume == 1
expect InsideAmb.AudioSource.volume == 0
set DaysManager.DaysCounter 2
frames 2
expect OutsideAmb.AudioSource.volume == 0
expect InsideAmb.AudioSource.volume == 1
