#pragma once
// Parsing of JSON that comes from outside the program or from its data folder (downloads, stored values, asset files).
// nlohmann's parser is iterative, but dump(), comparison and the destructor
// recurse, so a document nested deeper than kMaxJsonDepth is refused here,
// before any tree of it exists.
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/core/Registry.h"

namespace engine {

inline constexpr int kMaxJsonDepth = 128;

// The parsed document, or a discarded value (is_discarded()) with `error` set
// to "malformed JSON" or "nested deeper than N levels".
Json ParseJson(std::string_view text, std::string* error = nullptr, int maxDepth = kMaxJsonDepth);
Json ParseJson(std::istream& in, std::string* error = nullptr, int maxDepth = kMaxJsonDepth);

}  // namespace engine
