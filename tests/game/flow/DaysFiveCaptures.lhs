# Five captures on the real house, by the player's own DeadPlayer: each new day starts in the
# day-start bedroom with its title and flag; the fifth capture ends in game over.
# It writes its own choices, so point it at a settings file of its own:
#   lockhouse --headless --scene 2 --settings /tmp/days.cfg --script tests/game/flow/DaysFiveCaptures.lhs
setting Difficulty 2
setting VorlaSelector 1
setting Nos 1
setting Quilleth 0
wait 10
expect DaysManager.DaysCounter == 1
expect DaysManager.Day1 == true

# a prop that returns home, knocked loose just before the first capture
set ReturnPropCrate.Rigidbody.isKinematic false
place ReturnPropCrate -7 1.5 -1

# capture 1: day 2
place Player 2 3.05 -1 0
press CharacterControl.DeadPlayer
expect DaysManager.DaysCounter == 2
expect DaysManager.Day2 == true
expect DaysManager.Day1 == false
expect active Blackout
expect inactive Day2Text
wait 9.9
expect active Blackout
expect Player.Transform.x > 1.9
wait 0.2
expect ReturnPropCrate.Rigidbody.isKinematic == false
expect inactive Blackout
expect active Day2Text
expect active FloorBlood
expect Player.Transform.x > -6.05
expect Player.Transform.x < -5.95
expect Player.Transform.z > -4.45
expect Player.Transform.z < -4.35
expect Player.Transform.yaw > 89.9
expect Player.Transform.yaw < 90.1
expect DaysManager.GameOver == false
expect active Vorla
expect inactive Tobrek
expect active NOS
wait 3
expect CharacterControl.lookXLimit == 75
expect inactive Day4Blood
wait 6
expect CharacterControl.canMove == true
# 15 s after it was knocked loose, across the day change, the crate is home again
expect ReturnPropCrate.Rigidbody.isKinematic == true
expect ReturnPropCrate.Transform.x == -8
expect ReturnPropCrate.Transform.y == 0.3
expect ReturnPropCrate.Transform.z == -2

# capture 2: day 3
place Player 2 3.05 -1 0
press CharacterControl.DeadPlayer
expect DaysManager.DaysCounter == 3
expect DaysManager.Day3 == true
expect DaysManager.Day2 == false
expect active Blackout
expect inactive Day3Text
wait 9.9
expect active Blackout
expect Player.Transform.x > 1.9
wait 0.2
expect inactive Blackout
expect active Day3Text
expect active FloorBlood
expect Player.Transform.x > -6.05
expect Player.Transform.x < -5.95
expect Player.Transform.z > -4.45
expect Player.Transform.z < -4.35
expect Player.Transform.yaw > 89.9
expect Player.Transform.yaw < 90.1
expect DaysManager.GameOver == false
expect active Vorla
expect inactive Tobrek
expect active NOS
wait 3
expect CharacterControl.lookXLimit == 75
expect inactive Day4Blood
wait 6
expect CharacterControl.canMove == true

# capture 3: day 4
place Player 2 3.05 -1 0
press CharacterControl.DeadPlayer
expect DaysManager.DaysCounter == 4
expect DaysManager.Day4 == true
expect DaysManager.Day3 == false
expect active Blackout
expect inactive Day4Text
wait 9.9
expect active Blackout
expect Player.Transform.x > 1.9
wait 0.2
expect inactive Blackout
expect active Day4Text
expect active FloorBlood
expect Player.Transform.x > -6.05
expect Player.Transform.x < -5.95
expect Player.Transform.z > -4.45
expect Player.Transform.z < -4.35
expect Player.Transform.yaw > 89.9
expect Player.Transform.yaw < 90.1
expect DaysManager.GameOver == false
expect active Vorla
expect inactive Tobrek
expect active NOS
wait 3
expect CharacterControl.lookXLimit == 75
expect active Day4Blood
wait 6
expect CharacterControl.canMove == true

# capture 4: day 5
place Player 2 3.05 -1 0
press CharacterControl.DeadPlayer
expect DaysManager.DaysCounter == 5
expect DaysManager.Day5 == true
expect DaysManager.Day4 == false
expect active Blackout
expect inactive Day5Text
wait 9.9
expect active Blackout
expect Player.Transform.x > 1.9
wait 0.2
expect inactive Blackout
expect active Day5Text
expect active FloorBlood
expect Player.Transform.x > -6.05
expect Player.Transform.x < -5.95
expect Player.Transform.z > -4.45
expect Player.Transform.z < -4.35
expect Player.Transform.yaw > 89.9
expect Player.Transform.yaw < 90.1
expect DaysManager.GameOver == false
expect active Vorla
expect inactive Tobrek
expect active NOS
wait 3
expect CharacterControl.lookXLimit == 75
expect active Day4Blood
wait 6
expect CharacterControl.canMove == true

# capture 5: game over
press CharacterControl.DeadPlayer
expect DaysManager.DaysCounter == 6
expect DaysManager.GameOver == true
expect DaysManager.Day5 == false
expect inactive Player
expect inactive HandHolder
expect inactive GameOverCam
wait 10.1
expect active GameOverCam
expect active GameOverEnemies
expect inactive Blackout
wait 3
expect DaysManager.GameOver == true
expect DaysManager.DaysCounter == 6
expect inactive HandHolder
