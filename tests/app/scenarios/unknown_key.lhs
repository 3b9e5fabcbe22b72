frames 1
key left_shift down
key lft_shift down
