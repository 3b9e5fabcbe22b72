# On the real house (preset group 1): search the second bedroom for an item, pick it up, swap
# it for another, drop that; a drawer; door 4 without and with the old key; a locker; hide
# under a bed and leave. Closed doors are opened on the way, as a player would.
setting randomNR 1
# Practice: no chasers walking into the test.
setting Difficulty 4
load 2
wait 9

# The shotgun on the cradle in the second bedroom upstairs.
place Player -4 3.05 3.2 180
frames 3
look-at GunObj
frames 2
expect active ShotgunButton
expect active ShotgunText
expect active ringShotgun
press Player.Interact.PickShotgun
expect Player.Interact.HasShootgun == true
expect active HandShotgun
expect active DropShotgun
expect active ShootButton
expect active ShootButtonX
expect inactive ShotgunButton

# Down in the hall: door 1 opened, then the book on the hall bench; the swap puts the
# shotgun down.
place Player 1 0.05 -2 180
frames 3
walk-to Door1
look-at Door1Leaf
frames 2
expect active DoorButton1
press Player.DoorInteraction.Door1
expect Door1.Door.doorOpen == true
wait 1.5
walk-to BookObj
look-at BookObj
frames 2
expect active TeddyButton
press Player.Interact.PickTeddy
expect Player.Interact.HasTeddy == true
expect Player.Interact.HasShootgun == false
expect active GunObj(Clone)
expect inactive DropShotgun
expect inactive ShootButton
expect active DropTeddy

# Dropping the book leaves a copy and empty hands.
press Player.Interact.Dropteddy
expect Player.Interact.HasTeddy == false
expect Player.Interact.Drop == true
expect active BookObj(Clone)
expect inactive DropTeddy
frames 30

# Door 4 at the end of the corridor: locked without the old key.
place Player 9.05 0.05 -0.9 180
frames 3
look-at DoorlockedCol
frames 2
expect active Lockedbut
press Player.DoorInteraction.Door4
expect active DoorIsLockedText
expect Door4.Door.doorOpen == false
wait 3.2
expect inactive DoorIsLockedText

# The old key (taken out of its box for this run) opens it and stays in hand.
place KeyObj 9.3 0.9 -1.2
frames 2
look-at KeyObj
frames 2
expect active OldKeyButton
press Player.Interact.PickOldKey
expect Player.Interact.HasOldKey == true
look-at DoorlockedCol
frames 2
press Player.DoorInteraction.Door4
expect Door4.Door.doorOpen == true
expect inactive DoorlockedCol
expect Player.Interact.HasOldKey == true
wait 1
look-at Door4Leaf
frames 2
expect active DoorButton4
expect inactive Lockedbut

# A locker in the first bedroom upstairs.
place Player -5.45 3.05 -4.78 0
frames 3
walk-to Locker1
look-at Locker1Door
frames 2
expect active LockerButton
press Player.DrawersInteraction.Locker1
expect Locker1.Drawers.DrawerOpen == true
wait 1
press Player.DrawersInteraction.Locker1
expect Locker1.Drawers.DrawerOpen == false

# Hide under the bed and come out again.
place Player -6.95 3.05 -5 -90
frames 5
expect active HideButton1
press Bed.HidePlayer.Hide
expect Bed.HidePlayer.hiding == true
expect Vorla.Vorla.HidingCheck == true
expect Tobrek.Tobrek.HidingCheck == true
expect NOS.NOS.HidingCheck == true
expect active HideCam1
expect inactive PlayerCamera
expect Player.CharacterControl.canMove == false
wait 1
press Bed.HidePlayer.UnHide
expect Bed.HidePlayer.hiding == false
expect Vorla.Vorla.HidingCheck == false
expect active PlayerCamera
expect inactive HideCam1
expect Player.CharacterControl.canMove == true

# A drawer of the dining-room chest, opened and closed.
place Player -6 0.05 5.85 0
frames 3
look-at Drawer3Front
frames 2
expect active DrawerButton3
press Player.DrawersInteraction.Drawer3
expect Drawer3.Drawers.DrawerOpen == true
wait 1
press Player.DrawersInteraction.Drawer3
expect Drawer3.Drawers.DrawerOpen == false
