#include "engine/core/JsonLimit.h"

#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The callback sees every container open with its depth; refusing one keeps
// the parser from building anything below it, and the flag discards the rest.
template <class Input>
Json ParseWithLimit(Input&& input, std::string* error, int maxDepth) {
  bool tooDeep = false;
  auto limit = [&](int depth, Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= maxDepth)
      tooDeep = true;
    return !tooDeep;
  };
  Json j = Json::parse(std::forward<Input>(input), limit, false);
  if (tooDeep) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  if (j.is_discarded() && error) *error = "malformed JSON";
  return j;
}

}  // namespace

Json ParseJson(std::string_view text, std::string* error, int maxDepth) {
  return ParseWithLimit(text, error, maxDepth);
}

Json ParseJson(std::istream& in, std::string* error, int maxDepth) {
  return ParseWithLimit(in, error, maxDepth);
}

}  // namespace engine
