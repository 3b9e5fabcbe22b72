# Escape pressed and released between two frames pauses the game (the opening camera over).
wait 10
key escape down
key escape up
frames 1
expect CharacterControl.isPaused == true
expect active PauseMenu
