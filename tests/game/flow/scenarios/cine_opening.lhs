# Day 1 in the house: the opening camera holds the player for 8.6 s, then hands back control.
# build-cine/app/lockhouse --headless --scene House --script tests/game/flow/scenarios/cine_opening.lhs
setting Quilleth 0
frames 1
expect CharacterControl.canMove == false
expect active StartCamera
expect active BlackScreen
expect active Day1Text
expect inactive Joystick
expect inactive RunButton
expect inactive WalkButton
wait 8.4
expect CharacterControl.canMove == false
expect active StartCamera
wait 0.3
expect CharacterControl.canMove == true
expect inactive StartCamera
expect inactive BlackScreen
expect active PlayerCamera
expect active Joystick
expect active SettingsButton
expect active Hud
expect active RunButton
