# Vorla in the hall by the front door, the player 3 m in front of it: it sees him, chases him, catches him
# within its catch distance, and the day manager advances the day.
setting Difficulty 1
setting VorlaSelector 1
setting Nos 0
setting Quilleth 0
load 2
frames 2
wait 10
expect DaysManager.DaysCounter == 1
place Vorla 0 0.05 -5.8
place Player 0 0.05 -2.8 180
frames 2
expect Vorla.Vorla.chasing == true
wait 3
expect Vorla.Vorla.HitbyVorla == true
expect active JumpscareCam1
expect DaysManager.DaysCounter == 2
