/*
 * Finds a sound's file and its length by name. One static cache holds the manifest and the lengths
 * worked out so far; functions that use the manifest call ReadManifest first, which reads it once
 * until ClearAudioCache. SoundLength tries the cached lengths, then the manifest, then decodes the
 * file that FindSoundFile returns. An unknown length is negative throughout, until
 * AudioClip::Length turns it into 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonLimit.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {
struct ManifestEntry {
  std::string file;
  // Negative means the manifest gives no length, which sends SoundLength to the file.
  float length = -1;
};
struct AudioCache {
  bool manifestRead = false;
  bool hasManifest = false;
  std::map<std::string, ManifestEntry> manifest;
  std::map<std::string, float> lengths;
};
AudioCache& Cache() {
  static AudioCache cache;
  return cache;
}

void ReadManifest(AudioCache& cache) {
  if (cache.manifestRead) return;
  // Set before the attempt, so a missing or malformed manifest is not looked for again on each
  // call.
  cache.manifestRead = true;
  auto path = Paths::FindAsset("manifest.json");
  if (!path) return;
  std::ifstream in(*path);
  Json j = ParseJson(in);
  if (j.is_discarded() || !j.is_object()) return;
  // Set even when the manifest has no "audio" object; ReadField then reports each sound name that
  // has no file.
  cache.hasManifest = true;
  if (!j.contains("audio") || !j["audio"].is_object()) return;
  for (auto it = j["audio"].begin(); it != j["audio"].end(); ++it) {
    ManifestEntry e;
    if (it->contains("file") && (*it)["file"].is_string()) e.file = (*it)["file"].get<std::string>();
    if (it->contains("length")) JsonToFloat((*it)["length"], e.length);
    // An entry without a usable "file" is kept: its name still counts as known, and FindSoundFile
    // falls back to the usual paths.
    cache.manifest[it.key()] = e;
  }
}

// Little-endian: bytes 44 AC 00 00 (hex) give 44100. The top byte is widened to unsigned first,
// because shifting a large one as an int would reach the sign bit.
std::uint32_t U32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }

std::vector<unsigned char> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks the chunks that follow the 12-byte RIFF header, each an id, a size and a body. The length
// is data bytes over byte rate: 176400 bytes at 88200 per second last 2 s. The "fmt " chunk must
// come before "data", else the result is -1.
float WavLength(const std::vector<unsigned char>& b) {
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = U32(&b[at + 4]);
    // The byte rate sits 8 bytes into the body, so 12 bytes of body must be present.
    if (!std::memcmp(&b[at], "fmt ", 4) && at + 8 + 12 <= b.size()) byteRate = U32(&b[at + 8 + 8]);
    if (!std::memcmp(&b[at], "data", 4)) {
      if (byteRate == 0) return -1;
      // A streamed file may say more than it holds: trust the bytes present.
      std::size_t present = std::min<std::size_t>(size, b.size() - at - 8);
      return static_cast<float>(present) / static_cast<float>(byteRate);
    }
    // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return -1;
}

// The sample rate from the Vorbis identification header, the sample count from
// the last page's granule position.
float OggLength(const std::vector<unsigned char>& b) {
  const unsigned char id[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
  auto first = std::search(b.begin(), b.end(), std::begin(id), std::end(id));
  // The rate follows the 7-byte id, 4 version bytes and 1 channel byte, at offset 12; with its own
  // 4 bytes that makes 16.
  if (first == b.end() || b.end() - first < 16) return -1;
  std::uint32_t rate = U32(&*(first + 12));
  if (rate == 0) return -1;
  // Starts at the last place where a 27-byte page header fits and goes backwards, so the first
  // match is the last page. The stop at 0 is tested inside the loop because an unsigned index
  // cannot go below it.
  for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    if (!std::memcmp(&b[at], "OggS", 4)) {
      std::uint64_t granule = 0;
      // The granule position is 8 little-endian bytes at offset 6 of the page, gathered from the
      // highest down. 88200 samples at a rate of 44100 give 2 s.
      for (int i = 7; i >= 0; --i) granule = granule << 8 | b[at + 6 + static_cast<std::size_t>(i)];
      return static_cast<float>(static_cast<double>(granule) / rate);
    }
    if (at == 0) return -1;
  }
}
}  // namespace

float DecodeSoundLength(const std::filesystem::path& file) {
  std::vector<unsigned char> b = ReadAll(file);
  // The format is told from the file's first bytes, not its extension. The size tests come first
  // because the comparisons read that far.
  if (b.size() >= 12 && !std::memcmp(b.data(), "RIFF", 4) && !std::memcmp(b.data() + 8, "WAVE", 4)) return WavLength(b);
  if (b.size() >= 27 && !std::memcmp(b.data(), "OggS", 4)) return OggLength(b);
  return -1;
}

std::optional<std::filesystem::path> FindSoundFile(const std::string& name) {
  AudioCache& cache = Cache();
  ReadManifest(cache);
  // A manifest entry whose file is not there falls through to the paths below, where .wav wins
  // over .ogg.
  if (auto it = cache.manifest.find(name); it != cache.manifest.end() && !it->second.file.empty())
    if (auto p = Paths::FindAsset(it->second.file)) return p;
  for (const char* ext : {".wav", ".ogg"})
    if (auto p = Paths::FindAsset("audio/" + name + ext)) return p;
  return std::nullopt;
}

float SoundLength(const std::string& name) {
  AudioCache& cache = Cache();
  ReadManifest(cache);
  if (auto it = cache.lengths.find(name); it != cache.lengths.end()) return it->second;
  float length = -1;
  if (auto it = cache.manifest.find(name); it != cache.manifest.end() && it->second.length >= 0)
    length = it->second.length;
  else if (auto file = FindSoundFile(name))
    length = DecodeSoundLength(*file);
  // Failures are remembered too, so a sound file added later gets its length only after
  // ClearAudioCache.
  cache.lengths[name] = length;
  return length;
}

void ClearAudioCache() { Cache() = AudioCache{}; }

float AudioClip::Length() const {
  if (name.empty()) return 0;
  float length = SoundLength(name);
  return length > 0 ? length : 0.f;
}

void ReadField(const Json& j, AudioClip& out, LoadContext& ctx) {
  out = {};
  if (j.is_null()) return;
  if (!j.is_string()) {
    ctx.Error("expected a sound name");
    return;
  }
  out.name = j.get<std::string>();
  if (out.name.empty()) return;
  if (!Paths::IsInsideRoots(out.name)) {
    ctx.Error("sound name \"" + out.name + "\" leaves the asset roots");
    return;
  }
  AudioCache& cache = Cache();
  ReadManifest(cache);
  // Without a manifest the sounds were not built: nothing to hold the name against.
  if (cache.hasManifest && !cache.manifest.count(out.name) && !FindSoundFile(out.name))
    ctx.Error("no sound \"" + out.name + "\"");
}

}  // namespace engine
