#pragma once
// Component classes as the engine sees them. Each class that components are made of gets one record
// the first time a component of exactly that class is added: which per-frame and notice handlers
// the class overrides (the frame calls a component only for the handlers its class overrides), and
// the remembered results of looking components of that class up as some other class. A lookup by
// class (GetComponent<T>) reads that table instead of running a dynamic_cast over every component;
// the cast runs once per pair of classes.
//
// Nothing is declared by the component classes themselves: AddComponent<T> makes the record from T.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

class Behaviour;

/// Handlers that the frame or a system calls on many components; a bit each.
enum HandlerBit : uint32_t {
  kHandlesFixedUpdate = 1u << 0,
  kHandlesUpdate = 1u << 1,
  kHandlesLateUpdate = 1u << 2,
  kHandlesTriggerEnter = 1u << 3,
  kHandlesTriggerStay = 1u << 4,
  kHandlesTriggerExit = 1u << 5,
  kHandlesCollisionEnter = 1u << 6,
  kHandlesBecameInvisible = 1u << 7,
  kHandlesApplicationPause = 1u << 8,
  kHandlesApplicationFocus = 1u << 9,
  kHandlesApplicationQuit = 1u << 10,
  kHandlesAll = (1u << 11) - 1,
};

/// The key of a class that components are looked up as: a small number, given on first use.
int NextComponentQueryId();
template <class T>
int ComponentQueryId() {
  static const int id = NextComponentQueryId();
  return id;
}

class ComponentType {
 public:
  ComponentType(const std::type_info& info, uint32_t handlers) : info_(info), handlers_(handlers) {}
  ComponentType(const ComponentType&) = delete;
  ComponentType& operator=(const ComponentType&) = delete;

  const std::type_info& info() const { return info_; }
  /// Whether the class overrides the handler (a handler it may override counts as overridden).
  bool Handles(uint32_t bit) const { return (handlers_ & bit) != 0; }

  /// `b` (whose most-derived class is this one) as a T, or nullptr when it is not one.
  template <class T>
  T* Cast(Behaviour* b) const {
    const size_t id = static_cast<size_t>(ComponentQueryId<T>());
    int32_t offset = id < casts_.size() ? casts_[id] : kUnknown;
    if (offset == kUnknown) offset = Remember(id, b, dynamic_cast<T*>(b));
    if (offset == kNotOne) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(b) + offset);
  }

 private:
  static constexpr int32_t kUnknown = INT32_MIN;
  static constexpr int32_t kNotOne = INT32_MIN + 1;
  /// Records the outcome of the first cast of this class to query `id`; returns the offset.
  int32_t Remember(size_t id, const Behaviour* from, const void* cast) const;

  const std::type_info& info_;
  uint32_t handlers_;
  /// By query id: the byte offset from the Behaviour to the queried class, kNotOne or kUnknown.
  /// The offset is the same for every object of one most-derived class.
  mutable std::vector<int32_t> casts_;
};

}  // namespace engine
