/*
 * Implements the object tree: transforms that derive world values by walking up the parents,
 * components that pass timing and sequence work to the World, and objects that own their children
 * and components. Transform setters end in TouchTransform, which raises the counters that physics
 * and layouts compare. Changes of visibility or parent go through Propagate, which recomputes
 * activeInHierarchy_ from the top down and has the World update the components. Until an object is
 * born, such changes are only stored and no handlers run.
 */
#include "engine/core/GameObject.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

// ---------------- Transform ----------------

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  owner_.TouchTransform();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  owner_.TouchTransform();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  owner_.TouchTransform();
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

// Angles add up along the parents because all turns are about one axis. The sum is not wrapped to
// 0..360.
float Transform::rotation() const {
  float r = localRotation_;
  for (GameObject* p = owner_.parent_; p; p = p->parent_) r += p->transform_.localRotation_;
  return r;
}

// Under a parent whose world rotation is 30, asking for 90 stores a local rotation of 60.
void Transform::SetRotation(float degrees) {
  Transform* p = parent();
  SetLocalRotation(p ? degrees - p->rotation() : degrees);
}

// Multiplies axis by axis and leaves rotation out, so a rotated child of an unevenly scaled parent
// gets an approximation.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (GameObject* p = owner_.parent_; p; p = p->parent_) {
    const Vec3& ps = p->transform_.localScale_;
    s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
  }
  return s;
}

// Scales, rotates, then moves, and repeats this in each ancestor. With scale 2, rotation 90 and
// position (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  float r = localRotation_ * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  Vec3 rotated{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z};
  Vec3 inParent = rotated + localPosition_;
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order: ancestors from the root down first, then position,
// rotation and scale. An axis with zero scale cannot be undone and yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Transform* p = parent();
  Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vec3 d = inParent - localPosition_;
  float r = -localRotation_ * Mathf::Deg2Rad;
  float c = std::cos(r), s = std::sin(r);
  Vec3 rotated{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {div(rotated.x, localScale_.x), div(rotated.y, localScale_.y), div(rotated.z, localScale_.z)};
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* np = newParent ? &newParent->owner_ : nullptr;
  if (np == owner_.parent_) {
    SetAsLastSibling();
    return;
  }
  // A cycle would make every walk up the parents endless. The check starts at the new parent
  // itself, so an object cannot go under itself either, and it throws before anything has changed.
  for (GameObject* a = np; a; a = a->parent_)
    if (a == &owner_)
      throw std::logic_error("SetParent: '" + owner_.name + "' cannot go under its own descendant");
  // World values are read while the old parent is still linked, since they are computed through
  // it.
  Vec3 wp = position();
  float wr = rotation();
  Vec3 ws = lossyScale();
  World& w = owner_.world_;
  ++GameObject::reparentings_;
  std::unique_ptr<GameObject> self = w.Detach(&owner_);
  owner_.parent_ = np;
  if (np) {
    np->children_.push_back(std::move(self));
    np->ChildrenChanged();
  } else {
    w.roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    // Divides out the new parent's scale: a world scale of 6 under a parent scaled 2 becomes a
    // local 3. A zero parent scale gives 0.
    Vec3 ps = np ? np->transform_.lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    SetRotation(wr);
    SetPosition(wp);
  }
  // Needed even when the local values stay as they were, because the world values may differ under
  // the new parent.
  owner_.TouchTransform();
  // The new ancestors may be hidden where the old ones were shown, or the reverse.
  if (owner_.born_) owner_.Propagate();
}

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount())
    throw std::out_of_range("GetChild(" + std::to_string(index) + ") of '" + owner_.name + "' with " +
                            std::to_string(childCount()) + " children");
  return owner_.children_[index]->transform_;
}

// Root objects have no parent to list them, so their siblings are the world's roots. The
// const_cast lets SetSiblingIndex reorder lists that the accessors expose as const.
static std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject& o) {
  return o.parent() ? const_cast<std::vector<std::unique_ptr<GameObject>>&>(o.parent()->children())
                    : const_cast<std::vector<std::unique_ptr<GameObject>>&>(o.world().roots());
}

int Transform::GetSiblingIndex() const {
  auto& sib = SiblingsOf(owner_);
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == &owner_) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& sib = SiblingsOf(owner_);
  int cur = GetSiblingIndex();
  if (cur < 0) return;
  // The index means the final position, after removal. Moving A to 2 in A, B, C leaves B, C and
  // inserts at the end, giving B, C, A.
  index = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
  auto self = std::move(sib[cur]);
  sib.erase(sib.begin() + cur);
  sib.insert(sib.begin() + index, std::move(self));
  if (owner_.parent_) owner_.parent_->ChildrenChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingsOf(owner_).size()) - 1); }

// Goes down one level per name and takes the first child that matches, without trying later
// children of the same name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (auto& c : t->owner_.children_)
      if (c->name == part) {
        next = &c->transform_;
        break;
      }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

Transform& Transform::root() const {
  GameObject* o = &owner_;
  while (o->parent_) o = o->parent_;
  return o->transform_;
}

// An object counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const GameObject* o = &owner_; o; o = o->parent_)
    if (o == &ancestor.owner_) return true;
  return false;
}

// Adding up the ancestors' counters lets a move high in the tree show in every descendant without
// visiting them.
uint64_t Transform::version() const {
  uint64_t v = version_;
  for (GameObject* p = owner_.parent_; p; p = p->parent_) v += p->transform_.version_;
  return v;
}

// ---------------- Behaviour ----------------

Transform& Behaviour::transform() const { return owner_->transform(); }
World& Behaviour::world() const { return owner_->world(); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before creation only the flag is kept; Attach or the world picks it up later.
  if (owner_ && created_) owner_->world_.UpdateLive(*this);
}

std::string Behaviour::TypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the mangled name when demangling fails. The demangled buffer comes from malloc,
  // hence the free below, which accepts null.
  std::string name = status == 0 && d ? d : mangled;
  std::free(d);
  if (auto p = name.rfind("::"); p != std::string::npos) name = name.substr(p + 2);
  return name;
}

// The default for classes that list no methods: CallMethod then throws for any name.
const MethodTable& Behaviour::Methods() const {
  static const MethodTable empty;
  return empty;
}

void Behaviour::CallMethod(std::string_view name, const Arg& arg) {
  const MethodEntry* e = Methods().Find(name);
  if (!e) throw std::logic_error(TypeName() + " has no method '" + std::string(name) + "' callable by name");
  e->fn(*this, arg);
}

void Behaviour::Invoke(std::string_view method, float delay) {
  world().ScheduleInvoke(*this, method, delay, -1);
}
void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
  world().ScheduleInvoke(*this, method, delay, rate);
}
void Behaviour::CancelInvoke(std::string_view method) { world().CancelInvokes(*this, method); }
void Behaviour::CancelInvoke() { world().CancelInvokes(*this, {}); }
bool Behaviour::IsInvoking(std::string_view method) const { return world().HasInvoke(*this, method); }
bool Behaviour::IsInvoking() const { return world().HasInvoke(*this, {}); }
SequenceHandle Behaviour::StartSequence(Sequence&& seq) {
  return world().StartSequence(*this, std::move(seq));
}
void Behaviour::StopSequence(SequenceHandle handle) { world().StopSequence(*this, handle); }
void Behaviour::StopAllSequences() { world().StopSequencesOf(*this); }

void StartSequenceOn(Behaviour& owner, Sequence&& seq) { owner.StartSequence(std::move(seq)); }

// ---------------- GameObject ----------------

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(world) {}

GameObject::~GameObject() = default;

// Only the flag of the topmost object counts; one set on a child has no effect while it has a
// parent.
bool GameObject::persistent() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->persistent_;
}

namespace {
int IndexAmong(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject* o) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == o) return static_cast<int>(i);
  return -1;
}
int Depth(const GameObject* o) {
  int d = 0;
  for (; o->parent(); o = o->parent()) ++d;
  return d;
}
int SiblingIndexOf(const GameObject* o) {
  return IndexAmong(o->parent() ? o->parent()->children() : o->world().roots(), o);
}
}  // namespace

bool GameObject::TreeOrderLess(const GameObject& a, const GameObject& b) {
  if (&a == &b) return false;
  const GameObject* x = &a;
  const GameObject* y = &b;
  int dx = Depth(x), dy = Depth(y);
  // Bring both to the same depth; an ancestor comes before its descendants.
  while (dx > dy) x = x->parent_, --dx;
  while (dy > dx) y = y->parent_, --dy;
  // The two meet here only if one is the other's ancestor or they are the same object; a comes
  // first exactly when x never had to climb.
  if (x == y) return x == &a;
  while (x->parent_ != y->parent_) x = x->parent_, y = y->parent_;
  // Both now share a parent, or are both roots, so their places in that one list decide.
  return SiblingIndexOf(x) < SiblingIndexOf(y);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (parent_) parent_->ChildrenChanged();
  if (born_) Propagate();
}

void GameObject::Propagate() {
  // Reads the parent's already updated state, so parents must be handled before their children.
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_) && born_ && !dying_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    // Hiding ends the sequences of this object before its components are updated.
    if (!now) world_.StopSequencesOf(*this);
    // Walks by index because a handler may add components, which can move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) world_.UpdateLive(*components_[i]);
  }
  // Children are visited by index: a handler may add or remove children as we go.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Propagate();
}

// The parent's counter rises too, since a layout of its children depends on where they are.
void GameObject::TouchTransform() {
  ++transform_.version_;
  if (parent_) parent_->ChildrenChanged();
}

// The owner and type are set before the component is registered or any handler runs, as both may
// be needed there. On an object not yet born, OnCreate is left for later.
void GameObject::Attach(std::unique_ptr<Behaviour> c, const ComponentType& type) {
  Behaviour* b = c.get();
  b->owner_ = this;
  b->type_ = &type;
  components_.push_back(std::move(c));
  ChildrenChanged();  // its own rectangle may be another now
  if (parent_) parent_->ChildrenChanged();
  world_.Register(b);
  if (born_) {
    b->created_ = true;
    b->OnCreate();
    // OnCreate may have destroyed the component, which must then not go live.
    if (b->Alive() && !b->destroying_) world_.UpdateLive(*b);
  }
}

void GameObject::SendMessage(std::string_view method, const Arg& arg, bool requireReceiver) {
  bool any = false;
  // The called method may add components; the size is read again each turn, so those are reached
  // as well.
  for (size_t i = 0; i < components_.size(); ++i) {
    Behaviour* b = components_[i].get();
    if (const MethodEntry* e = b->Methods().Find(method)) {
      any = true;
      e->fn(*b, arg);
    }
  }
  if (!any && requireReceiver)
    throw std::logic_error("no component of '" + name + "' has a method '" + std::string(method) + "'");
}

}  // namespace engine
