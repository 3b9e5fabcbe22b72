# Second run on the settings file the first run left: the menu shows the stored level, chaser
# choice, quality and look speed, while NOS, the ghost and the music are on again. Then
# Practice is picked for the third run.
frames 2
expect setting Nos == 1
expect setting Quilleth == 1
expect setting Music == 1
press PlayButton.Button.Press
expect DifficultyDropdown.Dropdown.value == 2
expect active TipboxHard
expect ChaserDropdown.Dropdown.value == 1
expect inactive TobrekPicture
expect QualityDropdown.Dropdown.value == 2
expect SensitivitySlider.Slider.value == 3.5
expect setting sens == 3.5
expect setting Quality == 3
expect setting Difficulty == 2
expect setting VorlaSelector == 1
expect NosToggle.Toggle.isOn == true
expect QuillethToggle.Toggle.isOn == true
expect MusicToggle.Toggle.isOn == true
expect active NosPicture
expect active QuillethPicture
set DifficultyDropdown.Dropdown.value 5
expect setting Difficulty == 4
expect setting Nos == 0
expect inactive ChaserControls
press StartButton.Button.Press
wait 2.05
expect scene 1
