#pragma once
// A LoadContext for the animation files.
// It gathers faults as "NAME: fault" and refuses references (clips hold none),
// so the engine's field readers can be reused for vectors, colours and texts.
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace engine {

class ParseContext : public LoadContext {
 public:
  ParseContext(std::string name, std::vector<std::string>& errors) : name(std::move(name)), errors(errors) {}
  void Error(const std::string& message) override { errors.push_back(name + ": " + message); }
  void ResolveObject(const std::string&, std::function<void(GameObject*)>) override {
    Error("animation files hold no object references");
  }
  void ResolveComponent(const std::string&, const std::string&, std::function<bool(Component*)>) override {
    Error("animation files hold no component references");
  }

 private:
  std::string name;
  std::vector<std::string>& errors;
};

}  // namespace engine
