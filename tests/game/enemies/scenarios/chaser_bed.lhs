# Hidden under the day-start bed the player is not caught the way an open player is: Vorla
# next to the room does not see him, and a chase that reaches him ends in the bed
# jump-scare (the day ends without the capture jump-scare).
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
place Vorla -5 3.05 -2
wait 20
expect Vorla.Vorla.HitbyVorla == false
expect DaysManager.DaysCounter == 1
log a chase that reaches the hidden player
place Vorla -5 3.05 -2
set Vorla.Vorla.chasing true
wait 8
expect Vorla.Vorla.HitbyVorla == false
expect DaysManager.DaysCounter == 2
