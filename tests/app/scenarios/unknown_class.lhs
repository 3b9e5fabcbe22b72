frames 1
press NoSuchClass.Go
