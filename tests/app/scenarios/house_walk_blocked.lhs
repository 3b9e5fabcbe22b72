# A walk into a closed door stops at it and names it.
setting sens 1
# Practice (no chasers), no ghost: the walk is about the house.
setting Difficulty 4
setting Quilleth 0
setting Nos 0
load House
# The opening camera of day 1 holds the controls for 8.6 s.
wait 10
expect CharacterControl.canMove == true
walk-to nav1
