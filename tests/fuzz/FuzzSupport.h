#pragma once
// What the fuzz targets share: one headless game (every type registered, the
// assets of the build and the source tree behind a scratch asset root of the
// target's own), and a way to put the input where a loader reads files.
#include <string>

#include "tests/support/TestGame.h"

namespace fuzz {

// Made once, on the first call.
testsupport::TestGame& Game();
// Writes `bytes` to `relative` under the scratch asset root (first in line).
void WriteAsset(const std::string& relative, const std::string& bytes);

}  // namespace fuzz
