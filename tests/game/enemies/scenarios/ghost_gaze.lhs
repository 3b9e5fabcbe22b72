# The ghost in the hall: watched it holds the gaze and drains health; looked away from, it
# goes back to its return point and health comes back; a long gaze kills and ends the day.
setting Difficulty 1
setting VorlaSelector 1
setting Nos 0
setting Quilleth 1
load 2
wait 10
set Vorla.Vorla.walkSpeed 0
set Vorla.Vorla.detectionDistance 0.01
place Vorla 5 3.05 -2
place Quilleth 0 0.05 -6.5
place Player 0 0.05 -2.8 180
wait 1
expect Quilleth.QuillethAI.DontGoAway == true
expect Quilleth.QuillethAI.playerHealth < 85
expect Quilleth.QuillethAI.staticAmount > 0.4
expect active QuillethStaticScreen
expect Player.CharacterControl.lookXLimit == 0
log looking away
place Player 0 0.05 -2.8 0
wait 1
expect Quilleth.QuillethAI.DontGoAway == false
expect Player.CharacterControl.lookXLimit == 80
expect Quilleth.QuillethAI.playerHealth > 80
log a gaze held until the health is gone
place Quilleth 0 0.05 -6.5
set Quilleth.QuillethAI.playerHealth 10
place Player 0 0.05 -2.8 180
wait 2
expect Quilleth.QuillethAI.playerHealth <= 0
expect active JumpscareCam4
expect DaysManager.DaysCounter == 2
log the ghost's camera took the screen; the day start and its opening camera give it back
expect inactive PlayerCamera
wait 20
expect active PlayerCamera
expect inactive JumpscareCam4
expect active HealthSlider
expect Quilleth.QuillethAI.playerHealth > 99
