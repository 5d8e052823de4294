#pragma once
// The grown-ups' gate shuts for a while after wrong tries.
// Without it a child who mashes the keypad passes by persistence (one try in
// 729 passes). Three wrong tries in a row shut it for a minute; a right answer
// starts the count again, and a gate closed without an answer is no try at all.
//
// The count and the end of the lock live in the stored settings, so neither a
// scene change nor a restart (the quit button is within a child's reach, and
// so is the game's icon) opens it early. The end is wall-clock time, and a
// lock that claims to last longer than a minute from now is a clock set back
// or a value not ours: it is dropped, so a parent is never shut out for good.
namespace game::GateLock {

inline constexpr int kTriesBeforeLock = 3;
inline constexpr int kLockSeconds = 60;

bool Locked();
// A wrong key: counts one try and shuts the gate after the third in a row.
void Failed();
void Passed();

}  // namespace game::GateLock
