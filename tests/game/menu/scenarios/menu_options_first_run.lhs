# First run of the menu on a fresh settings file: open the options with a click on PLAY, pick
# every option, press START with a click and check each key and the intro 2 s later.
frames 2
expect active PlayButton
expect inactive Toggles
expect inactive LoadingText
# The toggles store on at the start; a first-time player's look speed is the default.
expect setting Nos == 1
expect setting Quilleth == 1
expect setting Music == 1
expect setting sens == 2
expect setting Difficulty == 0
# PLAY sits at the centre, 90 canvas units down (1920x1080 canvas on 1280x720).
pointer down 640 300
frames 1
pointer up 640 300
frames 1
expect active Toggles
expect inactive PlayButton
expect active TipboxEasy
set DifficultyDropdown.Dropdown.value 2
expect setting Difficulty == 2
expect active TipboxHard
expect inactive TipboxEasy
set ChaserDropdown.Dropdown.value 1
expect setting VorlaSelector == 1
expect active VorlaPicture
expect inactive TobrekPicture
press NosToggle.Toggle.Click
expect setting Nos == 0
expect inactive NosPicture
press QuillethToggle.Toggle.Click
expect setting Quilleth == 0
press MusicToggle.Toggle.Click
expect setting Music == 0
expect MenuMusic.AudioSource.isPlaying == false
set QualityDropdown.Dropdown.value 2
expect setting Quality == 3
set SensitivitySlider.Slider.value 3.5
expect setting sens == 3.5
expect setting Newbie == 1
# START, bottom right of the options page.
pointer down 1053 93
frames 1
pointer up 1053 93
frames 1
expect active LoadingText
expect inactive StartButton
expect inactive BackButton
expect inactive Logo
wait 1.9
expect scene 0
expect active LoadingText
wait 0.2
expect scene 1
