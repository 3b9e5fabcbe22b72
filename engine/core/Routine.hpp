#pragma once
// Timed routines: multi-second sequences written as C++20 coroutines.
//
//   Routine DaysManager::newDay() {
//     ...                        // runs inline, inside the StartRoutine call
//     co_await Wait(10.f);       // scaled game seconds; time scale 0 freezes it
//     ...
//     co_await NextFrame();      // resumes in the next frame's routine phase
//   }
//
// A Routine does nothing until a component starts it (Component::StartRoutine). Each start
// is its own instance. A MissingReference thrown inside a routine ends that routine only.
#include <coroutine>
#include <exception>
#include <utility>

namespace lh {

// What a suspended routine waits for.
struct WaitState {
  enum Kind { None, Seconds, Frame } kind = None;
  double until = 0.0;  // game clock time (scaled) at which a Seconds wait expires
  float seconds = 0.f;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle release() { return std::exchange(h_, {}); }
  bool valid() const { return bool(h_); }

 private:
  Handle h_;
};

// co_await Wait(s): resume once the game clock has advanced by s scaled seconds.
struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait.kind = WaitState::Seconds;
    h.promise().wait.seconds = seconds;
  }
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait.kind = WaitState::Frame; }
  void await_resume() const noexcept {}
};

}  // namespace lh
