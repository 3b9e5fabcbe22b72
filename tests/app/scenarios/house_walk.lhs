# The house on foot: from the day-start bedroom through the house, opening each door on the
# way as a player would (look at it, press its button's operation), to every room not behind
# a gate on both floors and the yard, then to door 4 and the nailed planks.
setting sens 1
# Practice (no chasers), no ghost: the walk is about the house.
setting Difficulty 4
setting Quilleth 0
setting Nos 0
load House
# The opening camera of day 1 holds the controls for 8.6 s.
wait 10
expect CharacterControl.canMove == true
expect Player.Transform.y > 2.9
expect Player.Transform.x < -2

look-at Door8
press DoorInteraction.Door8
wait 1
walk-to LandingRail
expect Player.Transform.y > 2.9
walk-to Door11
look-at Door11
press DoorInteraction.Door11
wait 1
walk-to ItemPanel
expect Player.Transform.x > 2
walk-to Door12
look-at Door12
press DoorInteraction.Door12
wait 1
walk-to nav9
expect Player.Transform.z < 0
walk-to Door9
look-at Door9
press DoorInteraction.Door9
wait 1
walk-to Dresser
expect Player.Transform.x < -2
expect Player.Transform.z > 0

# Down the ramp to the hall.
walk-to HallBench
expect Player.Transform.y < 0.5
walk-to Door1
look-at Door1
press DoorInteraction.Door1
wait 1
walk-to nav2
expect Player.Transform.x < -2
walk-to Door3
look-at Door3
press DoorInteraction.Door3
wait 1
walk-to nav3
expect Player.Transform.z > 0
walk-to Door2
look-at Door2
press DoorInteraction.Door2
wait 1
walk-to Door5
look-at Door5
press DoorInteraction.Door5
wait 1
walk-to nav4
expect Player.Transform.x > 2
walk-to Door6
look-at Door6
press DoorInteraction.Door6
wait 1
walk-to Porch
expect Player.Transform.z > 7

# Back in, along the corridor to door 4 and the planks.
walk-to nav4
walk-to Door7
look-at Door7
press DoorInteraction.Door7
wait 1
walk-to Door10
look-at Door10
press DoorInteraction.Door10
wait 1
walk-to nav6
expect Player.Transform.z < -2
walk-to DoorlockedCol
expect Player.Transform.z > -2
walk-to Plank1
expect Player.Transform.x < 10
