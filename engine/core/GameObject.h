#pragma once
// Objects of a scene, their transforms and their components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/Math.h"
#include "engine/core/Methods.h"
#include "engine/core/Ref.h"

namespace engine {

class World;
class GameObject;
class Collider;
struct Collision;
class Sequence;
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

/// Position, scale and rotation of an object relative to its parent, and the object's place among
/// its parent's children. Part of its GameObject; never stored apart from it.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  /// Rotation about the viewer axis, in degrees.
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees);
  float rotation() const;
  void SetRotation(float degrees);
  Vec3 lossyScale() const;
  void Translate(Vec3 d) { SetPosition(position() + d); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const;
  /// Moves the object under `parent` (nullptr: to the root), at the end of its children. With
  /// worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// A descendant by path of names ("a/b"), or nullptr.
  Transform* Find(std::string_view path) const;
  Transform& root() const;
  bool IsChildOf(const Transform& ancestor) const;
  /// Counts changes of this transform or any ancestor's; physics uses it to notice teleports.
  uint64_t version() const;

 private:
  friend class GameObject;
  GameObject& owner_;
  Vec3 localPosition_;
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  uint64_t version_ = 0;
};

/// The base of every component of the game. Handlers run in the order the frame loop documents.
class Behaviour : public Object {
 public:
  Behaviour() = default;
  ~Behaviour() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object shown in the hierarchy, with its enable handler run.
  bool isActiveAndEnabled() const { return live_; }
  /// The class name, for dumps and messages.
  std::string TypeName() const;
  /// This component as a T (its own class or one it derives from), or nullptr. A table read after
  /// the first lookup of its class as a T.
  template <class T>
  T* As();
  template <class T>
  const T* As() const {
    return const_cast<Behaviour*>(this)->As<T>();
  }
  /// Whether the component's class overrides the handler (HandlerBit); the frame and the systems
  /// call a handler only on the components whose class overrides it.
  bool Handles(uint32_t bit) const { return !type_ || type_->Handles(bit); }
  /// Rises with every component created in the world: lists kept in creation order sort by it.
  uint64_t creationSerial() const { return serial_; }

  // Handlers. OnCreate runs once when the object is created (shown or hidden); OnStart once, before
  // the first per-frame call after the component is first enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnBecameInvisible() {}
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

  /// The methods of this class that can be called by name (see ENGINE_METHODS).
  virtual const MethodTable& Methods() const;
  /// Calls a listed method by name; throws std::logic_error for a name the class does not list.
  void CallMethod(std::string_view name, const Arg& arg = {});
  bool HasMethod(std::string_view name) const { return Methods().Find(name) != nullptr; }

  // Delayed calls by name, in scaled time. They survive disabling and hiding; destroying the object
  // drops them.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;

  // Timed sequences: started at once, run until their first wait. They end when the object is
  // hidden or destroyed, and go on while only the component is disabled.
  SequenceHandle StartSequence(Sequence&& seq);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();

  template <class T>
  T* GetComponent() const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  size_t registryIndex_ = 0;
  uint64_t serial_ = 0;
  const ComponentType* type_ = nullptr;
};

namespace detail {
// A handler counts as overridden unless name lookup from T finds Behaviour's own declaration. One
// that cannot be named from here (private, protected, overloaded) counts as overridden: such a
// class is called for it, never skipped.
#define ENGINE_DETAIL_HANDLER_BIT(name, bit)                                                    \
  if constexpr (requires { &T::name; }) {                                                       \
    if constexpr (!std::is_same_v<decltype(&T::name), decltype(&Behaviour::name)>) mask |= bit; \
  } else {                                                                                      \
    mask |= bit;                                                                                \
  }
template <class T>
constexpr uint32_t HandlerMaskOf() {
  uint32_t mask = 0;
  ENGINE_DETAIL_HANDLER_BIT(OnFixedUpdate, kHandlesFixedUpdate)
  ENGINE_DETAIL_HANDLER_BIT(OnUpdate, kHandlesUpdate)
  ENGINE_DETAIL_HANDLER_BIT(OnLateUpdate, kHandlesLateUpdate)
  ENGINE_DETAIL_HANDLER_BIT(OnTriggerEnter, kHandlesTriggerEnter)
  ENGINE_DETAIL_HANDLER_BIT(OnTriggerStay, kHandlesTriggerStay)
  ENGINE_DETAIL_HANDLER_BIT(OnTriggerExit, kHandlesTriggerExit)
  ENGINE_DETAIL_HANDLER_BIT(OnCollisionEnter, kHandlesCollisionEnter)
  ENGINE_DETAIL_HANDLER_BIT(OnBecameInvisible, kHandlesBecameInvisible)
  ENGINE_DETAIL_HANDLER_BIT(OnApplicationPause, kHandlesApplicationPause)
  ENGINE_DETAIL_HANDLER_BIT(OnApplicationFocus, kHandlesApplicationFocus)
  ENGINE_DETAIL_HANDLER_BIT(OnApplicationQuit, kHandlesApplicationQuit)
  return mask;
}
#undef ENGINE_DETAIL_HANDLER_BIT
}  // namespace detail

/// The record of a component class (see ComponentType.h), made on first use.
template <class T>
const ComponentType& ComponentTypeOf() {
  static const ComponentType type(typeid(T), detail::HandlerMaskOf<T>());
  return type;
}

template <class T>
T* Behaviour::As() {
  if constexpr (std::is_base_of_v<T, Behaviour>) {
    return this;
  } else if (type_) {
    return type_->Cast<T>(this);
  } else {
    return dynamic_cast<T*>(this);
  }
}

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  World& world() const { return world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  /// The object's own shown flag.
  bool activeSelf() const { return activeSelf_; }
  /// Shown itself and every ancestor shown.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides the object; enable or disable handlers run inside the call, in child order.
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  /// True once creation handlers ran (false while a builder is still assembling it).
  bool born() const { return born_; }
  bool persistent() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c), ComponentTypeOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (T* t = c->template As<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  /// The same into a vector the caller keeps (cleared first; no allocation once it has grown).
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    out.clear();
    AppendComponents(out);
  }
  /// This object's or a descendant's component, in pre-order; hidden ones only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// The same into a vector the caller keeps (cleared first; no allocation once it has grown).
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    CollectInChildren<T>(out, includeInactive);
  }
  /// This object's or an ancestor's component.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  /// Calls the method on every component that lists it; with requireReceiver, an error if none does.
  void SendMessage(std::string_view method, const Arg& arg = {}, bool requireReceiver = true);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  /// Whether `a` comes before `b` in the pre-order of the world's tree (roots in order, a parent
  /// before its children, children in order).
  static bool TreeOrderLess(const GameObject& a, const GameObject& b);
  /// Rises whenever any object anywhere is moved under another parent.
  static uint64_t reparentings() { return reparentings_; }
  /// Rises whenever a child is added, removed, reordered, shown or hidden, moved (its transform
  /// set), or given a component, and when this object is given one: what a layout of the children
  /// depends on.
  uint64_t childrenVersion() const { return childrenVersion_; }

 private:
  friend class Transform;
  friend class World;
  friend class Behaviour;
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (T* t = c->template As<T>()) out.push_back(t);
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    AppendComponents(out);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Behaviour> c, const ComponentType& type);
  void Propagate();
  void TouchTransform();
  void ChildrenChanged() { ++childrenVersion_; }

  World& world_;
  Transform transform_{*this};
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
  uint64_t childrenVersion_ = 0;
  static inline uint64_t reparentings_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool born_ = false;
  bool persistent_ = false;
  bool pendingDestroy_ = false;
  bool dying_ = false;
};

template <class T>
T* Behaviour::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
