#pragma once
// The process's memory allocator, set for a game whose big allocations are
// pictures: decoded on worker threads, handed to the renderer, freed.
namespace engine {

// Call once at start-up, before any thread starts (later calls do nothing).
// With glibc (a no-op elsewhere): one arena for every thread, so a decode
// worker's freed pictures are reused by the next decode or copy, whichever
// thread makes it. By default each worker gets an arena of its own that keeps
// what it freed, and a scene's resident memory grew by about a picture set
// per worker and per load.
void TuneAllocator();

}  // namespace engine
