// Routine: a C++20 coroutine that the engine resumes across frames.
//   Routine Fade(...) { while (...) { step(); co_await WaitForEndOfFrame{}; } }
// Awaitables: NextFrame (resume at the next frame's update), WaitForEndOfFrame (resume after
// this frame's rendering), WaitForSeconds (scaled time), WaitForSecondsRealtime, WaitUntil,
// and another Routine (resume when it ends). A routine runs up to its first wait when started.
#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace Corvel::Platform {

enum class RoutineWaitKind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, Routine };

class Routine {
 public:
  struct promise_type {
    RoutineWaitKind waitKind = RoutineWaitKind::None;
    float waitSeconds = 0;
    std::function<bool()> waitUntil;
    std::coroutine_handle<promise_type> waitRoutine;  // a nested routine being awaited
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine inside another runs it as a nested step.
  bool await_ready() const noexcept { return done(); }
  // The nested routine starts at once and runs to its first wait; an exception it ends with is
  // rethrown in the awaiting routine.
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> outer) {
    outer.promise().waitKind = RoutineWaitKind::Routine;
    outer.promise().waitRoutine = handle_;
    handle_.promise().waitKind = RoutineWaitKind::None;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitKind = RoutineWaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitKind = RoutineWaitKind::EndOfFrame; }
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = RoutineWaitKind::ScaledSeconds;
    h.promise().waitSeconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().waitKind = RoutineWaitKind::RealSeconds;
    h.promise().waitSeconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Handle h) {
    h.promise().waitKind = RoutineWaitKind::Until;
    h.promise().waitUntil = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// Identifies a started routine; 0 is none.
using RoutineHandle = int;

}  // namespace Corvel::Platform
