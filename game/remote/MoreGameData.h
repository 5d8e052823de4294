#pragma once
// The more-games list, one small JSON document:
//   {"moreDatas": [{"name": "...", "uri": "<icon address>", "uriLink": "<store page>"}, ...]}
// It comes from outside (remote configuration, a download, the stored copy),
// so reading it is strict about shape and size: a list that is not this shape,
// larger than kMaxListBytes or with more than kMaxGames entries is refused as a
// whole (the caller keeps its last good copy); a text field that is missing
// or not a string reads as "", and so does an address longer than
// kMaxAddressLength or holding a space, a control character, a quote or a
// backslash (no usable address does). With these bounds whatever ToJson
// writes reads back as the same list.
#include <cstddef>
#include <string>
#include <vector>

namespace game {

struct MoreData {
  std::string name;
  std::string uri;      // the icon; "asset:NAME" is a picture the game ships
  std::string uriLink;  // opened (behind the grown-ups' gate) when tapped
};

struct RootData {
  std::vector<MoreData> moreDatas;
};

inline constexpr std::size_t kMaxListBytes = 64 * 1024;
inline constexpr std::size_t kMaxGames = 40;
inline constexpr std::size_t kMaxNameLength = 60;
inline constexpr std::size_t kMaxAddressLength = 512;
inline constexpr int kMaxListDepth = 8;

// True with `out` filled, or false with `error` saying why (and `out` as it was).
bool ParseRootData(const std::string& text, RootData& out, std::string& error);
// The list as the game writes it: each entry's keys in the order name, uri, uriLink.
std::string ToJson(const RootData& root);

}  // namespace game
