#pragma once
// App: one run of the executable in four steps, so that a desktop loop and a
// browser's frame callback drive the same code:
//   Setup()   asset roots, every module's types, the run's seed and clock; --check runs here
//   Start()   the window and engine, the first scene
//   Iterate() one frame; false once the run is over
//   Finish()  what the run leaves behind (recording, replay verdict, screenshot); the exit code
// Setup() or Start() returning false means: go straight to Finish().
#include <memory>

#include "app/Options.h"

namespace app {

class App {
 public:
  explicit App(Options options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  bool Setup();
  bool Start();
  bool Iterate();
  int Finish();

  // What a desktop loop waits out per frame so a run shows in real time
  // (seconds; 0: as fast as it can). A browser's callback is paced already.
  float PacedFrameSeconds() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// The desktop loop: the four steps, paced. Returns the process exit code.
int Run(const Options& options);

}  // namespace app
