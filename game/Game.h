#pragma once
// The game's side of start-up: every component type of every subsystem is registered here, so scenes can name them.
namespace game {
void RegisterGameTypes();
}
