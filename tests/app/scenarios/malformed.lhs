frames 1
# the next line has no value
set Foo.bar
