#pragma once
// The stored settings of the game: the one store every component reads and writes, and the catalogue of its keys.
// The keys are the persisted-state contract with earlier installs: never rename
// one, never change its type.
#include <string>
#include <string_view>

#include "engine/platform/SettingsStore.h"

namespace game {

// The run's store (the platform's, on the data folder). Before the platform is
// installed, an in-memory stand-in, so a stray early read gets its default.
engine::SettingsStore& Settings();

namespace keys {
inline constexpr std::string_view IsSound = "IsSound";                // int, 0: 0 = sound on, 1 = off
inline constexpr std::string_view Scene = "Scene";                    // int, 0: what "Loading" opens next
inline constexpr std::string_view TimeDelayInter = "TimeDelayInter";  // text, never read
inline constexpr std::string_view MoveGameCache = "MoveGameCache";    // text, "": more-games list copy
inline constexpr std::string_view IndexBeginMove = "IndexBeginMove";  // int, 0: the bus's last stop
inline constexpr std::string_view IsMoveNext = "IsMoveNext";          // int, 0: which stop list
inline constexpr std::string_view IsPlayGameNext = "IsPlayGameNext";  // int, 0: never written
inline constexpr std::string_view TermOfUseAccepted = "TermOfUseAccepted";  // int, 0: 1 = the terms' OK pressed
inline constexpr std::string_view GateFailures = "GateFailures";  // int, 0: wrong tries at the grown-ups' gate in a row
// text, "": seconds since 1970 (UTC, decimal) until which the gate stays shut
inline constexpr std::string_view GateLockedUntil = "GateLockedUntil";

// "UnlockLevel" + level in decimal ("UnlockLevel10"); int, 0; 1 = started once.
std::string UnlockLevel(int level);
// "Reward" + itemType + "_" + index; int, 0; 1 = unlocked by a rewarded ad.
std::string Reward(std::string_view itemType, int index);
// "SetSceneRemoteIsLocalLoad" + sceneName; int, 0.
std::string SceneRemoteIsLocalLoad(std::string_view sceneName);
}  // namespace keys

// The sound rule: read right before a clip starts; play only when this holds.
bool SoundAllowed();
// Puts the stored sound setting on the audio path: while it is off, the
// engine's effects channel starts nothing (engine/audio/AudioSource.h), so a
// script that forgets SoundAllowed() still stays silent. Called at start-up
// and by the toggle.
void ApplySoundSetting();

}  // namespace game
