#pragma once
// Pointer events and listener lists of the user interface.
//
// A component that wants pointer events derives from one or more of the handler interfaces below
// beside Behaviour. The UI system sends an event to the object under the pointer (or the nearest
// ancestor with a handler of that kind), and only to components that are enabled on objects shown
// in the hierarchy.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

/// One pointer (a finger or the mouse) at one moment. Positions are window pixels, origin at the
/// upper-left corner, y down. Transient: valid during the handler call only.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  /// Movement since the previous event of this pointer.
  Vec2 delta;
  Vec2 pressPosition;
  /// The object that took the pointer down (nullptr once a drag elsewhere cancelled the press).
  GameObject* pressTarget = nullptr;
  /// The object that takes the drags of this pointer.
  GameObject* dragTarget = nullptr;
  /// The topmost object under the pointer now.
  GameObject* hit = nullptr;
  /// The drag has moved past the threshold.
  bool dragging = false;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(const PointerEvent& e) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  /// Sent to the object that took the down, wherever the pointer is now.
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  /// Sent when the pointer goes up over the object that took the down.
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

using ListenerId = uint64_t;

/// A list of listeners: persistent ones, authored with the scene (a method of a component by name,
/// with an optional bound argument), and run-time ones added and removed by code. RemoveAllListeners
/// removes the run-time ones only. Invoke calls the persistent ones, then the run-time ones, in the
/// order they were added; listeners added or removed during an Invoke take effect from the next.
template <class... Args>
class UIEvent {
 public:
  using Fn = std::function<void(Args...)>;

  ListenerId AddListener(Fn fn) {
    runtime_.push_back({++next_, std::move(fn), {}, false});
    return next_;
  }
  /// A run-time listener that is skipped once `owner` is destroyed.
  ListenerId AddListener(const Object& owner, Fn fn) {
    runtime_.push_back({++next_, std::move(fn), Ref<const Object>(&owner), true});
    return next_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { runtime_.clear(); }
  /// Replaces every run-time listener with `fn`.
  ListenerId SetListener(Fn fn) {
    RemoveAllListeners();
    return AddListener(std::move(fn));
  }

  /// Calls `method` of `target` by name when invoked: with `bound` when given, else with the event's
  /// own argument (for one-argument events). Throws std::logic_error for a method the class does not
  /// list. Skipped once the target is destroyed.
  void AddPersistentListener(Behaviour& target, std::string method, Arg bound = {}) {
    if (!target.HasMethod(method))
      throw std::logic_error("listener: " + target.TypeName() + " has no method '" + method + "'");
    persistent_.push_back({Ref<Behaviour>(&target), std::move(method), std::move(bound)});
  }

  size_t listenerCount() const { return runtime_.size(); }
  size_t persistentCount() const { return persistent_.size(); }

  void Invoke(Args... args) const {
    std::vector<Persistent> persistent = persistent_;
    std::vector<Entry> runtime = runtime_;
    for (const Persistent& p : persistent)
      if (Behaviour* b = p.target.get()) b->CallMethod(p.method, ArgFor(p.bound, args...));
    for (const Entry& e : runtime)
      if (!e.owned || e.owner) e.fn(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Fn fn;
    Ref<const Object> owner;
    bool owned;
  };
  struct Persistent {
    Ref<Behaviour> target;
    std::string method;
    Arg bound;
  };
  static Arg ArgFor(const Arg& bound) { return bound; }
  template <class A>
  static Arg ArgFor(const Arg& bound, const A& v) {
    if (bound.kind != Arg::Kind::None) return bound;
    if constexpr (std::is_same_v<A, bool>)
      return Arg::Int(v ? 1 : 0);
    else if constexpr (std::is_integral_v<A>)
      return Arg::Int(static_cast<int>(v));
    else if constexpr (std::is_floating_point_v<A>)
      return Arg::Float(static_cast<float>(v));
    else if constexpr (std::is_convertible_v<A, std::string>)
      return Arg::String(std::string(v));
    else
      return bound;
  }
  template <class A, class B, class... Rest>
  static Arg ArgFor(const Arg& bound, const A&, const B&, const Rest&...) {
    return bound;
  }
  std::vector<Entry> runtime_;
  std::vector<Persistent> persistent_;
  ListenerId next_ = 0;
};

}  // namespace engine
