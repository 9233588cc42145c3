#pragma once
// Weak references to objects and components. A destroyed object reads as absent through every Ref
// that names it, so managers' statics and stored references never dangle.
#include <memory>

namespace engine {

/// Base of everything that can be referenced weakly: game objects and components.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
  /// False once destroyed (the object may still be in memory until the end of the frame).
  bool Alive() const { return life_ != nullptr; }

 protected:
  /// Ends the life of the object: every Ref to it reads as absent from now on.
  void EndLife() { life_.reset(); }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<char> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) : ptr_(p) {   // NOLINT: references are made from plain pointers everywhere
    if (p) life_ = static_cast<const Object*>(p)->life_;
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

  /// The object, or nullptr once it has been destroyed.
  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { *this = Ref(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
