# Tab tapped quicker than a frame, in two frames in a row: the first tap shows the focus on
# the first control, the second moves it on, exactly as two slow presses do.
frames 10
key tab down
key tab up
frames 1
expect MenuKeys.Focused == "PlayButton"
key tab down
key tab up
frames 1
expect MenuKeys.Focused == "QuitButton"
