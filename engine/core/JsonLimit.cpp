#include "engine/core/JsonLimit.h"

#include <istream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// nlohmann's own tree builder, refusing a container that opens too deep. A
// SAX handler rather than parse()'s callback: the callback is called for
// every value and keeps stacks of its own, a sixth of a big scene's parse.
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  DepthLimitedBuilder(Json& result, int maxDepth)
      : nlohmann::detail::json_sax_dom_parser<Json>(result, false), maxDepth(maxDepth) {}
  bool start_object(std::size_t n) { return Open() && json_sax_dom_parser::start_object(n); }
  bool start_array(std::size_t n) { return Open() && json_sax_dom_parser::start_array(n); }
  bool end_object() { return --depth, json_sax_dom_parser::end_object(); }
  bool end_array() { return --depth, json_sax_dom_parser::end_array(); }
  bool tooDeep = false;

 private:
  bool Open() {
    if (depth++ >= maxDepth) tooDeep = true;
    return !tooDeep;
  }
  int depth = 0, maxDepth;
};

template <class Input>
Json ParseWithLimit(Input&& input, std::string* error, int maxDepth) {
  Json j;
  DepthLimitedBuilder builder(j, maxDepth);
  const bool ok = Json::sax_parse(std::forward<Input>(input), &builder, nlohmann::detail::input_format_t::json, true);
  if (builder.tooDeep) {
    if (error) *error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return Json(Json::value_t::discarded);
  }
  if (!ok || builder.is_errored()) {
    if (error) *error = "malformed JSON";
    return Json(Json::value_t::discarded);
  }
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
