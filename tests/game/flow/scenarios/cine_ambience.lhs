# Day 1: the player starts indoors with the indoor loop; stepping into the yard's outdoor zone
# switches to the outdoor loop, back through the indoor zone switches again; from day 2 on the
# indoor loop is forced every frame.
# build-cine/app/lockhouse --headless --scene House --script tests/game/flow/scenarios/cine_ambience.lhs
wait 9.5
expect AmbSound.AudioSource.volume == 1
expect Outsidee.AudioSource.volume == 0
place Player 0 0.1 11
wait 0.5
expect Outsidee.AudioSource.volume == 1
expect AmbSound.AudioSource.volume == 0
place Player 0 0.1 0
wait 0.5
expect AmbSound.AudioSource.volume == 1
expect Outsidee.AudioSource.volume == 0
place Player 0 0.1 11
wait 0.5
expect Outsidee.AudioSource.volume == 1
set DaysManager.DaysCounter 2
frames 2
expect Outsidee.AudioSource.volume == 0
expect AmbSound.AudioSource.volume == 1
