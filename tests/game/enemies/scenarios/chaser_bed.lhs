# Hidden under the day-start bed the player is not caught the way an open player is: no
# capture jump-scare while he hides, even with Vorla nearby.
setting Difficulty 1
setting VorlaSelector 1
setting Nos 0
setting Quilleth 0
load 2
frames 2
wait 10
walk-to Bed
press Bed.HidePlayer.Hide
expect Bed.HidePlayer.hiding == true
expect Vorla.Vorla.HidingCheck == true
wait 60
expect Vorla.Vorla.HitbyVorla == false
