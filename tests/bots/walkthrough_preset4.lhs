# Walkthrough, preset group 4: from the menu (Practice, so no chasers; the ghost switched
# off on the options page) through the intro into the house, then on foot through the escape
# graph one item at a time (the shotgun on the study desk, the screwdriver on the hall bench,
# the book on the cradle in the second bedroom, the chain cutter on the dining table):
# box -> old key -> door 4; shotgun -> item panel -> lever -> jail;
# screwdriver -> first plate -> battery; hammer -> planks; battery -> socket, lever -> garage
# door; book -> bookshelf -> padlock key -> padlock; chain cutter -> rope; secret key -> car.
# Every control is tapped where a finger would touch it, each door he opens is checked open,
# and he finds his way by the rooms, doors and furniture he sees (no patrol point). A fresh
# store has look speed 0.
setting sens 1
setting randomNR 4
frames 2
tap PlayButton
expect active Toggles
tap DifficultyDropdown
tap "Item 5"
expect setting Difficulty == 4
expect QuillethToggle.Toggle.isOn == true
tap QuillethToggle
expect setting Quilleth == 0
tap StartButton
wait 2.1
expect scene 1
wait 1
tap SkipButton
frames 1
expect scene 2
expect Presets.Presets.Preset4 == true
wait 9.5
# Out of the bedroom, along the landing to the study.
walk-to Door8
look-at Door8Leaf
frames 2
tap DoorButton8
wait 1
expect Door8.Door.doorOpen == true
walk-to Door11
look-at Door11Leaf
frames 2
tap DoorButton11
wait 1
expect Door11.Door.doorOpen == true
# Round by the desk to the box's north side: the lid lifts on its south edge.
walk-to Desk
walk-to StartBox
look-at StartBox
frames 2
expect active BoxButt0on
tap BoxButt0on
wait 1.5
look-at KeyObj
frames 2
expect active OldKeyButton
tap OldKeyButton
expect Interact.HasOldKey == true
# Down the ramp to the hall and along the corridor to door 4: the old key opens it.
walk-to Door7
look-at Door7Leaf
frames 2
tap DoorButton7
wait 1
expect Door7.Door.doorOpen == true
walk-to DoorlockedCol
look-at DoorlockedCol
frames 2
expect active Lockedbut
tap Lockedbut
expect Door4.Door.doorOpen == true
expect Interact.HasOldKey == true
wait 1

# The shotgun from the study desk; the old key is put down in exchange.
walk-to GunObj
look-at GunObj
frames 2
expect active ShotgunButton
tap ShotgunButton
expect Interact.HasShootgun == true
expect Interact.HasOldKey == false

# Up to the study: a shot knocks the item panel's plate off the lever.
walk-to ItemPanel
look-at ItemPanel
# The hands sway after the turn: let the gun settle on the panel first.
wait 1
frames 2
expect active PanelButton
expect active ShootButton
tap ShootButton
wait 2
frames 1
look-at LeverObj
frames 2
expect active LeverButton
tap LeverButton
expect Interact.HasLever == true
expect Interact.HasShootgun == false

# Down to the basement through door 4: the lever opens the jail.
walk-to LeverPlace
look-at LeverPlace
frames 2
expect active PlaceLeverButton
tap PlaceLeverButton
expect Locks.SetLever == true
wait 12

# The screwdriver from the hall bench, back down to the first plate's two screws.
walk-to ScrewdriverObj
look-at ScrewdriverObj
frames 2
expect active screwbutton
tap screwbutton
expect Interact.HasScrew == true
walk-to Screw1
look-at Screw1
frames 2
expect active Screw1Button
tap Screw1Button
look-at Screw2
frames 2
expect active Screw2Button
tap Screw2Button
expect Locks.Screw1Removed == true
expect Locks.Screw2Removed == true
wait 2.5
expect Panel.Transform.y < -1.7

# The hammer lies open at the second plate's place; the screwdriver is put down for it.
walk-to HammerObj
look-at HammerObj
frames 2
expect active HammerButton
tap HammerButton
expect Interact.HasHammer == true
expect Interact.HasScrew == false

# Up to the corridor: the hammer knocks the four planks loose.
walk-to Plank1
look-at Plank4
frames 2
expect active HammerButton4
tap HammerButton4
look-at Plank3
frames 2
expect active HammerButton3
tap HammerButton3
look-at Plank2
frames 2
expect active HammerButton2
tap HammerButton2
look-at Plank1
frames 2
expect active HammerButton1
tap HammerButton1
wait 2
expect Plank4.Transform.y < 1

# The battery from behind the fallen plate, into the garage socket; then the lever.
walk-to BatteryObj
look-at BatteryObj
frames 2
expect active BatteryButton
tap BatteryButton
expect Interact.HasBattery == true
expect Interact.HasHammer == false
walk-to BatteryTrigger
look-at BatteryTrigger
frames 2
expect active BatterySocketButton
tap BatterySocketButton
expect Interact.HasBattery == false
expect active PlacedBattery
walk-to GarageLever
look-at GarageLever
frames 2
expect active GarageLeverButton
tap GarageLeverButton
expect LeverUPGarageRoom.GarageOpened == true
wait 4
expect GarageDooooor.Transform.y > 2.5

# The book from the cradle in the second bedroom onto the dining-room bookshelf (through the
# living room); the shelf slides away from the hidden room with the padlock key.
walk-to Door9
look-at Door9Leaf
frames 2
tap DoorButton9
wait 1
expect Door9.Door.doorOpen == true
walk-to BookObj
look-at BookObj
frames 2
expect active TeddyButton
tap TeddyButton
expect Interact.HasTeddy == true
walk-to Door1
look-at Door1Leaf
frames 2
tap DoorButton1
wait 1
expect Door1.Door.doorOpen == true
walk-to Door3
look-at Door3Leaf
frames 2
tap DoorButton3
wait 1
expect Door3.Door.doorOpen == true
walk-to BookPlace
look-at BookPlace
frames 2
expect active BookButton
tap BookButton
expect Locks.SetBook == true
expect Interact.HasTeddy == false
wait 2.5
walk-to PadlockKeyObj
look-at PadlockKeyObj
frames 2
expect active PadlockButton
tap PadlockButton
expect Interact.HasPadlock == true

# Out of the dining room by door 2, along the hall and through door 7 to the garage: the
# padlock key drops the blocker in front of the car.
walk-to Door2
look-at Door2Leaf
frames 2
tap DoorButton2
wait 1
expect Door2.Door.doorOpen == true
walk-to Door7
walk-to Padlock
look-at Padlock
frames 2
expect active UnlockPadlockButton
tap UnlockPadlockButton
expect Locks.RemovedBlocker == true

# The chain cutter from the dining table, in through door 2.
walk-to ChainCutterObj
look-at ChainCutterObj
frames 2
expect active ChainCutterButton
tap ChainCutterButton
expect Interact.HasChainCutter == true

# Back to the garage through door 7: the chain cutter cuts the rope and the car comes down.
walk-to Door7
walk-to Rope
look-at Rope
frames 2
expect active RopeButton
tap RopeButton
expect Locks.CarOnGround == true
wait 3
expect Carel.Transform.y < 0.8

# Last, the secret key from the open jail, carried into the car.
walk-to SecretkeyObj
look-at SecretkeyObj
frames 2
expect active SecretKeyButton
tap SecretKeyButton
expect Interact.HasSecretKey == true
expect Interact.HasChainCutter == false

# Out of the jail, up the ramp, to the car: get in and drive out through the open garage door.
walk-to CarSeat
frames 2
expect active HideButton3
tap HideButton3
frames 2
expect active CarStartButton
tap CarStartButton
expect inactive SettingsButton
wait 8
expect active EndingCam
expect active EndingCanvas
expect inactive Player
log escaped
