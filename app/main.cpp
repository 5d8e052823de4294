/*
 * Tunes the allocator before parsing options, then runs the app; bad options exit with 2 and usage
 * on stderr, help with 0.
 */
#include <cstdio>

#include "app/App.h"
#include "app/Options.h"
#include "engine/core/Allocator.h"

int main(int argc, char** argv) {
  engine::TuneAllocator();
  std::string error;
  auto options = app::ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  return app::Run(*options);
}
