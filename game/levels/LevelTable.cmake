# The level table: one row per level, level1 .. levelN in play order, without
# a gap. A row's number is everything about its place in the day: its scene
# "PlayN", its key "UnlockLevelN", its button on the level select screen and
# the level its finish popup's next button starts (N + 1). The shell, the
# --unlock-all flag and the tests take the count from here
# (TINYDAY_LEVEL_COUNT); nothing else lists the levels.
#
# A level is its folder (game/levels/<row>, whose CMakeLists.txt declares the
# library tinyday_game_<row> through tinyday_game_level and whose
# <Row>Types.cpp defines Register<Row>Types), its scene, its art and its test
# folder (tests/levels/<row>). Adding a row is the one edit a new level makes
# outside its own folders; docs/adding-a-level.md is the recipe.
set(TINYDAY_LEVELS
  level1
  level2
  level3
  level4
  level5
  level6
  level7
  level8
  level9
  level10
  CACHE INTERNAL "The level table")

list(LENGTH TINYDAY_LEVELS TINYDAY_LEVEL_COUNT)
set(expected 1)
foreach(row IN LISTS TINYDAY_LEVELS)
  if(NOT row STREQUAL "level${expected}")
    message(FATAL_ERROR "level table: row ${expected} is '${row}', not 'level${expected}' "
                        "(rows are level1 .. levelN in play order, without a gap)")
  endif()
  math(EXPR expected "${expected} + 1")
endforeach()
