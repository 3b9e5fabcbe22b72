# The car escape: refused without the secret key, then taken with all four conditions; the car
# drives out through the garage door into the end zone and the ending plays.
# build-cine/app/lockhouse --headless --scene House --script tests/game/flow/scenarios/cine_escape.lhs
wait 9
set Locks.CarOnGround true
set Locks.RemovedBlocker true
set LeverUPGarageRoom.GarageOpened true
press CarHide.HidePlayer.Hide
expect active CarStartButton
press CarEscape.Escape.EscapeCar
expect active CantEscapeyet
wait 3.3
expect inactive CantEscapeyet
set Player.Interact.HasSecretKey true
press CarEscape.Escape.EscapeCar
expect inactive SettingsButton
wait 2
expect Car.Transform.x > 16
wait 6
expect active EndingCam
expect active EndingCanvas
expect inactive Player
expect inactive CeE
wait 7.6
expect active CeE
