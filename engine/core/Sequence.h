#pragma once
// Timed sequences: a member function returning Sequence is a coroutine that waits with
// `co_await WaitFrame{}`, `co_await WaitSeconds{t}`, `co_await WaitRealtime{t}`,
// `co_await WaitUntil{[&] { return ...; }}`, `co_await WaitEndOfFrame{}` or `co_await Other()`
// (another sequence, run to its end). A sequence belongs to its component and dies with it.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {
/// Storage of sequence frames: a frame that ends is kept for the next sequence of its size, so a
/// game that starts the same sequences over and over allocates only for the first of each.
void* AllocateSequenceFrame(std::size_t size);
void FreeSequenceFrame(void* frame, std::size_t size) noexcept;
}  // namespace detail

enum class WaitKind { None, Frame, Seconds, Realtime, Until, EndOfFrame, Nested };

struct SequenceWait {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  double start = 0;        // time the wait began, in its own clock
  uint64_t startFrame = 0;
  std::function<bool()> until;
  uint64_t nested = 0;     // id of the sequence waited for
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    std::exception_ptr error;
    static void* operator new(std::size_t size) { return detail::AllocateSequenceFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      detail::FreeSequenceFrame(frame, size);
    }
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Sequence() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting a sequence starts it on the awaiting sequence's owner and waits for its end.
  bool await_ready() const noexcept { return false; }
  void await_suspend(Handle awaiting);
  void await_resume() const noexcept {}

 private:
  Handle h_;
};

namespace detail {
/// Fills the awaiting sequence's wait with the current clocks of the running world.
void BeginWait(SequenceWait& w, WaitKind kind);
}

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::BeginWait(h.promise().wait, WaitKind::Frame); }
  void await_resume() const noexcept {}
};
/// Waits seconds of scaled game time (frozen at time scale 0); at least one frame.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    h.promise().wait.seconds = seconds;
    detail::BeginWait(h.promise().wait, WaitKind::Seconds);
  }
  void await_resume() const noexcept {}
};
/// Waits seconds of real time (runs at time scale 0); at least one frame.
struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    h.promise().wait.seconds = seconds;
    detail::BeginWait(h.promise().wait, WaitKind::Realtime);
  }
  void await_resume() const noexcept {}
};
/// Waits until the condition holds; checked once a frame, from the next frame on.
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) {
    h.promise().wait.until = std::move(condition);
    detail::BeginWait(h.promise().wait, WaitKind::Until);
  }
  void await_resume() const noexcept {}
};
/// Waits for the end of the current frame.
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const { detail::BeginWait(h.promise().wait, WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

}  // namespace engine
