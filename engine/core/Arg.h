#pragma once
// The one optional argument of a call by name.
#include <string>
#include <variant>

#include "engine/core/Ids.h"

namespace engine {

enum class ArgKind { None, Int, Float, Bool, Text, Object, Component };

using Arg = std::variant<std::monostate, int, float, bool, std::string, GameObject*, Component*>;

const char* ArgKindName(ArgKind kind);

}  // namespace engine
