#pragma once
// The process's memory allocator, set for a game whose big allocations are
// pictures: decoded on worker threads, handed to the renderer, freed.
namespace engine {

// Call once at start-up, before any thread starts (later calls do nothing).
// With glibc (a no-op elsewhere):
// - one arena for every thread: a decode worker's freed pictures are reused by
//   the next decode or copy, whichever thread makes it. By default each worker
//   gets an arena of its own that keeps what it freed, so a scene's resident
//   memory grew by about a picture set per worker and per load.
// - pictures of 512 KiB and more mapped on their own and given back when
//   freed, at a fixed bound: glibc's own bound rises after the first big free
//   and later pictures would stay in the heap.
// - the heap's free top kept up to 4 MiB: the frame's own short-lived buffers
//   (a turned sprite's scratch picture) reuse it instead of being handed back
//   and faulted in again every frame.
void TuneAllocator();

}  // namespace engine
