#pragma once
// Resumable routines on C++20 coroutines. A routine awaits seconds, the next frame, a condition or
// another routine, and always resumes on the main thread in the routine phase of a frame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = uint64_t;

struct RoutineWait {
  enum class Kind { None, Seconds, RealSeconds, NextFrame, Until, Child };
  Kind kind = Kind::None;
  double until = 0;        // engine time (scaled or unscaled by kind)
  int64_t frame = 0;       // frame at which NextFrame was asked
  std::function<bool()> predicate;
  RoutineId child = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr exception;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // `co_await Other()` runs the other routine under the same owner and waits for its end.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// co_await WaitSeconds{1.5f}: scaled engine time, so a paused game waits too.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// co_await WaitRealSeconds{1}: unscaled time, for screens that run while paused.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// co_await NextFrame{}: resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// co_await WaitUntil{[]{ return done; }}: checked once per frame.
struct WaitUntil {
  // Not an aggregate on purpose: GCC 12 destroys an aggregate awaiter temporary of a co_await
  // twice, which frees a capturing predicate twice.
  explicit WaitUntil(std::function<bool()> test) : predicate(std::move(test)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
