#pragma once
// A sound by name ("sfx/pop" -> audio/sfx/pop.wav or .ogg).
// Its length comes from the build's manifest.json when the sound is listed
// there, else from the file's own headers (WAV and Ogg Vorbis).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Registry.h"

namespace engine {

struct AudioClip {
  std::string name;

  AudioClip() = default;
  explicit AudioClip(std::string soundName) : name(std::move(soundName)) {}
  bool Empty() const { return name.empty(); }
  // Seconds; 0 for an empty clip or a sound that cannot be found.
  float Length() const;
  bool operator==(const AudioClip&) const = default;
};

// A sound name, or null / "" for none. When a manifest is present, a sound it
// does not list and that has no file is a load error.
void ReadField(const Json& j, AudioClip& out, LoadContext& ctx);

// The sound's file under the asset roots, if any.
std::optional<std::filesystem::path> FindSoundFile(const std::string& name);
// Length from the manifest, else decoded from the file; negative when unknown.
float SoundLength(const std::string& name);
// Length of a WAV or Ogg Vorbis file from its headers; negative when unreadable.
float DecodeSoundLength(const std::filesystem::path& file);
// Forgets the manifest and every length read (tools, tests that write files).
void ClearAudioCache();

}  // namespace engine
