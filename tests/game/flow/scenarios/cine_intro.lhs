# Scene 1 runs its 40 s film (NOS at the gate until 34.2 s, then on the porch) and loads the house.
# build-cine/app/lockhouse --headless --scene Intro --script tests/game/flow/scenarios/cine_intro.lhs
expect active IntroFlow
expect active Black
wait 2
expect inactive Black
wait 32
expect NOS.Transform.z < -12.5
wait 2
expect NOS.Transform.z > -8
expect active IntroFlow
wait 5.5
expect active Presets
