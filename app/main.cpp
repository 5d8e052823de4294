#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/App.h"
#include "app/Options.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Decoded images are big and short-lived (decoded, handed to the renderer,
  // freed): mapped on their own, they go back to the system when freed. glibc
  // would otherwise raise this bound after the first such free and keep later
  // ones in its heap, where freed pages stay counted against the game.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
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
