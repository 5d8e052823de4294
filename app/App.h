#pragma once
// Start-up and the main loop: asset roots, every module's types and systems,
// the first scene, then frames until the window closes or the requested
// simulated time has run. Returns the process exit code.
#include "app/Options.h"

namespace app {

int Run(const Options& options);

}  // namespace app
