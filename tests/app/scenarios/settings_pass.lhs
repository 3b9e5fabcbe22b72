# Settings steps and waits on the menu scene.
setting Difficulty 5
setting sens 0.75
wait 0.5
frames 10
expect setting Difficulty == 5
expect setting sens == 0.75
expect setting Quality == 0
load 2
frames 2
