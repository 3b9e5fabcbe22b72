# Walkthrough, preset group 4: from the menu (Practice, so no chasers; the ghost switched
# off on the options page) through the intro into the house, then on foot through the escape
# graph one item at a time (the shotgun on the study desk, the screwdriver on the hall bench,
# the book on the storage-room floor, the chain cutter on the living-room coffee table):
# box -> old key -> door 4; shotgun -> item panel -> lever -> jail;
# screwdriver -> first plate -> battery; hammer -> planks; battery -> socket, lever -> garage
# door; book -> bookshelf -> padlock key -> padlock; chain cutter -> rope; secret key -> car.
# A fresh store has look speed 0.
setting sens 1
setting randomNR 4
frames 2
press PlayButton.Button.Press
expect active Toggles
set DifficultyDropdown.Dropdown.value 5
expect setting Difficulty == 4
expect QuillethToggle.Toggle.isOn == true
press QuillethToggle.Toggle.Click
expect setting Quilleth == 0
press StartButton.Button.Press
wait 2.1
expect scene 1
wait 1
press SkipButton.Skip.skip
frames 1
expect scene 2
expect Presets.Presets.Preset4 == true
wait 9.5
# Out of the bedroom, along the landing to the study.
look-at Door8
press DoorInteraction.Door8
wait 1
walk-to Door11
look-at Door11
press DoorInteraction.Door11
wait 1
# Round to the box's north side: the lid lifts on its south edge.
walk-to nav9
walk-to StartBox
look-at StartBox
frames 2
expect active BoxButt0on
press BoxButt0on.Button.Press
wait 1.5
look-at KeyObj
frames 2
expect active OldKeyButton
press OldKeyButton.Button.Press
expect Interact.HasOldKey == true
# Down the ramp to the hall and along the corridor to door 4: the old key opens it.
walk-to Door7
look-at Door7
press DoorInteraction.Door7
wait 1
walk-to DoorlockedCol
look-at DoorlockedCol
frames 2
expect active Lockedbut
press Lockedbut.Button.Press
expect Door4.Door.doorOpen == true
expect Interact.HasOldKey == true
wait 1

# The shotgun from the study desk; the old key is put down in exchange.
walk-to GunObj
look-at GunObj
frames 2
expect active ShotgunButton
press ShotgunButton.Button.Press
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
press ShootButton.Button.Press
wait 2
frames 1
look-at LeverObj
frames 2
expect active LeverButton
press LeverButton.Button.Press
expect Interact.HasLever == true
expect Interact.HasShootgun == false

# Down to the basement through door 4: the lever opens the jail.
walk-to LeverPlace
look-at LeverPlace
frames 2
expect active PlaceLeverButton
press PlaceLeverButton.Button.Press
expect Locks.SetLever == true
wait 12

# The screwdriver from the hall bench, back down to the first plate's two screws.
walk-to ScrewdriverObj
look-at ScrewdriverObj
frames 2
expect active screwbutton
press screwbutton.Button.Press
expect Interact.HasScrew == true
walk-to Screw1
look-at Screw1
frames 2
expect active Screw1Button
press Screw1Button.Button.Press
look-at Screw2
frames 2
expect active Screw2Button
press Screw2Button.Button.Press
expect Locks.Screw1Removed == true
expect Locks.Screw2Removed == true
wait 2.5
expect Panel.Transform.y < -1.7

# The hammer lies open at the second plate's place; the screwdriver is put down for it.
walk-to HammerObj
look-at HammerObj
frames 2
expect active HammerButton
press HammerButton.Button.Press
expect Interact.HasHammer == true
expect Interact.HasScrew == false

# Up to the corridor: the hammer knocks the four planks loose.
walk-to Plank1
look-at Plank4
frames 2
expect active HammerButton4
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

# The battery from behind the fallen plate, into the garage socket; then the lever.
walk-to BatteryObj
look-at BatteryObj
frames 2
expect active BatteryButton
press BatteryButton.Button.Press
expect Interact.HasBattery == true
expect Interact.HasHammer == false
walk-to BatteryTrigger
look-at BatteryTrigger
frames 2
expect active BatterySocketButton
press BatterySocketButton.Button.Press
expect Interact.HasBattery == false
expect active PlacedBattery
walk-to GarageLever
look-at GarageLever
frames 2
expect active GarageLeverButton
press GarageLeverButton.Button.Press
expect LeverUPGarageRoom.GarageOpened == true
wait 4
expect GarageDooooor.Transform.y > 2.5

# The book from the storage-room floor onto the dining-room bookshelf (through the living
# room); the shelf slides away from the hidden room with the padlock key.
walk-to Door12
look-at Door12
press DoorInteraction.Door12
wait 1
walk-to BookObj
look-at BookObj
frames 2
expect active TeddyButton
press TeddyButton.Button.Press
expect Interact.HasTeddy == true
walk-to Door1
look-at Door1
press DoorInteraction.Door1
wait 1
walk-to Door3
look-at Door3
press DoorInteraction.Door3
wait 1
walk-to BookPlace
look-at BookPlace
frames 2
expect active BookButton
press BookButton.Button.Press
expect Locks.SetBook == true
expect Interact.HasTeddy == false
wait 2.5
walk-to PadlockKeyObj
look-at PadlockKeyObj
frames 2
expect active PadlockButton
press PadlockButton.Button.Press
expect Interact.HasPadlock == true

# Through the house to the garage (back through the living room: door 2 is shut): the
# padlock key drops the blocker in front of the car.
walk-to nav2
walk-to Padlock
look-at Padlock
frames 2
expect active UnlockPadlockButton
press UnlockPadlockButton.Button.Press
expect Locks.RemovedBlocker == true

# The chain cutter from the living-room coffee table.
walk-to ChainCutterObj
look-at ChainCutterObj
frames 2
expect active ChainCutterButton
press ChainCutterButton.Button.Press
expect Interact.HasChainCutter == true

# Back to the garage: the chain cutter cuts the rope and the car comes down.
walk-to Rope
look-at Rope
frames 2
expect active RopeButton
press RopeButton.Button.Press
expect Locks.CarOnGround == true
wait 3
expect Carel.Transform.y < 0.8

# Last, the secret key from the open jail, carried into the car.
walk-to SecretkeyObj
look-at SecretkeyObj
frames 2
expect active SecretKeyButton
press SecretKeyButton.Button.Press
expect Interact.HasSecretKey == true
expect Interact.HasChainCutter == false

# Out of the jail, up the ramp, to the car: get in and drive out through the open garage door.
walk-to CarSeat
frames 2
expect active HideButton3
press HideButton3.Button.Press
frames 2
expect active CarStartButton
press CarStartButton.Button.Press
expect inactive SettingsButton
wait 8
expect active EndingCam
expect active EndingCanvas
expect inactive Player
log escaped
