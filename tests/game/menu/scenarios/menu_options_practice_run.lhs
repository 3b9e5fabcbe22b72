# Third run, stored Practice: the dropdown opens on Practice, the chaser controls are hidden,
# NOS is off and stored off, the ghost is on.
frames 2
press PlayButton.Button.Press
expect DifficultyDropdown.Dropdown.value == 5
expect active TipboxPractice
expect setting Difficulty == 4
expect setting Nos == 0
expect NosToggle.Toggle.isOn == false
expect inactive ChaserControls
expect inactive NosPicture
expect QuillethToggle.Toggle.isOn == true
expect active QuillethPicture
expect setting Quilleth == 1
expect setting VorlaSelector == 1
expect SensitivitySlider.Slider.value == 3.5
