# Vorla alone and blind (its eye put under the floor): from its random first point it walks
# the successor chain and ends up parked at nav7, where it stays.
setting Difficulty 1
setting VorlaSelector 1
setting Nos 0
setting Quilleth 0
load 2
frames 2
set Vorla.Vorla.rayCastOffset (0,-60,0)
log patrol from its random first destination
wait 200
expect Vorla.Vorla.currentDest == "nav7"
expect Vorla.Vorla.Dis7 < 1.5
expect Vorla.Vorla.chasing == false
log parked at nav7; still there a minute later
wait 60
expect Vorla.Vorla.currentDest == "nav7"
expect Vorla.Vorla.Dis7 < 1.5
expect DaysManager.DaysCounter == 1
