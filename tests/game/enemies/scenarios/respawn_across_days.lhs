# A knock-down countdown that is running at a capture goes on into the next day: on
# Nightmare Vorla's 15-s countdown starts on day 1, the ghost ends the day 2 s later, and the
# chaser comes back 15 s after its knock-down, during day 2's blackout.
setting Difficulty 5
setting VorlaSelector 1
setting Nos 0
setting Quilleth 1
load 2
wait 10
set Vorla.Vorla.walkSpeed 0
set Vorla.Vorla.detectionDistance 0.01
place Vorla 5 3.05 -2
set EnemySpawner.EnemySpawner.EnemyOnOf true
wait 1
expect EnemySpawner.EnemySpawner.EnemyTimer > 0.9
log the ghost ends day 1
place Quilleth 0 0.05 -6.5
set Quilleth.QuillethAI.playerHealth 1
place Player 0 0.05 -2.8 180
wait 1
expect DaysManager.DaysCounter == 2
expect EnemySpawner.EnemySpawner.EnemyOnOf == true
expect EnemySpawner.EnemySpawner.EnemyTimer > 1.9
wait 12
expect EnemySpawner.EnemySpawner.EnemyOnOf == true
wait 1.5
expect EnemySpawner.EnemySpawner.EnemyOnOf == false
expect EnemySpawner.EnemySpawner.EnemyTimer == 0
expect active Vorla
