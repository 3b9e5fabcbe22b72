# Hidden under the day-start bed the player is not caught the way an open player is: while
# he hides with Vorla downstairs nothing happens, and a chase that reaches him ends in the
# bed jump-scare (the day ends without the capture jump-scare).
setting Difficulty 1
setting VorlaSelector 1
setting Nos 0
setting Quilleth 0
load 2
frames 2
wait 10
place Player -8 3.05 -3.4
press Bed.HidePlayer.Hide
expect Bed.HidePlayer.hiding == true
expect Vorla.Vorla.HidingCheck == true
set Vorla.Vorla.walkSpeed 0
place Vorla 0 0.05 -5.8
wait 20
expect Vorla.Vorla.HitbyVorla == false
expect DaysManager.DaysCounter == 1
log a chase that reaches the hidden player
set Vorla.Vorla.walkSpeed 1.6
place Vorla -5 3.05 -2
set Vorla.Vorla.chasing true
wait 6
expect Vorla.Vorla.HitbyVorla == false
expect DaysManager.DaysCounter == 2
