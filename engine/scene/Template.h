#pragma once
// A field naming a template file, and making live copies of templates.
#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"

namespace engine {

struct TemplateRef {
  std::string name;  // assets/templates/NAME.json
  bool Empty() const { return name.empty(); }
};

void ReadField(const Json& j, TemplateRef& out, LoadContext& ctx);
// The templates that template fields named since the last call (for loaders
// that look inside them ahead of their first copy).
std::vector<std::string> TakeTemplatesRead();

// Builds the template under parent (or as a root) and brings it to life at once.
// A missing or broken template is an error line and a null result.
GameObject* Instantiate(const TemplateRef& ref, GameObject* parent = nullptr);
GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
GameObject* Instantiate(const TemplateRef& ref, Vec2 worldPosition, GameObject* parent = nullptr);

}  // namespace engine
