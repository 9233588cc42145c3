#pragma once
// An answer handler of a service call, bound to the object it works on. The services deliver it only
// while that object is alive: a component destroyed with its scene never hears a late answer.
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

template <class... A>
class Callback {
 public:
  using Fn = std::function<void(A...)>;

  /// No handler: answers to it are discarded.
  Callback() = default;
  /// Runs `fn` while `target` (a component or an object) is alive.
  Callback(Object* target, Fn fn) : target_(target), fn_(std::move(fn)), bound_(true) {
    if (!target)
      throw std::invalid_argument("services: a callback needs a live target (or Callback::Always)");
  }
  /// Runs `fn` whatever happens; for owners that outlive the services (tests, the driver).
  static Callback Always(Fn fn) {
    Callback c;
    c.fn_ = std::move(fn);
    return c;
  }

  /// A handler is set.
  explicit operator bool() const { return static_cast<bool>(fn_); }
  /// A handler is set but its target has been destroyed.
  bool Dead() const { return fn_ && bound_ && !target_; }
  /// Runs the handler when it is set and its target alive; returns whether it ran.
  bool operator()(A... args) const {
    if (!fn_ || Dead()) return false;
    fn_(std::forward<A>(args)...);
    return true;
  }

 private:
  Ref<Object> target_;
  Fn fn_;
  bool bound_ = false;
};

}  // namespace engine
