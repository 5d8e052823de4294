#pragma once
// What the game asks of the device.
// Open an address in the browser or the store, quit, whether a network is there
// at all, whether it runs inside the editor.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The characters an address may hold, wherever it comes from: printable
// ASCII without the space, the double quote and the backslash (no control
// character, no DEL, no byte above 0x7F; an address with other characters
// is written percent-encoded).
bool IsPlainAddressText(std::string_view url);
// http://, https:// and the store's market:// with something after the
// scheme, in plain address text: the one rule every Device applies before
// opening anything, and the one the more-games list reader keeps its store
// links to.
bool IsOpenableUrl(std::string_view url);

class Device {
 public:
  virtual ~Device() = default;
  // Refuses (with an error line) and returns false for any other scheme.
  virtual bool OpenUrl(std::string_view url) = 0;
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
  // Cheap and local: is any interface other than loopback up? Says nothing about
  // whether a server answers.
  virtual bool IsNetworkReachable() = 0;
  virtual bool IsEditor() const = 0;
};

// The shipped device: SDL_OpenURL (no shell), SDL_QUIT, getifaddrs.
class SdlDevice final : public Device {
 public:
  bool OpenUrl(std::string_view url) override;
  void Quit() override;
  bool QuitRequested() const override { return quitRequested; }
  bool IsNetworkReachable() override;
  bool IsEditor() const override { return false; }
  // From now on the answer is this, whatever the network does: a recorded run
  // and its replay must see the same.
  void PinNetworkReachable(bool reachable) { pinned = reachable ? 1 : 0; }

 private:
  bool quitRequested = false;
  int pinned = -1;
};

// Test double: records what would have been opened; reachability and editor
// mode are plain switches.
class FakeDevice final : public Device {
 public:
  bool OpenUrl(std::string_view url) override;
  void Quit() override { quitRequested = true; }
  bool QuitRequested() const override { return quitRequested; }
  bool IsNetworkReachable() override { return networkReachable; }
  bool IsEditor() const override { return editor; }

  std::vector<std::string> openedUrls;
  bool networkReachable = true;
  bool editor = false;
  bool quitRequested = false;
};

}  // namespace engine
