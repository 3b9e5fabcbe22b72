# Every lock of the house opened with its item, as a player would: stand by the fixture, look
# at it, see its prompt, press it. Items are put in the hand with `set` (the walk is not the
# point here); each lock's flags and what moved are checked.
# Run: lockhouse --headless --scene House --settings /tmp/locks.cfg --script house_locks.lhs
# Practice: no chaser walks (the patrol passes the study, and a capture would end the day in
# the middle of the round). The speeds are held at 0 as well, should one be switched on.
setting Difficulty 4
setting VorlaSelector 1
load House
wait 9.5
set Vorla.Vorla.walkSpeed 0
set Vorla.Vorla.chaseSpeed 0
set NOS.NOS.walkSpeed 0
set NOS.NOS.chaseSpeed 0

# Box in the study: its lid lifts (no item needed).
place Player 6.50 3.00 3.90 180
look-at StartBox
frames 2
expect active BoxButt0on
press BoxButt0on.Button.Press
wait 1.5
expect StartBoxLid.Transform.y > 3.7
frames 2
expect inactive BoxButt0on

# Item panel: no item opens it, it asks for a shot.
place Player 2.55 3.00 6.90 180
look-at ItemPanel
frames 2
expect active PanelButton
press PanelButton.Button.Press
expect active NeedShotButton
wait 3.2
expect inactive NeedShotButton

# Piano door, then the piano behind it.
place Player -7.00 0.00 -4.13 180
look-at PianoDoor
frames 2
expect active PainodoorButton
press PainodoorButton.Button.Press
wait 1.5
expect active PlayPianoCol
place Player -8.80 0.00 -4.60 180
look-at PlayPianoCol
frames 2
expect active PianoButton
press PianoButton.Button.Press

# Bookshelf: without the book it asks for one; with it the shelf slides away.
place Player -7.48 0.00 6.40 180
look-at BookPlace
frames 2
expect active BookButton
press BookButton.Button.Press
expect active NeedBookText
set Player.Interact.HasTeddy true
press BookButton.Button.Press
expect Locks.SetBook == true
expect Player.Interact.HasTeddy == false
expect active PlacedBook
wait 2.5
expect BookShelf.Transform.z > 6.3

# Jail: the lever goes in its place, the jail swings open (the lever cutscene plays meanwhile).
expect Jail.Transform.yaw < 5
place Player 5.20 -2.40 4.60 180
look-at LeverPlace
frames 2
expect active PlaceLeverButton
press PlaceLeverButton.Button.Press
expect active CantOpenLeverText
set Player.Interact.HasLever true
press PlaceLeverButton.Button.Press
expect Locks.SetLever == true
expect Player.Interact.HasLever == false
expect active AnimatedLever
wait 12
expect Jail.Transform.yaw > 60

# First plate: both screws out with the screwdriver, the plate falls.
set Player.Interact.HasScrew true
place Player 2.45 -2.40 -2.20 180
look-at Screw1
frames 2
expect active Screw1Button
press Screw1Button.Button.Press
place Player 2.99 -2.40 -3.11 202
look-at Screw2
frames 2
expect active Screw2Button
press Screw2Button.Button.Press
expect Locks.Screw1Removed == true
expect Locks.Screw2Removed == true
wait 2
expect Panel.Transform.y < -1.7
set Player.Interact.HasScrew false

# Planks: without the hammer the message, with it each plank comes loose.
place Player 10.89 0 -0.01 225
look-at Plank4
frames 2
expect active HammerButton4
press HammerButton4.Button.Press
expect active NeedHammerText
set Player.Interact.HasHammer true
press HammerButton4.Button.Press
look-at Plank3
frames 2
expect active HammerButton3
press HammerButton3.Button.Press
look-at Plank2
frames 2
expect active HammerButton2
press HammerButton2.Button.Press
look-at Plank1
frames 2
expect active HammerButton1
press HammerButton1.Button.Press
wait 2
expect Plank4.Transform.y < 1
set Player.Interact.HasHammer false

# Garage: the lever before the battery only jolts the door; the battery, then a pull, opens it.
place Player 14.00 0 -0.15 270
look-at GarageLever
frames 2
expect active GarageLeverButton
press GarageLeverButton.Button.Press
expect LeverUPGarageRoom.GarageOpened == false
place Player 12.80 0 -0.15 270
look-at BatteryTrigger
frames 2
expect active BatterySocketButton
press BatterySocketButton.Button.Press
expect active NeedBatteryText
set Player.Interact.HasBattery true
press BatterySocketButton.Button.Press
expect Player.Interact.HasBattery == false
expect active PlacedBattery
wait 6.2
place Player 14.00 0 -0.15 270
look-at GarageLever
frames 2
expect active GarageLeverButton
press GarageLeverButton.Button.Press
expect LeverUPGarageRoom.GarageOpened == true
wait 4
expect GarageDooooor.Transform.y > 2.5

# Padlock on the blocker: the padlock key drops it.
place Player 17.20 0 -2.60 180
look-at Padlock
frames 2
expect active UnlockPadlockButton
set Player.Interact.HasPadlock true
press UnlockPadlockButton.Button.Press
expect Locks.RemovedBlocker == true
wait 2
expect Padlock.Transform.y < 0.5
expect Blocker.Transform.y < 0.4
set Player.Interact.HasPadlock false

# Rope: the chain cutter brings the car down.
place Player 14.99 1.20 -3.01 225
look-at Rope
frames 2
expect active RopeButton
set Player.Interact.HasChainCutter true
press RopeButton.Button.Press
expect Locks.CarOnGround == true
expect Locks.ChainCutted == false
wait 3
expect Carel.Transform.y < 0.8
