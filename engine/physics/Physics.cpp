/*
 * Runs a world's Box2D simulation and keeps it in line with the object transforms. PhysicsStep
 * fixes the order: transforms go into the bodies, Box2D steps, motion is written back, trigger
 * pairs are searched, and only then do handlers hear of it all. Box2D's callbacks merely record
 * solid contacts, so handlers run with the Box2D world unlocked and may switch objects on or off.
 * Queries share the same synchronisation and run it first when it is out of date. Activation
 * serials identify pairs and give events and results a repeatable order.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D welds polygon points closer than half a linear slop; keep every edge clear of that.
constexpr float kMinHalfExtent = b2_linearSlop;
constexpr float kMaxCastLength = 1e4f;

bool LayerInMask(int layer, int mask) {
  if (mask == Physics::kAllLayers) return true;
  // A layer outside the range matches no mask other than kAllLayers, and returning here keeps the
  // shift below within the width of the integer.
  if (layer < 0 || layer >= Physics::kLayerCount) return false;
  return (static_cast<uint32_t>(mask) >> layer) & 1u;
}

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
// A collider's own static body is created without user data, so this gives nullptr for it; Sync
// relies on that when it applies masses.
Rigidbody2D* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }
b2Vec2 B2(Vec2 v) { return {v.x, v.y}; }
Vec2 V2(b2Vec2 v) { return {v.x, v.y}; }

// One table for the whole program, built on first use, whereas the ignore matrix belongs to each
// Physics. The index is the layer number and an empty entry is a layer without a name.
std::array<std::string, Physics::kLayerCount>& LayerNames() {
  static std::array<std::string, Physics::kLayerCount> names = [] {
    std::array<std::string, Physics::kLayerCount> n;
    n[0] = "Default";
    n[5] = "UI";
    n[8] = "Player";
    n[9] = "Enemy";
    n[10] = "Ground";
    return n;
  }();
  return names;
}

void CheckLayer(int layer) {
  if (layer < 0 || layer >= Physics::kLayerCount)
    throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
}

// Counts the ancestors: 0 for a root object, 2 for a grandchild. WriteBack orders bodies by it.
int Depth(const GameObject& o) {
  int d = 0;
  for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
  return d;
}

// A box as four points in the body's frame, with no edge short enough for Box2D to weld away.
std::array<b2Vec2, 4> SafeBox(const std::array<b2Vec2, 4>& p) {
  b2Vec2 c = 0.25f * (p[0] + p[1] + p[2] + p[3]);
  b2Vec2 u = p[1] - p[0], v = p[3] - p[0];
  float lu = u.Length(), lv = v.Length();
  b2Vec2 du = lu > 1e-6f ? (1.f / lu) * u : b2Vec2(1, 0);
  // A side without length has no direction, so the perpendicular of the other side is used. A box
  // 2 wide and 0 high thus becomes a strip 2 wide and twice kMinHalfExtent high.
  b2Vec2 dv = lv > 1e-6f ? (1.f / lv) * v : b2Vec2(-du.y, du.x);
  float hu = std::max(lu * 0.5f, kMinHalfExtent), hv = std::max(lv * 0.5f, kMinHalfExtent);
  return {c - hu * du - hv * dv, c + hu * du - hv * dv, c + hu * du + hv * dv, c - hu * du + hv * dv};
}

// The Box2D pieces of a collider's shape, in its body's frame.
struct Piece {
  // Chooses the fields in use: center and radius for a circle, box for a polygon.
  bool circle;
  b2Vec2 center;
  float radius;
  std::array<b2Vec2, 4> box;
};

// Returns how many entries of `out` are filled, at most three, the size of Collider::fixtures_.
// World points are taken into the frame of `xf`, so the body must already stand at its current
// pose or the pieces end up displaced.
int Pieces(const ColliderShape& s, const b2Transform& xf, std::array<Piece, 3>& out) {
  auto local = [&](Vec2 w) { return b2MulT(xf, B2(w)); };
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      std::array<b2Vec2, 4> p;
      for (int i = 0; i < 4; ++i) p[i] = local(s.corners[i]);
      out[0] = {false, {}, 0, SafeBox(p)};
      return 1;
    }
    case ColliderShape::Kind::Circle:
      out[0] = {true, local(s.center), s.radius, {}};
      return 1;
    case ColliderShape::Kind::Capsule: {
      b2Vec2 a = local(s.a), b = local(s.b);
      b2Vec2 d = b - a;
      float len = d.Length();
      // Too short a core or too small a radius would leave a degenerate middle box, so one circle
      // stands for the whole capsule, its radius grown by half the core to cover both ends.
      if (len < 2 * kMinHalfExtent || s.radius < kMinHalfExtent) {
        out[0] = {true, local(s.center), s.radius + len * 0.5f, {}};
        return 1;
      }
      // A sideways vector exactly one radius long: d = (0, -2) with radius 0.5 gives 0.25 * (2, 0)
      // = (0.5, 0).
      b2Vec2 n = (s.radius / len) * b2Vec2(-d.y, d.x);
      out[0] = {true, a, s.radius, {}};
      out[1] = {true, b, s.radius, {}};
      out[2] = {false, {}, 0, SafeBox({a - n, b - n, b + n, a + n})};
      return 3;
    }
  }
  return 0;
}

// Exact overlap of two of our pieces (circles and four-sided polygons), touching included. The
// manifold routines are cheaper than the general distance test for these simple shapes.
bool ShapesOverlap(const b2Shape* a, const b2Transform& xa, const b2Shape* b, const b2Transform& xb) {
  b2Manifold m;
  bool circleA = a->GetType() == b2Shape::e_circle, circleB = b->GetType() == b2Shape::e_circle;
  if (circleA && circleB) {
    b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), xa, static_cast<const b2CircleShape*>(b), xb);
  } else if (circleB) {
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), xa,
                              static_cast<const b2CircleShape*>(b), xb);
  } else if (circleA) {
    // Box2D's routine takes the polygon first, so shapes and transforms swap places together. Only
    // the point count is read afterwards, so the order does not affect the answer.
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(b), xb,
                              static_cast<const b2CircleShape*>(a), xa);
  } else {
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), xa, static_cast<const b2PolygonShape*>(b),
                      xb);
  }
  return m.pointCount > 0;
}

// A four-sided polygon whose sides run along the world axes: its bounding box is its shape.
bool IsAxisAlignedBox(const b2Shape* shape, const b2Transform& xf) {
  // The sine is compared exactly. A box turned by 180 degrees has a sine just off zero in float
  // and goes through the exact test instead, which costs time but gives a valid answer.
  if (shape->GetType() != b2Shape::e_polygon || xf.q.s != 0) return false;
  const auto* poly = static_cast<const b2PolygonShape*>(shape);
  if (poly->m_count != 4) return false;
  // The box may also be turned within its body, so each side's normal must lie along one axis as
  // well.
  for (int i = 0; i < 4; ++i)
    if (poly->m_normals[i].x != 0 && poly->m_normals[i].y != 0) return false;
  return true;
}

// Writes into fresh shapes and into shapes of existing fixtures alike. The casts are unchecked, so
// the shape's type must agree with p.circle; UpdateShapes compares the types before it reshapes.
void SetPiece(b2Shape* shape, const Piece& p) {
  if (p.circle) {
    auto* c = static_cast<b2CircleShape*>(shape);
    c->m_p = p.center;
    c->m_radius = p.radius;
  } else {
    static_cast<b2PolygonShape*>(shape)->Set(p.box.data(), 4);
  }
}

}  // namespace

// ---------------- Box2D callbacks (no game code runs in them) ----------------

class Physics::Filter : public b2ContactFilter {
 public:
  explicit Filter(Physics& p) : physics_(p) {}
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    const Collider* a = ColliderOf(fa);
    const Collider* b = ColliderOf(fb);
    // Trigger pairs are refused because FindTriggerPairs looks for them itself. Layer and trigger
    // flag are the copies from the last synchronisation, not the live values.
    if (!a || !b || a->filterTrigger_ || b->filterTrigger_) return false;
    return physics_.LayersInteract(a->filterLayer_, b->filterLayer_);
  }

 private:
  Physics& physics_;
};

class Physics::Listener : public b2ContactListener {
 public:
  explicit Listener(Physics& p) : physics_(p) {}
  void BeginContact(b2Contact* contact) override {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a->isTrigger_ || b->isTrigger_) return;
    // Counts touching fixture pairs for each pair of colliders. A capsule has three fixtures and
    // may begin several contacts with one box; only the change from 0 to 1 is reported.
    if (physics_.Touching(Key(a, b))++ > 0) return;
    // The first touching pair of fixtures of these two colliders: a collision enter.
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    ContactInfo info;
    info.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < info.pointCount && i < 2; ++i) info.points[i] = V2(wm.points[i]);
    info.normal = V2(wm.normal);
    // Velocities are copied now, because by the time handlers run the solver may have changed
    // them.
    info.velocityA = V2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    info.velocityB = V2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    // The lower serial becomes side a, as in trigger pairs. Swapping the sides means swapping the
    // velocities and turning the normal, so that it still points from a to b.
    if (a->serial_ > b->serial_) {
      std::swap(a, b);
      std::swap(info.velocityA, info.velocityB);
      info.normal = -info.normal;
    }
    physics_.contacts_.push_back(info);
    // The event holds an index into contacts_, since a pointer would dangle when the vector grows.
    physics_.collisions_.push_back(
        Event{EventKind::Collision, a, b, static_cast<int>(physics_.contacts_.size()) - 1});
  }
  void EndContact(b2Contact* contact) override {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    // Unlike BeginContact, this does not look at isTrigger_: the flag may have been switched since
    // the contact began, and the count must still go down.
    if (!a || !b) return;
    auto& list = physics_.touching_;
    auto key = Key(a, b);
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const auto& e, const auto& k) { return e.first < k; });
    // The entry goes when its last fixture contact ends, so the next touch of the two colliders
    // counts as a new collision.
    if (it != list.end() && it->first == key && --it->second <= 0) list.erase(it);
  }

 private:
  static std::pair<uint64_t, uint64_t> Key(const Collider* a, const Collider* b) {
    return a->serial_ < b->serial_ ? std::make_pair(a->serial_, b->serial_)
                                   : std::make_pair(b->serial_, a->serial_);
  }
  Physics& physics_;
};

// ---------------- the system ----------------

Physics::Physics(World& world)
    : world_(world),
      b2_(std::make_unique<b2World>(b2Vec2(0, kGravity))),
      listener_(std::make_unique<Listener>(*this)),
      filter_(std::make_unique<Filter>(*this)) {
  b2_->SetContactListener(listener_.get());
  b2_->SetContactFilter(filter_.get());
  // Room for a crowded fight's pairs and events from the start, so that a steady frame never grows
  // these lists when its overlaps reach a new high.
  boxes_.reserve(kPairRoom);
  found_.reserve(kPairRoom);
  pairs_.reserve(kPairRoom);
  events_.reserve(kEventRoom);
  collisions_.reserve(kEventRoom);
  contacts_.reserve(kEventRoom);
  exitLists_.reserve(8);
  // Lists are held by pointer, so adding one during a nested Leave does not move the list an outer
  // Leave is still delivering.
  exitLists_.push_back(std::make_unique<std::vector<Event>>());
  exitLists_.back()->reserve(kExitRoom);
}

Physics::~Physics() {
  // Components outliving the system (never the case in a normal teardown) must not reach it.
  for (Rigidbody2D* rb : bodies_) {
    rb->physics_ = nullptr;
    rb->body_ = nullptr;
  }
  for (Collider* c : live_) {
    c->physics_ = nullptr;
    // The bodies themselves are freed along with the Box2D world; here only the pointers to them
    // are cleared.
    c->body_ = c->ownBody_ = nullptr;
    c->attached_ = nullptr;
    c->fixtureCount_ = 0;
    c->serial_ = 0;
  }
  b2_->SetContactListener(nullptr);
  b2_->SetContactFilter(nullptr);
}

Physics& Physics::Current() { return World::Current().Get<Physics>(); }

// ---------------- layers ----------------

int Physics::NameToLayer(std::string_view name) {
  auto& names = LayerNames();
  // Layers without a name are skipped, so an empty name finds nothing rather than the first
  // unnamed layer.
  for (int i = 0; i < kLayerCount; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  return -1;
}

std::string Physics::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return LayerNames()[layer];
}

void Physics::SetLayerName(int layer, std::string name) {
  CheckLayer(layer);
  // An empty name clears the layer and may be used for several. Any other name must stay unique,
  // because NameToLayer returns the first match; giving a layer its own name again is accepted.
  int existing = name.empty() ? -1 : NameToLayer(name);
  if (existing >= 0 && existing != layer)
    throw std::invalid_argument("layer name '" + name + "' is already layer " + std::to_string(existing));
  LayerNames()[layer] = std::move(name);
}

int Physics::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view n : names) {
    int l = NameToLayer(n);
    if (l < 0) throw std::invalid_argument("unknown layer '" + std::string(n) + "'");
    // With the initial names, "Player" and "Ground" set bits 8 and 10: 256 + 1024 = 1280.
    mask |= 1 << l;
  }
  return mask;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  CheckLayer(a);
  CheckLayer(b);
  Physics& p = Current();
  if (ignore) {
    // Both rows are written because LayersInteract reads only the row of its first argument; the
    // answer must not depend on which layer is named first.
    p.ignore_[a] |= 1u << b;
    p.ignore_[b] |= 1u << a;
  } else {
    p.ignore_[a] &= ~(1u << b);
    p.ignore_[b] &= ~(1u << a);
  }
  // The new generation makes UpdateFilter refilter every live collider at the next
  // synchronisation, and structureChanged_ makes a query later in this frame run one.
  ++p.matrixGeneration_;
  p.structureChanged_ = true;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  CheckLayer(a);
  CheckLayer(b);
  return !Current().LayersInteract(a, b);
}

bool Physics::LayersInteract(int a, int b) const {
  // Objects whose layer number is out of range interact with everything, and the array and shift
  // below are never reached with a bad index.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
  return ((ignore_[a] >> b) & 1u) == 0;
}

bool Physics::InMask(int layer, int mask) { return LayerInMask(layer, mask); }

// ---------------- bodies ----------------

void Physics::AddBody(Rigidbody2D& rb) {
  bodies_.push_back(&rb);
  // The new body may be nearer to some colliders than their present one. Raising the generation
  // makes Sync look up the nearest body again for every live collider.
  ++attachGeneration_;
  structureChanged_ = true;
}

void Physics::RemoveBody(Rigidbody2D& rb) {
  if (b2_->IsLocked()) throw std::logic_error("a rigid body was destroyed during the physics step");
  // Colliders still riding on it (only when the component alone goes) move to another body.
  for (Collider* c : live_)
    if (c->attached_ == &rb) Detach(*c);
  // Colliders had to be detached first: DestroyBody frees the fixtures on the body too, which
  // would leave their fixtures_ dangling.
  if (rb.body_) b2_->DestroyBody(rb.body_);
  rb.body_ = nullptr;
  rb.physics_ = nullptr;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &rb), bodies_.end());
  ++attachGeneration_;
  structureChanged_ = true;
  // A live collider without a body is one detached above. Attaching it again leaves serial_ alone,
  // so its identity in pairs is kept.
  for (Collider* c : live_)
    if (!c->body_) Attach(*c);
}

void Physics::BodyEnabled(Rigidbody2D& rb, bool enabled) {
  if (b2_->IsLocked()) throw std::logic_error("a rigid body was switched during the physics step");
  // An object may have moved while its body was off; placing the body before enabling it makes
  // contacts start from the right pose.
  if (enabled) SyncBody(rb);
  rb.body_->SetEnabled(enabled);
  structureChanged_ = true;
}

void Physics::BodyTypeChanged(Rigidbody2D& rb) {
  if (b2_->IsLocked()) throw std::logic_error("a body type was changed during the physics step");
  structureChanged_ = true;
}

void Physics::SyncBody(Rigidbody2D& rb) {
  const Transform& t = rb.transform();
  uint64_t v = t.version();
  // Besides saving work, this keeps WriteBack's own changes from being pushed into the body again,
  // since WriteBack records the version it produced.
  if (v == rb.syncedVersion_) return;
  Vec3 p = t.position();
  float angle = t.rotation() * Mathf::Deg2Rad;
  rb.body_->SetTransform({p.x, p.y}, angle);
  rb.body_->SetAwake(true);  // a moved body must meet what it was moved into
  rb.syncedVersion_ = v;
  rb.syncedPosition_ = {p.x, p.y};
  rb.syncedAngle_ = angle;
}

// ---------------- colliders ----------------

void Physics::Enter(Collider& c) {
  if (b2_->IsLocked()) throw std::logic_error("a collider was switched on during the physics step");
  c.physics_ = this;
  // A new number at every activation: a collider switched off and on again forms new pairs, so
  // enters are reported anew.
  c.serial_ = nextSerial_++;
  live_.push_back(&c);
  Attach(c);
  structureChanged_ = true;
}

void Physics::Leave(Collider& c) {
  if (b2_->IsLocked()) throw std::logic_error("a collider was switched off during the physics step");
  // Detach must run while serial_ is still set. Destroying the fixtures raises EndContact, which
  // finds the pair's count in touching_ by the two serials.
  Detach(c);
  live_.erase(std::remove(live_.begin(), live_.end(), &c), live_.end());
  // Its pairs end now; both sides hear of it inside this call.
  // A side that has not heard the pair's enter yet (its delivery is under way) hears no exit.
  if (exitDepth_ == exitLists_.size()) {
    exitLists_.push_back(std::make_unique<std::vector<Event>>());
    exitLists_.back()->reserve(kExitRoom);
  }
  std::vector<Event>& exits = *exitLists_[exitDepth_];
  exits.clear();
  for (const Pair& p : pairs_)
    if (p.a == &c || p.b == &c)
      if (int sides = SidesThatHeardEnter(p)) exits.push_back(Event{EventKind::Exit, p.a, p.b, -1, sides});
  // Comes after the exits are collected, because SidesThatHeardEnter looks for this collider in
  // the pending events and this call blanks it there. The exit list itself is not pending yet and
  // keeps its pointers.
  DropFromPending(c);
  // The pairs are gone before any handler runs, so a handler that switches off the other collider
  // does not report the same exit again.
  DropPairsOf(c);
  if (exits.empty()) return;
  ++exitDepth_;  // an exit handler may switch off another collider: its list is the next one
  // Lowers the depth even when a handler throws, so the list can be used again.
  struct Pop {
    size_t& depth;
    ~Pop() { --depth; }
  } pop{exitDepth_};
  Deliver(exits);
}

void Physics::DropPairsOf(Collider& c) {
  pairs_.erase(
      std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == &c || p.b == &c; }),
      pairs_.end());
  c.serial_ = 0;
  c.physics_ = nullptr;
  structureChanged_ = true;
}

void Physics::Forget(Collider& c) {
  // Destruction without handlers: drop every trace of the collider, tell nobody.
  DropFromPending(c);
  if (!b2_->IsLocked()) Detach(c);
  live_.erase(std::remove(live_.begin(), live_.end(), &c), live_.end());
  DropPairsOf(c);
}

void Physics::Attach(Collider& c) {
  Rigidbody2D* rb = c.gameObject().GetComponentInParent<Rigidbody2D>();
  if (rb) {
    // The order matters: the Box2D body must exist before SyncBody places it, and it must be
    // placed before BuildFixtures converts the world shape into its frame.
    rb->EnsureBody();
    SyncBody(*rb);
    c.attached_ = rb;
    c.body_ = rb->body_;
  } else {
    const Transform& t = c.transform();
    Vec3 p = t.position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {p.x, p.y};
    def.angle = t.rotation() * Mathf::Deg2Rad;
    c.ownBody_ = b2_->CreateBody(&def);
    c.ownSynced_ = t.version();
    c.attached_ = nullptr;
    c.body_ = c.ownBody_;
  }
  RecordChain(c);
  c.attachGeneration_ = attachGeneration_;
  BuildFixtures(c);
  // Creating fixtures with density makes Box2D recompute the body's mass data, so ApplyMass has to
  // come after them.
  if (rb) rb->ApplyMass();
}

void Physics::Detach(Collider& c) {
  // Needs body_ and the fixtures, so it precedes the destruction of the own body and the clearing
  // of the pointers below.
  DestroyFixtures(c);
  if (c.ownBody_) b2_->DestroyBody(c.ownBody_);
  Rigidbody2D* rb = c.attached_;
  c.ownBody_ = nullptr;
  c.body_ = nullptr;
  c.attached_ = nullptr;
  if (rb && rb->body_) rb->ApplyMass();
}

// Finds the pair's count, or inserts it at 0 where the sort order wants it, so that EndContact can
// search the list by halves. The reference holds only until touching_ next changes.
int& Physics::Touching(std::pair<uint64_t, uint64_t> key) {
  auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                             [](const auto& e, const auto& k) { return e.first < k; });
  if (it == touching_.end() || it->first != key) it = touching_.insert(it, {key, 0});
  return it->second;
}

void Physics::RecordChain(Collider& c) {
  c.chain_.clear();
  for (const GameObject* o = &c.gameObject(); o; o = o->parent()) c.chain_.push_back(o);
}

bool Physics::ChainChanged(const Collider& c) const {
  size_t i = 0;
  for (const GameObject* o = &c.gameObject(); o; o = o->parent(), ++i)
    if (i >= c.chain_.size() || c.chain_[i] != o) return true;
  // Catches a chain that became shorter: three objects recorded and two now ends with i = 2, not
  // 3.
  return i != c.chain_.size();
}

uint64_t Physics::RelativeVersion(const Collider& c) const {
  // Versions add up along the hierarchy, so the difference counts the changes of the objects
  // between the collider and its body: exactly what moves the shape on the body.
  if (!c.attached_) return 0;
  // With the body at version 7 and the collider at 9 the result is 2. Moving the body's object
  // makes them 8 and 10, still 2, so the fixtures are left as they are.
  return c.transform().version() - c.attached_->transform().version();
}

void Physics::BuildFixtures(Collider& c) {
  std::array<Piece, 3> pieces;
  int n = Pieces(c.ComputeShape(), c.body_->GetTransform(), pieces);
  for (int i = 0; i < n; ++i) {
    // Both shapes may live on the stack because CreateFixture makes a copy of the one it is given.
    b2CircleShape circle;
    b2PolygonShape poly;
    b2Shape* shape = pieces[i].circle ? static_cast<b2Shape*>(&circle) : static_cast<b2Shape*>(&poly);
    SetPiece(shape, pieces[i]);
    b2FixtureDef def;
    def.shape = shape;
    def.density = c.isTrigger_ ? 0.f : 1.f;  // triggers add no mass
    def.friction = c.friction_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixtures_[i] = c.body_->CreateFixture(&def);
  }
  c.fixtureCount_ = n;
  // From here on, the record of what the fixtures were built from. UpdateShapes and UpdateFilter
  // compare against it and do nothing while it still matches.
  c.builtParams_ = c.paramsVersion_;
  c.builtRelVersion_ = RelativeVersion(c);
  c.builtScale_ = c.transform().lossyScale();
  c.filterLayer_ = c.gameObject().layer;
  c.filterTrigger_ = c.isTrigger_;
  c.filterGeneration_ = matrixGeneration_;
}

void Physics::WakeTouching(Collider& c) {
  // Box2D leaves a sleeping body resting on a shape that goes or stops colliding: wake it.
  if (!c.body_) return;
  c.body_->SetAwake(true);
  // The body's contact list also covers its other colliders, so a neighbour is woken only when one
  // of this collider's fixtures is in the contact.
  for (b2ContactEdge* e = c.body_->GetContactList(); e; e = e->next)
    for (int i = 0; i < c.fixtureCount_; ++i)
      if (e->contact->GetFixtureA() == c.fixtures_[i] || e->contact->GetFixtureB() == c.fixtures_[i])
        e->other->SetAwake(true);
}

void Physics::DestroyFixtures(Collider& c) {
  // Must come before the fixtures go: destroying them removes the contacts through which the
  // neighbours are found.
  if (c.fixtureCount_ > 0) WakeTouching(c);
  for (int i = 0; i < c.fixtureCount_; ++i) c.body_->DestroyFixture(c.fixtures_[i]);
  c.fixtureCount_ = 0;
  c.fixtures_ = {};
}

bool Physics::UpdateShapes(Collider& c) {
  uint64_t rel = RelativeVersion(c);
  Vec3 scale = c.transform().lossyScale();
  // Parameters, place relative to the body and scale together decide the pieces. A body that
  // merely moves changes none of them and returns here.
  if (c.builtParams_ == c.paramsVersion_ && c.builtRelVersion_ == rel && c.builtScale_ == scale) return false;
  std::array<Piece, 3> pieces;
  int n = Pieces(c.ComputeShape(), c.body_->GetTransform(), pieces);
  // A changed trigger flag forces a rebuild, since density, sensor flag and filterTrigger_ are set
  // in BuildFixtures. A capsule shrunk to a circle drops from three pieces to one and is rebuilt
  // too, while a resized box is reshaped.
  bool same = n == c.fixtureCount_ && c.filterTrigger_ == c.isTrigger_;
  for (int i = 0; same && i < n; ++i)
    same = pieces[i].circle == (c.fixtures_[i]->GetType() == b2Shape::e_circle);
  if (!same) {
    // Another make-up of pieces: rebuild (solid contacts of this collider start again).
    DestroyFixtures(c);
    BuildFixtures(c);
    return true;
  }
  // Same pieces: reshape in place so that Box2D keeps its contacts.
  for (int i = 0; i < n; ++i) SetPiece(c.fixtures_[i]->GetShape(), pieces[i]);
  c.builtParams_ = c.paramsVersion_;
  c.builtRelVersion_ = rel;
  c.builtScale_ = scale;
  return true;
}

void Physics::UpdateFilter(Collider& c) {
  if (c.filterLayer_ == c.gameObject().layer && c.filterGeneration_ == matrixGeneration_) return;
  c.filterLayer_ = c.gameObject().layer;
  c.filterGeneration_ = matrixGeneration_;
  WakeTouching(c);
  // Refilter makes Box2D put the contacts to Filter::ShouldCollide again, which reads
  // filterLayer_; that is why the copy is updated above first.
  for (int i = 0; i < c.fixtureCount_; ++i) c.fixtures_[i]->Refilter();
}

// ---------------- synchronisation ----------------

void Physics::Sync() {
  // Switched-off bodies too: the shapes of their colliders are built on their pose. Bodies on
  // hidden objects carry no live collider, and are placed again when their object is shown.
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_ && rb->gameObject().activeInHierarchy()) SyncBody(*rb);
  refresh_.clear();
  // Without a re-parenting anywhere, no collider's chain of ancestors can have changed.
  const bool reparented = GameObject::reparentings() != syncedReparentings_;
  syncedReparentings_ = GameObject::reparentings();
  for (Collider* c : live_) {
    // Two reasons to look for the body again: a rigid body was added or removed somewhere, or this
    // collider's own line of ancestors changed.
    if (c->attachGeneration_ != attachGeneration_ || (reparented && ChainChanged(*c))) {
      Rigidbody2D* rb = c->gameObject().GetComponentInParent<Rigidbody2D>();
      // Another body is nearest now. Attach records the chain, the generation and the fixtures
      // afresh, so the rest of the loop has nothing left to do.
      if (rb != c->attached_) {
        Detach(*c);
        Attach(*c);
        continue;
      }
      RecordChain(*c);
      c->attachGeneration_ = attachGeneration_;
      c->shapeSynced_ = ~0ull;  // a new chain's versions say nothing of the old one's
    }
    const Transform& t = c->transform();
    const uint64_t v = t.version();
    // The static body follows its object before UpdateShapes runs, because shapes are expressed in
    // the body's frame. RelativeVersion is 0 for such a collider, so a plain move does not rebuild
    // its shape.
    if (c->ownBody_ && v != c->ownSynced_) {
      Vec3 p = t.position();
      c->ownBody_->SetTransform({p.x, p.y}, t.rotation() * Mathf::Deg2Rad);
      c->ownSynced_ = v;
    }
    // The version sums the changes of the object and its ancestors: while it stands still, neither
    // the collider's place on its body nor its scale can have changed.
    if (v != c->shapeSynced_ || c->builtParams_ != c->paramsVersion_) {
      if (UpdateShapes(*c)) refresh_.push_back(c->body_);
      c->shapeSynced_ = v;
    }
    UpdateFilter(*c);
  }
  for (b2Body* b : refresh_) {
    // Reshaped fixtures: move their broad-phase boxes, and let the mass follow the new shapes.
    b->SetTransform(b->GetPosition(), b->GetAngle());
    if (Rigidbody2D* rb = RigidbodyOf(b)) rb->ApplyMass();
  }
  syncedFrame_ = world_.time().frameCount;
  structureChanged_ = false;
}

void Physics::SyncForQuery() {
  // The first query of a frame synchronises and later ones reuse the result unless something was
  // flagged. Transform versions are not examined here; SyncTransforms forces the full pass.
  if (structureChanged_ || syncedFrame_ != world_.time().frameCount) Sync();
}

void Physics::SyncTransforms() { Current().Sync(); }

// ---------------- the step ----------------

void Physics::HoldFrozenAxes(bool after) {
  for (Rigidbody2D* rb : bodies_) {
    if (!(rb->constraints_ & kFreezePosition) || !rb->body_ || !rb->body_->IsEnabled()) continue;
    b2Body* b = rb->body_;
    if (b->GetType() == b2_staticBody) continue;
    b2Vec2 v = b->GetLinearVelocity();
    if (rb->constraints_ & kFreezePositionX) v.x = 0;
    if (rb->constraints_ & kFreezePositionY) v.y = 0;
    if (!after) {
      rb->frozenPosition_ = V2(b->GetPosition());
    } else {
      b2Vec2 p = b->GetPosition();
      if (rb->constraints_ & kFreezePositionX) p.x = rb->frozenPosition_.x;
      if (rb->constraints_ & kFreezePositionY) p.y = rb->frozenPosition_.y;
      // SetTransform also updates the broad phase, so it is called only when the solver really
      // shifted the body.
      if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
    }
    if (v != b->GetLinearVelocity()) b->SetLinearVelocity(v);
  }
}

void Physics::WriteBack() {
  // Deepest bodies first: a parent written after its child carries the child along, so a body
  // under a moving parent follows the parent's motion at the next synchronisation.
  writeOrder_.clear();
  for (Rigidbody2D* rb : bodies_)
    if (rb->body_ && rb->body_->IsEnabled() && rb->body_->GetType() != b2_staticBody)
      writeOrder_.push_back(rb);
  depths_.clear();
  for (size_t i = 0; i < writeOrder_.size(); ++i)
    depths_.emplace_back(-Depth(writeOrder_[i]->gameObject()), i);
  // Depths are stored negated, so ascending order puts the deepest first: -2 comes before 0. Equal
  // depths fall back to the index, which keeps the order of bodies_.
  std::sort(depths_.begin(), depths_.end());
  for (const auto& [depth, index] : depths_) {
    Rigidbody2D* rb = writeOrder_[index];
    b2Body* b = rb->body_;
    Vec2 p = V2(b->GetPosition());
    float angle = b->GetAngle();
    // A body that did not move leaves its transform alone, so no version rises and the next
    // synchronisation has nothing to do for it.
    if (p == rb->syncedPosition_ && angle == rb->syncedAngle_) continue;
    Transform& t = rb->transform();
    // The simulation is flat, so z is carried over from the transform.
    t.SetPosition({p.x, p.y, t.position().z});
    // An unchanged angle is not written, which spares the stored degrees a lossy trip through
    // radians.
    if (angle != rb->syncedAngle_) t.SetRotation(angle * Mathf::Rad2Deg);
    // Read after the writes, so SyncBody takes the body as up to date unless something moves the
    // object again.
    rb->syncedVersion_ = t.version();
    rb->syncedPosition_ = p;
    rb->syncedAngle_ = angle;
  }
}

void Physics::FindTriggerPairs() {
  // Sort and sweep along x over the tight boxes of every simulated fixture: the world is a wide
  // strip, so few boxes share an x range. Each candidate pair with a trigger is then tested exactly.
  boxes_.clear();
  for (Collider* c : live_) {
    if (!c->body_ || !c->body_->IsEnabled()) continue;
    const b2Transform& xf = c->body_->GetTransform();
    for (int i = 0; i < c->fixtureCount_; ++i) {
      b2AABB box;
      const b2Shape* shape = c->fixtures_[i]->GetShape();
      shape->ComputeAABB(&box, xf, 0);
      boxes_.push_back(SweepBox{box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y, c,
                                c->fixtures_[i], IsAxisAlignedBox(shape, xf)});
    }
  }
  std::sort(boxes_.begin(), boxes_.end(),
            [](const SweepBox& x, const SweepBox& y) { return x.minX < y.minX; });
  found_.clear();
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const SweepBox& p = boxes_[i];
    // Boxes are sorted by minX, so the first one starting beyond p.maxX ends the search. If p
    // spans 0 to 2, a box starting at 1.5 is examined and one at 2.5 stops the loop.
    for (size_t j = i + 1; j < boxes_.size() && boxes_[j].minX <= p.maxX; ++j) {
      const SweepBox& q = boxes_[j];
      // Two solid colliders are left to Box2D, whose contacts arrive through the Listener.
      if (!p.collider->isTrigger_ && !q.collider->isTrigger_) continue;
      if (p.maxY < q.minY || q.maxY < p.minY) continue;
      // Colliders riding on one body do not trigger each other, nor does a capsule meet its own
      // pieces.
      if (p.collider == q.collider || p.collider->body_ == q.collider->body_) continue;
      if (!LayersInteract(p.collider->gameObject().layer, q.collider->gameObject().layer)) continue;
      // Two upright boxes overlap exactly when their boxes do.
      if (!(p.upright && q.upright) &&
          !ShapesOverlap(p.fixture->GetShape(), p.collider->body_->GetTransform(), q.fixture->GetShape(),
                         q.collider->body_->GetTransform()))
        continue;
      // The lower serial goes first, so a pair looks the same in every step whichever box comes
      // first in the sweep.
      if (p.collider->serial_ < q.collider->serial_) {
        found_.push_back(Pair{p.collider->serial_, q.collider->serial_, p.collider, q.collider});
      } else {
        found_.push_back(Pair{q.collider->serial_, p.collider->serial_, q.collider, p.collider});
      }
    }
  }
  std::sort(found_.begin(), found_.end());
  // A capsule can add the same pair once for each of its pieces; sorting puts the copies together
  // and one remains.
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());

  events_.clear();
  // Pairs that ended since the last step (both colliders still in the world: leaving ones were
  // told at once), then pairs that began, then every pair that lasts.
  size_t i = 0, j = 0;
  // Walks both sorted lists side by side. With A and B held before and B and C found now, A gives
  // an exit, B advances both sides and C is passed over for the next loop.
  while (i < pairs_.size() || j < found_.size()) {
    if (j == found_.size() || (i < pairs_.size() && pairs_[i] < found_[j])) {
      events_.push_back(Event{EventKind::Exit, pairs_[i].a, pairs_[i].b});
      ++i;
    } else if (i == pairs_.size() || found_[j] < pairs_[i]) {
      ++j;
    } else {
      ++i;
      ++j;
    }
  }
  // Enters take a second pass so that every exit precedes them in events_.
  for (i = 0, j = 0; j < found_.size(); ++j) {
    while (i < pairs_.size() && pairs_[i] < found_[j]) ++i;
    if (i == pairs_.size() || !(pairs_[i] == found_[j]))
      events_.push_back(Event{EventKind::Enter, found_[j].a, found_[j].b});
  }
  // A pair that has just begun gets its stay in the same step, right behind the enters.
  for (const Pair& p : found_) events_.push_back(Event{EventKind::Stay, p.a, p.b});
  // Happens before delivery, so a collider switched off by a handler finds its current pairs in
  // pairs_. Swapping also keeps the storage of both vectors for the next step.
  pairs_.swap(found_);
}

void Physics::PhysicsStep(float dt) {
  // A nested step would overwrite events_ and contacts_ while the outer one is still delivering
  // from them.
  if (stepping_) throw std::logic_error("a physics step was started from a contact handler");
  stepping_ = true;
  Sync();
  HoldFrozenAxes(false);
  // Cleared here and not after delivery, because collision events refer to contacts_ by index
  // until the last handler has run.
  contacts_.clear();
  collisions_.clear();
  b2_->Step(dt, kVelocityIterations, kPositionIterations);
  HoldFrozenAxes(true);
  WriteBack();
  FindTriggerPairs();
  // Collisions join at the end, so trigger exits, enters and stays are all told before them.
  events_.insert(events_.end(), collisions_.begin(), collisions_.end());
  try {
    Deliver(events_);
  } catch (...) {
    // Without this, one throwing handler would make every later step fail the check at the top.
    stepping_ = false;
    throw;
  }
  stepping_ = false;
}

// ---------------- delivery ----------------

void Physics::DropFromPending(const Collider& c) {
  // pending_ holds one entry for each Deliver under way, outer ones included. Events are blanked
  // rather than erased because those loops go by index; DeliverSide skips an event with an empty
  // side.
  for (const Pending& p : pending_)
    for (Event& e : *p.events) {
      if (e.a == &c) e.a = nullptr;
      if (e.b == &c) e.b = nullptr;
    }
}

// Tells which sides are due an exit, as bits: 1 for a, 2 for b, 3 for both. Events before the
// current one are finished, so the search starts at the current one; finding no enter there means
// both sides have heard it.
int Physics::SidesThatHeardEnter(const Pair& pair) const {
  for (const Pending& p : pending_)
    for (size_t i = *p.current; i < p.events->size(); ++i) {
      const Event& e = (*p.events)[i];
      if (e.kind != EventKind::Enter || e.a != pair.a || e.b != pair.b) continue;
      if (i > *p.current) return 0;  // not begun for anyone
      return *p.sideA ? 1 : 3;       // being told to a: b has not heard it
    }
  return 3;
}

void Physics::Deliver(std::vector<Event>& events) {
  size_t i = 0;
  bool sideA = true;
  // Index and side are registered by address, so SidesThatHeardEnter sees how far this loop has
  // come at the moment a handler calls Leave.
  pending_.push_back(Pending{&events, &i, &sideA});
  struct Pop {
    std::vector<Pending>& p;
    ~Pop() { p.pop_back(); }
  } pop{pending_};
  for (; i < events.size(); ++i) {
    sideA = true;
    // Bit 1 stands for side a and bit 2 for side b, the values SidesThatHeardEnter returns.
    if (events[i].sides & 1) DeliverSide(events, i, true);
    sideA = false;
    if (events[i].sides & 2) DeliverSide(events, i, false);
  }
}

namespace {
// By event kind: the handler it calls.
constexpr uint32_t kHandlerOf[] = {kHandlesTriggerExit, kHandlesTriggerEnter, kHandlesTriggerStay,
                                   kHandlesCollisionEnter};
}  // namespace

void Physics::DeliverSide(std::vector<Event>& events, size_t index, bool sideA) {
  for (int round = 0; round < 2; ++round) {
    // Round 0: the collider's own object; round 1: the object carrying its rigid body.
    Collider* self = sideA ? events[index].a : events[index].b;
    // A side emptied by DropFromPending means one collider has left, so nobody is told any more.
    if (!self || !(sideA ? events[index].b : events[index].a)) return;
    GameObject* obj = &self->gameObject();
    // The collider's own object cannot go without the collider leaving, which clears the event;
    // the body's object is watched as well.
    Ref<GameObject> alive;
    if (round == 1) {
      Rigidbody2D* rb = self->attached_;
      // A body on the collider's own object was served in round 0; going on would call its
      // handlers twice.
      if (!rb || &rb->gameObject() == obj) return;
      obj = &rb->gameObject();
      alive = obj;
    }
    // The component count is read again at every turn, since a handler may change the list.
    for (size_t k = 0; k < obj->components().size(); ++k) {
      // The event is read again for each component: the previous handler may have taken one of the
      // colliders out, which blanks its side.
      const Event& e = events[index];
      Collider* me = sideA ? e.a : e.b;
      Collider* other = sideA ? e.b : e.a;
      if (!me || !other || (round == 1 && !alive)) return;
      // An object being hidden or destroyed hears nothing more, whatever its components' order.
      if (!obj->activeInHierarchy()) break;
      Behaviour* b = obj->components()[k].get();
      if (!b->isActiveAndEnabled() || !b->Handles(kHandlerOf[static_cast<int>(e.kind)])) continue;
      switch (e.kind) {
        case EventKind::Exit:
          b->OnTriggerExit(*other);
          break;
        case EventKind::Enter:
          b->OnTriggerEnter(*other);
          break;
        case EventKind::Stay:
          b->OnTriggerStay(*other);
          break;
        case EventKind::Collision: {
          const ContactInfo& info = contacts_[e.contact];
          Collision col;
          col.collider = other;
          col.otherCollider = me;
          col.rigidbody = other->attached_;
          col.points = info.points;
          col.pointCount = info.pointCount;
          // The stored normal points from a to b, while a handler expects it to point from the
          // other collider toward itself, so side a gets it reversed.
          col.normal = sideA ? -info.normal : info.normal;
          // With a moving at (3, 0) and b at (-1, 0), side a reads (4, 0) and side b reads (-4,
          // 0).
          col.relativeVelocity = sideA ? info.velocityA - info.velocityB : info.velocityB - info.velocityA;
          b->OnCollisionEnter(col);
          break;
        }
      }
    }
  }
}

// ---------------- queries ----------------

namespace {

class PointQuery : public b2QueryCallback {
 public:
  b2Vec2 point;
  std::vector<b2Fixture*>* out;
  bool ReportFixture(b2Fixture* f) override {
    // The broad phase reports fixtures by their enlarged boxes, so the point is tested against the
    // real shape.
    if (f->TestPoint(point)) out->push_back(f);
    return true;
  }
};

class RayQuery : public b2RayCastCallback {
 public:
  std::vector<RaycastHit2D>* out;
  int mask;
  bool all;
  float length;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider* c = ColliderOf(f);
    // Returning -1 tells Box2D to pass over this fixture and continue the ray unchanged.
    if (!c || !LayerInMask(c->gameObject().layer, mask)) return -1;
    // The fraction runs along the whole segment: 0.25 of a length of 8 is a distance of 2.
    out->push_back(RaycastHit2D{c, V2(point), V2(normal), fraction * length, fraction});
    // Returning 1 keeps the full ray for further hits; returning the fraction shortens it, so only
    // nearer shapes are reported from then on.
    return all ? 1.f : fraction;
  }
};

class CircleQuery : public b2QueryCallback {
 public:
  b2CircleShape circle;
  std::vector<Collider*>* out;
  bool ReportFixture(b2Fixture* f) override {
    Collider* c = ColliderOf(f);
    // The circle's centre is already in world space, hence the identity transform on its side.
    if (c && b2TestOverlap(&circle, 0, f->GetShape(), 0, b2Transform(b2Vec2(0, 0), b2Rot(0)),
                           f->GetBody()->GetTransform()))
      out->push_back(c);
    return true;
  }
};

}  // namespace

void Physics::Cast(Vec2 start, Vec2 end, int layerMask, bool all, std::vector<RaycastHit2D>& hits) {
  SyncForQuery();
  hits.clear();
  Vec2 d = end - start;
  float len = d.Magnitude();
  Vec2 dir = len > 0 ? d / len : Vec2{};
  // Box2D's ray cast misses a shape that holds the start point: such colliders are met at 0.
  std::vector<b2Fixture*>& inside = insideScratch_;
  inside.clear();
  PointQuery pq;
  pq.point = B2(start);
  pq.out = &inside;
  b2AABB box;
  box.lowerBound = B2(start) - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = B2(start) + b2Vec2(1e-4f, 1e-4f);
  b2_->QueryAABB(&pq, box);
  for (b2Fixture* f : inside) {
    Collider* c = ColliderOf(f);
    // A collider around the start counts as hit at once: distance 0, with a normal facing back
    // along the cast. For a cast without length that normal is zero.
    if (c && InMask(c->gameObject().layer, layerMask)) hits.push_back(RaycastHit2D{c, start, -dir, 0, 0});
  }
  // A single-hit cast that starts inside a collider needs no ray, as nothing can be nearer than 0.
  // The length check keeps a zero-length ray away from Box2D, which does not accept one.
  if (len > 1e-6f && (all || hits.empty())) {
    RayQuery rq;
    rq.out = &hits;
    rq.mask = layerMask;
    rq.all = all;
    rq.length = len;
    b2_->RayCast(&rq, B2(start), B2(end));
  }
  // One hit per collider, its nearest; then nearest first (ties in activation order).
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    return x.collider->serial_ != y.collider->serial_ ? x.collider->serial_ < y.collider->serial_
                                                      : x.fraction < y.fraction;
  });
  // unique removes only neighbours, hence the sort by serial first. A capsule struck in several
  // pieces keeps its first entry, the one with the smallest fraction.
  hits.erase(
      std::unique(hits.begin(), hits.end(),
                  [](const RaycastHit2D& x, const RaycastHit2D& y) { return x.collider == y.collider; }),
      hits.end());
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    return x.fraction != y.fraction ? x.fraction < y.fraction : x.collider->serial_ < y.collider->serial_;
  });
  // Box2D reports shapes in no fixed order, so a farther hit may have been recorded before a
  // nearer one shortened the ray; the nearest now stands first.
  if (!all && hits.size() > 1) hits.resize(1);
}

void Physics::Overlap(Vec2 point, float radius, int layerMask, bool all, std::vector<Collider*>& found) {
  SyncForQuery();
  found.clear();
  CircleQuery q;
  q.circle.m_p = B2(point);
  // A negative radius counts as 0, which turns the query into a test of the point.
  q.circle.m_radius = std::max(radius, 0.f);
  q.out = &found;
  b2AABB box;
  box.lowerBound = B2(point) - b2Vec2(q.circle.m_radius, q.circle.m_radius);
  box.upperBound = B2(point) + b2Vec2(q.circle.m_radius, q.circle.m_radius);
  b2_->QueryAABB(&q, box);
  found.erase(std::remove_if(found.begin(), found.end(),
                             [&](Collider* c) { return !InMask(c->gameObject().layer, layerMask); }),
              found.end());
  // Results come in activation order, not by distance. OverlapCircle therefore returns the
  // matching collider that was switched on earliest. The sort also brings the pieces of one
  // capsule together for unique.
  std::sort(found.begin(), found.end(), [](Collider* x, Collider* y) { return x->serial_ < y->serial_; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  if (!all && found.size() > 1) found.resize(1);
}

RaycastHit2D Physics::Linecast(Vec2 start, Vec2 end, int layerMask) {
  Physics& p = Current();
  p.Cast(start, end, layerMask, false, p.hitScratch_);
  // hitScratch_ is reused by later casts, so the hit is handed out as a copy.
  return p.hitScratch_.empty() ? RaycastHit2D{} : p.hitScratch_[0];
}

std::vector<RaycastHit2D> Physics::LinecastAll(Vec2 start, Vec2 end, int layerMask) {
  std::vector<RaycastHit2D> hits;
  Current().Cast(start, end, layerMask, true, hits);
  return hits;
}

void Physics::LinecastAll(Vec2 start, Vec2 end, int layerMask, std::vector<RaycastHit2D>& out) {
  // Cast clears `out` before filling it, so a caller can pass one vector repeatedly and keep its
  // storage.
  Current().Cast(start, end, layerMask, true, out);
}

static Vec2 RayEnd(Vec2 origin, Vec2 direction, float distance) {
  float len = direction.Magnitude();
  // Written as !(distance > 0) so that NaN is caught too. The cast then has no length and meets
  // only colliders that hold the origin.
  if (len <= 0 || !(distance > 0)) return origin;
  // Dividing by len lets callers pass a direction of any length: (3, 4) with distance 10 gives a
  // factor of 2 and an end at (6, 8). The cap turns an infinite distance into a finite segment.
  return origin + direction * (std::min(distance, kMaxCastLength) / len);
}

RaycastHit2D Physics::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return Linecast(origin, RayEnd(origin, direction, distance), layerMask);
}

std::vector<RaycastHit2D> Physics::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  return LinecastAll(origin, RayEnd(origin, direction, distance), layerMask);
}

Collider* Physics::OverlapCircle(Vec2 point, float radius, int layerMask) {
  Physics& p = Current();
  p.Overlap(point, radius, layerMask, false, p.colliderScratch_);
  return p.colliderScratch_.empty() ? nullptr : p.colliderScratch_[0];
}

std::vector<Collider*> Physics::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
  std::vector<Collider*> found;
  Current().Overlap(point, radius, layerMask, true, found);
  return found;
}

void Physics::OverlapCircleAll(Vec2 point, float radius, int layerMask, std::vector<Collider*>& out) {
  Current().Overlap(point, radius, layerMask, true, out);
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Transform* RaycastHit2D::transform() const {
  if (!collider) return nullptr;
  // A hit on a collider of a child object leads to the object carrying the rigid body; only a
  // collider without one gives its own transform.
  if (Rigidbody2D* rb = collider->attachedRigidbody()) return &rb->transform();
  return &collider->transform();
}

}  // namespace engine
