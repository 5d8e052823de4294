/*
 * Reads event lists from scene JSON, remaps their object ids and runs their calls. Targets and
 * object arguments are held as ids and looked up when a call runs, so a call made earlier in the
 * same list can remove the target of a later one.
 */
#include "engine/core/Events.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void EventList::Invoke() const {
  // Copy first: a call may rewire or destroy the list's owner.
  auto pending = calls;
  for (const auto& call : pending) {
    GameObject* target = call.target.Get();
    if (!target) continue;
    Arg arg = call.argObject ? Arg(FindObjectById(call.argObject)) : call.arg;
    // A message by name may go unanswered without complaint, while a call that names its component
    // type logs an error when it cannot be made.
    if (call.typeName.empty()) {
      target->SendMessage(call.method, arg);
      continue;
    }
    Component* c = target->GetComponent(call.typeName);
    if (!c || !CallMethod(*c, call.method, arg))
      Log::Error("event: no " + call.typeName + "." + call.method + " on \"" + target->Name() + "\"");
  }
}

void ReadField(const Json& j, EventList& out, LoadContext& ctx) {
  if (!j.is_array()) {
    ctx.Error("expected an event list");
    return;
  }
  // Sized once, before the loop: the ResolveObject callbacks keep pointers into this vector, and
  // growing it would leave them dangling. A bad entry stays as a blank call in its slot.
  out.calls.assign(j.size(), EventCall{});
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    EventCall* call = &out.calls[i];
    if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["method"].is_string() ||
        !e["target"].is_string()) {
      ctx.Error("event " + std::to_string(i) + ": needs \"target\" and \"method\" texts");
      continue;
    }
    std::string target = e["target"].get<std::string>();
    // Splits at the last colon, so "Room/Lamp:Light" gives the path "Room/Lamp" and the type
    // "Light".
    if (auto colon = target.rfind(':'); colon != std::string::npos) {
      call->typeName = target.substr(colon + 1);
      target = target.substr(0, colon);
    }
    call->method = e["method"].get<std::string>();
    ctx.ResolveObject(target, [call](GameObject* o) { call->target = o; });
    if (e.contains("arg")) {
      const Json& a = e["arg"];
      int whole = 0;
      float number = 0;
      if (a.is_boolean()) call->arg = a.get<bool>();
      else if (a.is_number_integer() && JsonToInt(a, whole)) call->arg = whole;
      else if (a.is_number() && JsonToFloat(a, number)) call->arg = number;
      else if (a.is_number()) ctx.Error("event " + std::to_string(i) + ": number out of range");
      else if (a.is_string()) call->arg = a.get<std::string>();
      else if (a.is_object() && a.contains("object") && a["object"].is_string())
        ctx.ResolveObject(a["object"].get<std::string>(), [call](GameObject* o) { call->argObject = IdOf(o); });
      else if (!a.is_null()) ctx.Error("event " + std::to_string(i) + ": unsupported argument");
    }
  }
}

void RemapField(EventList& list, const IdRemap& remap) {
  for (auto& c : list.calls) {
    c.target.SetId(remap(c.target.Id()));
    if (c.argObject) c.argObject = remap(c.argObject);
  }
}

}  // namespace engine
