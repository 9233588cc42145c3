#pragma once
// The 2D physics of a world: a Box2D world plus the rules the game relies on.
//
// Each physics step (World::Tick runs one per fixed step, never at time scale 0):
//   1. bodies and colliders are brought up to date with the transforms (teleports, moved or
//      re-parented colliders, layer changes);
//   2. Box2D steps; bodies' positions are written back to their transforms;
//   3. our own overlap pass finds every trigger pair, whatever the body kinds;
//   4. contacts are delivered, in this order: trigger exits, trigger enters, trigger stays (every
//      step a pair lasts, the step of its enter included), solid collision enters. Within a kind
//      the order is fixed (pairs by activation order of their colliders; collisions as Box2D
//      found them), and handlers may show, hide, create or destroy objects: nothing is delivered
//      from inside Box2D.
// A trigger pair is the pair of two collider activations: switching a collider off and on, or
// hiding and showing its object, starts new pairs and new enters. When a collider leaves the world
// (switched off, hidden, destroyed) its pairs end at once and both sides get their exit inside
// that call; a pair that stops overlapping, or whose layers stop interacting, ends at the next step.
// Trigger and collision handlers are called on the live components of the collider's own object
// and of the object carrying its rigid body, if that is another object.
//
// Queries see every collider in the world (triggers too) on the layers of the mask. They use the
// positions of the last synchronisation: every step, the first query of each frame, any query
// after colliders or bodies were added, removed or switched, and SyncTransforms().
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

/// One hit of a line or ray cast.
struct RaycastHit2D {
  Collider* collider = nullptr;
  /// Where the line meets the shape (the start point for a collider that contains it).
  Vec2 point;
  /// The surface normal there (against the cast's direction for a collider containing the start).
  Vec2 normal;
  /// Distance from the start, and the same as a fraction of the cast's length.
  float distance = 0;
  float fraction = 0;

  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  /// The object carrying the hit collider's rigid body, else the collider's own object.
  Transform* transform() const;
};

class Physics : public System {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr int kLayerCount = 32;
  static constexpr float kGravity = -10.f;

  explicit Physics(World& world);
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// The physics of the running world.
  static Physics& Current();

  // ---- named layers (one table for the whole program) ----
  /// The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  /// The name of a layer, or "" for an unnamed one.
  static std::string LayerToName(int layer);
  /// Names a layer (0..31); a name can be on one layer only.
  static void SetLayerName(int layer, std::string name);
  /// The mask of the named layers; an unknown name throws std::invalid_argument.
  static int GetMask(std::initializer_list<std::string_view> names);

  // ---- collision matrix of the running world ----
  /// Whether colliders on layers a and b ignore each other (no contacts, no triggers).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // ---- queries on the running world ----
  /// The first collider on the segment (a collider containing `start` is met at distance 0).
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, int layerMask = kAllLayers);
  /// Every collider on the segment, one hit each, nearest first.
  static std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, int layerMask = kAllLayers);
  /// The same into a vector the caller keeps (no allocation once it has grown).
  static void LinecastAll(Vec2 start, Vec2 end, int layerMask, std::vector<RaycastHit2D>& out);
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITY,
                              int layerMask = kAllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                              int layerMask = kAllLayers);
  /// A collider overlapping the circle (the earliest activated), or nullptr.
  static Collider* OverlapCircle(Vec2 point, float radius, int layerMask = kAllLayers);
  /// Every collider overlapping the circle, once each, in activation order.
  static std::vector<Collider*> OverlapCircleAll(Vec2 point, float radius, int layerMask = kAllLayers);
  static void OverlapCircleAll(Vec2 point, float radius, int layerMask, std::vector<Collider*>& out);
  /// Brings bodies and colliders up to date with the transforms now.
  static void SyncTransforms();

  // ---- this world ----
  Vec2 gravity() const { return {0, kGravity}; }
  /// Colliders that are enabled on shown objects, in activation order (for drawing: worldShape()).
  const std::vector<Collider*>& colliders() const { return live_; }
  /// Trigger pairs overlapping after the last step, each counted once.
  size_t triggerPairCount() const { return pairs_.size(); }
  b2World& box2d() { return *b2_; }

  void PhysicsStep(float dt) override;

 private:
  friend class Collider;
  friend class Rigidbody2D;
  class Listener;
  class Filter;

  struct Pair {
    uint64_t sa, sb;  // activation numbers, sa < sb
    Collider* a;
    Collider* b;
    bool operator<(const Pair& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
    bool operator==(const Pair& o) const { return sa == o.sa && sb == o.sb; }
  };
  enum class EventKind { Exit, Enter, Stay, Collision };
  struct Event {
    EventKind kind;
    Collider* a;  // nullptr once that collider left the world
    Collider* b;
    int contact = -1;  // index into contacts_ for collisions
    int sides = 3;     // bit 1: side a is told, bit 2: side b
  };
  struct ContactInfo {
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 normal;  // from a toward b
    Vec2 velocityA, velocityB;
  };

  // Registration, from the components.
  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void BodyEnabled(Rigidbody2D& rb, bool enabled);
  void BodyTypeChanged(Rigidbody2D& rb);
  void Enter(Collider& c);
  void Leave(Collider& c);
  void Forget(Collider& c);

  // Synchronisation with the transforms.
  void Sync();
  void SyncForQuery();
  void SyncBody(Rigidbody2D& rb);
  void Attach(Collider& c);
  void Detach(Collider& c);
  void BuildFixtures(Collider& c);
  void DestroyFixtures(Collider& c);
  void WakeTouching(Collider& c);
  bool UpdateShapes(Collider& c);
  void UpdateFilter(Collider& c);
  bool ChainChanged(const Collider& c) const;
  static void RecordChain(Collider& c);
  uint64_t RelativeVersion(const Collider& c) const;

  // The step.
  void HoldFrozenAxes(bool after);
  void WriteBack();
  void FindTriggerPairs();
  void Deliver(std::vector<Event>& events);
  void DeliverSide(std::vector<Event>& events, size_t index, bool sideA);
  void DropFromPending(const Collider& c);
  /// Ends every pair of the collider and unbinds it from this world (no notices).
  void DropPairsOf(Collider& c);
  int SidesThatHeardEnter(const Pair& p) const;

  bool LayersInteract(int a, int b) const;
  static bool InMask(int layer, int mask);
  void Cast(Vec2 start, Vec2 end, int layerMask, bool all, std::vector<RaycastHit2D>& out);
  void Overlap(Vec2 point, float radius, int layerMask, bool all, std::vector<Collider*>& out);

  World& world_;
  std::unique_ptr<b2World> b2_;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Filter> filter_;
  std::vector<Rigidbody2D*> bodies_;  // creation order
  std::vector<Collider*> live_;       // activation order
  // Room reserved at start-up: trigger pairs, events of a step, exits of one collider leaving.
  static constexpr size_t kPairRoom = 256;
  static constexpr size_t kEventRoom = 512;
  static constexpr size_t kExitRoom = 64;
  std::vector<Pair> pairs_;           // sorted
  struct SweepBox {
    float minX, minY, maxX, maxY;
    Collider* collider;
    b2Fixture* fixture;
    bool upright;  // an axis-aligned box: the box is the shape
  };
  std::vector<SweepBox> boxes_;  // scratch of the overlap pass
  std::vector<Pair> found_;      // scratch of the overlap pass
  std::vector<Event> events_;
  std::vector<ContactInfo> contacts_;
  struct Pending {
    std::vector<Event>* events;
    const size_t* current;  // the event being delivered
    const bool* sideA;      // whether its side a is being told
  };
  std::vector<Pending> pending_;                           // event lists being delivered, innermost last
  // Solid pairs (collider serials, lower first), sorted: the number of their touching fixture pairs.
  std::vector<std::pair<std::pair<uint64_t, uint64_t>, int>> touching_;
  int& Touching(std::pair<uint64_t, uint64_t> key);
  std::vector<Event> collisions_;                          // collision enters found during the Box2D step
  std::vector<Rigidbody2D*> writeOrder_;
  std::vector<std::pair<int, size_t>> depths_;
  std::vector<b2Body*> refresh_;
  std::vector<std::unique_ptr<std::vector<Event>>> exitLists_;  // one per nesting depth of Leave
  size_t exitDepth_ = 0;
  std::vector<RaycastHit2D> hitScratch_;
  std::vector<Collider*> colliderScratch_;
  std::vector<b2Fixture*> insideScratch_;
  uint32_t ignore_[kLayerCount] = {};
  uint64_t nextSerial_ = 1;
  uint64_t attachGeneration_ = 1;  // changes when a rigid body is created or destroyed
  uint64_t matrixGeneration_ = 1;
  uint64_t syncedFrame_ = ~0ull;
  uint64_t syncedReparentings_ = ~0ull;
  bool structureChanged_ = true;
  bool stepping_ = false;
};

}  // namespace engine
