#pragma once
// Methods callable by name: delayed calls, repeating calls, animation events and messages to an
// object all look a method up in its class's table. A class lists its methods with
// ENGINE_METHODS(Class, Base, ENGINE_METHOD(Name), ...); lookups fall back to the base's table.
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class Sequence;
void StartSequenceOn(Behaviour& owner, Sequence&& seq);

/// The optional argument of a by-name call (animation events carry one).
struct Arg {
  enum class Kind { None, Int, Float, String, Object } kind = Kind::None;
  int i = 0;
  float f = 0;
  std::string s;
  GameObject* object = nullptr;

  static Arg Int(int v) { Arg a; a.kind = Kind::Int; a.i = v; a.f = static_cast<float>(v); return a; }
  static Arg Float(float v) { Arg a; a.kind = Kind::Float; a.f = v; a.i = static_cast<int>(v); return a; }
  static Arg String(std::string v) { Arg a; a.kind = Kind::String; a.s = std::move(v); return a; }
};

using MethodFn = void (*)(Behaviour&, const Arg&);
struct MethodEntry {
  std::string_view name;
  MethodFn fn;
};

class MethodTable {
 public:
  MethodTable() = default;
  MethodTable(const MethodTable* parent, std::vector<MethodEntry> entries)
      : parent_(parent), entries_(std::move(entries)) {}
  const MethodEntry* Find(std::string_view name) const {
    for (const auto& e : entries_)
      if (e.name == name) return &e;
    return parent_ ? parent_->Find(name) : nullptr;
  }

 private:
  const MethodTable* parent_ = nullptr;
  std::vector<MethodEntry> entries_;
};

namespace detail {
template <class T>
decltype(auto) ArgAs(const Arg& a) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, int>) return a.i;
  else if constexpr (std::is_same_v<U, float>) return a.f;
  else if constexpr (std::is_same_v<U, bool>) return a.i != 0;
  else if constexpr (std::is_same_v<U, std::string>) return (a.s);
  else if constexpr (std::is_same_v<U, GameObject*>) return a.object;
  else static_assert(sizeof(U) == 0, "unsupported by-name argument type");
}
template <class C, class R>
void Finish(C& c, R&& result) {
  if constexpr (std::is_same_v<std::remove_cvref_t<R>, Sequence>) StartSequenceOn(c, std::move(result));
}
template <class C, class B, class R>
void CallMember(C& c, R (B::*fn)(), const Arg&) {
  if constexpr (std::is_void_v<R>) (c.*fn)();
  else Finish(c, (c.*fn)());
}
template <class C, class B, class R, class P>
void CallMember(C& c, R (B::*fn)(P), const Arg& a) {
  if constexpr (std::is_void_v<R>) (c.*fn)(ArgAs<P>(a));
  else Finish(c, (c.*fn)(ArgAs<P>(a)));
}
}  // namespace detail

template <class C, auto Fn>
MethodEntry MakeMethod(std::string_view name) {
  return {name, [](Behaviour& b, const Arg& a) { detail::CallMember(static_cast<C&>(b), Fn, a); }};
}

}  // namespace engine

/// Inside a class body: lists the methods that can be called by name.
#define ENGINE_METHODS(Class, Base, ...)                                           \
  const ::engine::MethodTable& Methods() const override {                          \
    using Self = Class;                                                            \
    static const ::engine::MethodTable table(&this->Base::Methods(), {__VA_ARGS__}); \
    return table;                                                                  \
  }
#define ENGINE_METHOD(name) ::engine::MakeMethod<Self, &Self::name>(#name)
