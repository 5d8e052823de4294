#pragma once
// What every popup mini-game shares.
// A framed panel that grows out of a point and shrinks back into it with one
// turn, its two clips on the popup's own sound source, the flags that count
// placed pieces, and the small celebration of a placed piece.
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace game {

class BabyControl;
class SoundEffect;

// Plays `clip` once on the popup's own source (looping off); with sound off
// the audio path starts nothing. `fullVolume` sets the source's volume to 1
// first, otherwise the volume is left as the scene set it.
void PlayPanelClip(engine::GameObject& popup, const engine::AudioClip& clip, bool fullVolume);

// Grows the panel to scale 1 over `seconds`; `done` (may be empty) at the end.
void GrowPanel(engine::GameObject& root, float seconds, engine::Ease ease, std::function<void()> done = {});
// Shrinks the panel linearly to `scale` over `seconds` while it turns a further
// 360° about the screen axis; `done` at the end.
void ShrinkPanel(engine::GameObject& root, engine::Vec2 scale, float seconds, std::function<void()> done);

// Sets flags[index]; an index outside the list is ignored (a scene fault, not a crash).
void SetFlag(std::vector<bool>& flags, int index);
// Every flag set (true for an empty list).
bool AllSet(const std::vector<bool>& flags);

// A placed piece's praise: a draw from [0, 2) plays the scene's praise clip
// (1) or makes `smiler` smile (0). Either may be missing.
void PraisePiece(SoundEffect* sound, BabyControl* smiler);

}  // namespace game
