# The intro's skip button loads the house at once.
wait 3
press SkipButton.Skip.skip
frames 1
expect active Presets
