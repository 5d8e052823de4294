# Pop, higher and shorter.
POP_HI=1300 POP_LO=480 POP_LEN=0.055
. "$RECIPES/pop.inc"
