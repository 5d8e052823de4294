#pragma once
// The sound rule: a clip player that honours the setting reads the stored int
// "IsSound" right before it starts a clip and plays only when it holds 0.
namespace game {
bool SoundIsOn();
}
