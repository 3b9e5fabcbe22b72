# A failed expect names its line and exits 1.
setting Difficulty 2
frames 5
expect setting Difficulty >= 2
expect setting Difficulty < 2
log never reached
