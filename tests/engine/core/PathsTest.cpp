// Names read from files and settings stay inside the asset roots.
#include <gtest/gtest.h>

#include "engine/core/Paths.h"

namespace {

// Dots count only as a whole ".." part between slashes of either kind: "a..b/c" passes, "a/../b"
// is refused although it resolves to "b".
TEST(Paths, ANameThatWouldLeaveTheAssetRootsIsRefused) {
  struct Case {
    const char* name;
    bool inside;
  } cases[] = {
      {"props/soap", true},   {"a..b/c", true},     {"..a/b", true},    {"a/b..", true},  {"./x", true},
      {"..", false},          {"../x", false},      {"a/../../x", false}, {"a/..", false}, {"a/../b", false},
      {"/etc/passwd", false}, {"a\\..\\b", false},  {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::Paths::IsInsideRoots(c.name), c.inside) << c.name;
  // The explicit length keeps the NUL; from the literal alone the string would end at "a".
  EXPECT_FALSE(engine::Paths::IsInsideRoots(std::string("a\0b", 3))) << "a name with a NUL in it";
}

}  // namespace
