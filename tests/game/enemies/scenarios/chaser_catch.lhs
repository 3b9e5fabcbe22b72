# The player walks up to Vorla: it sees him, chases, catches him within its catch distance,
# and the day manager advances the day.
setting Difficulty 1
setting VorlaSelector 1
setting Nos 0
setting Quilleth 0
load 2
frames 2
wait 10
expect DaysManager.DaysCounter == 1
walk-to Vorla
wait 3
expect Vorla.Vorla.HitbyVorla == true
expect active JumpscareCam1
expect DaysManager.DaysCounter == 2
