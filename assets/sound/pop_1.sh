# Pop, middle.
POP_HI=900 POP_LO=320 POP_LEN=0.07
. "$RECIPES/pop.inc"
