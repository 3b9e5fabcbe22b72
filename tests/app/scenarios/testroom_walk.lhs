# Test room: walk forward with the on-screen stick, release it, pause and resume.
# Screen 1280x720: the stick's centre is at (180, 180) pixels, its half size about 107.
frames 30
expect Player.Transform.z < -3.5
expect JoyStick.Idle == true
expect inactive fOOTsTERPS

# Hold the stick fully forward.
pointer down 180 180
pointer drag 180 300
frames 1
expect JoyStick.Idle == false
expect JoyStick.InputDirection == (0,1,0)
expect active fOOTsTERPS
expect inactive FootstepsGrass
wait 1.5
expect Player.Transform.z > -0.5
expect CharacterControl.walkingSpeed == 3.5

# Let go: input and footsteps stop on the same frame.
pointer up 180 300
frames 1
expect JoyStick.Idle == true
expect JoyStick.InputDirection == (0,0,0)
expect CharacterControl.RunAxis == (0,0)
expect inactive fOOTsTERPS

# Pause: time stands still, the controls are hidden and the w key walks nowhere.
place Player 0 0.02 0
frames 2
press CharacterControl.Stop
expect CharacterControl.isPaused == true
expect CharacterControl.canMove == false
expect CharacterControl.lookSpeed == 0
expect active PauseMenu
expect inactive Joystick
expect inactive CrouchStandController
key w down
wait 1
expect Player.Transform.z > -0.01
expect Player.Transform.z < 0.01
expect inactive fOOTsTERPS
expect CharacterControl.isPaused == true

# Resume: the stored look speed comes back and the held key walks again.
setting sens 1.5
press CharacterControl.Visible
expect CharacterControl.isPaused == false
expect CharacterControl.Resume == true
expect CharacterControl.canMove == true
expect CharacterControl.lookSpeed == 1.5
expect active Joystick
expect active CrouchStandController
expect inactive PauseMenu
wait 1
expect Player.Transform.z > 2
key w up
frames 1
expect JoyStick.Idle == true
