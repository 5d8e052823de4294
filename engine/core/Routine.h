#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the world.
//
//   engine::Routine Blink() {
//     co_await engine::Wait(2.f);            // game-clock seconds
//     co_await engine::WaitEndOfFrame();     // after this frame is drawn
//     co_await engine::WaitUntil([this] { return ready; });
//     co_await OtherRoutine();               // runs it to its end first
//   }
//   StartCoroutine(Blink());
//
// A routine must only be started through Component::StartCoroutine (or awaited
// from one that was); a Routine that is never started is destroyed unrun.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

using RoutineId = std::uint32_t;

enum class WaitKind { NextFrame, Seconds, EndOfFrame, Until, Child };

class Routine {
 public:
  struct promise_type {
    WaitKind waitKind = WaitKind::NextFrame;
    double resumeAt = 0;  // game time, for Seconds
    float seconds = 0;
    std::function<bool()> until;
    std::coroutine_handle<promise_type> child;  // the routine this one awaits
    std::coroutine_handle<promise_type> parent;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle = std::exchange(o.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle Release() { return std::exchange(handle, {}); }

  // Awaiting a routine from another runs it as a child to its end.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  void await_suspend(std::coroutine_handle<promise_type> awaiting) noexcept {
    awaiting.promise().waitKind = WaitKind::Child;
    awaiting.promise().child = handle;
    handle.promise().parent = awaiting;
    handle = {};  // the scheduler owns the child from here
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle) handle.destroy();
    handle = {};
  }
  Handle handle;
};

namespace detail {
double GameTimeNow();
struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.waitKind = kind;
    p.seconds = seconds;
    p.resumeAt = GameTimeNow() + seconds;
    p.until = std::move(until);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once the game clock has advanced by `seconds` (frozen while it is 0).
inline detail::WaitAwaiter Wait(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
// Resumes at the end of this frame, after drawing.
inline detail::WaitAwaiter WaitEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
// Resumes in the next frame's routine pass.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0, {}}; }
// Checks `condition` once per frame in the routine pass; resumes when it holds.
//
// The trap: g++ 12 destroys the temporaries of a co_await expression twice, so a
// lambda that owns something (a shared_ptr, a string) written inline in
// `co_await WaitUntil(...)` frees it twice. Conditions must therefore capture
// only pointers, references and plain values; keep owned state in the
// routine's own locals and capture its address.
template <class Condition>
detail::WaitAwaiter WaitUntil(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "WaitUntil: capture pointers or references only (see the note above)");
  return {WaitKind::Until, 0, std::function<bool()>(condition)};
}

}  // namespace engine
