#pragma once
// Event lists: calls wired in scene files that run together when invoked.
#include <string>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Registry.h"

namespace engine {

struct EventCall {
  ObjectRef target;
  std::string typeName;  // empty: a message by name to every component of target
  std::string method;
  Arg arg;
  ObjectId argObject;  // an object argument, held as an id like every reference
};

struct EventList {
 public:
  std::vector<EventCall> calls;

  // Runs every call in order; a target that is gone is skipped.
  void Invoke() const;
  bool Empty() const { return calls.empty(); }
};

void ReadField(const Json& j, EventList& out, LoadContext& ctx);
void RemapField(EventList& list, const IdRemap& remap);

}  // namespace engine
