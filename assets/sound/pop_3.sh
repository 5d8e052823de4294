# Pop, low and round.
POP_HI=650 POP_LO=220 POP_LEN=0.09
. "$RECIPES/pop.inc"
