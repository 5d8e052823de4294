#pragma once
// The more-games list, one small JSON document:
//   {"moreDatas": [{"name": "...", "uri": "<icon address>", "uriLink": "<store page>"}, ...]}
// It comes from outside (remote configuration, a download, the stored copy),
// so reading it is strict about shape and size: a list that is not this shape
// (an entry without its three texts, or with a number where a text belongs),
// larger than kMaxListBytes or with more than kMaxGames entries is refused as
// a whole, with a warning line saying why (the caller keeps its last good
// copy, and caches nothing). Within a list of the format, an address the
// device's rule refuses (engine/platform/Device.h: plain ASCII; a link http,
// https or market, an icon http, https or "asset:") or longer than
// kMaxAddressLength reads as "", and a name longer than kMaxNameLength is
// cut, each with a warning line naming the game and the key. With these
// bounds whatever ToJson writes reads back as the same list.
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
