#pragma once
// The conventions every map-3 enemy (Enemy_e1 .. Enemy_e11) follows, written once. Each type is one
// component deriving from EnemyMap3 that keeps its own names and differences; this base holds the
// fields they share and the small operations they repeat.
//
// - Skeleton: the enemy drives its skeleton `allAnim` itself (no animator, body relay or mover).
//   Track 0 carries the body clip, track 1 the hit flinch. Clip references are std::string fields
//   set by the template to the name of an animation of the enemy's skeleton data; the enemy asks
//   which clip plays by comparing the name on track 0 with a reference (IsClip), so a reference must
//   carry its animation's own name. The hit clip is played by its name (`hitClip`, "Hit"). A
//   finished one-shot clip stays the name on its track and holds its last pose. ClipNames() lists
//   every clip a type plays, for the validator of the skeleton data.
// - Facing: the skeleton's horizontal flip. The art faces left; flipped, the enemy faces right. The
//   transform is never mirrored, so hit boxes and points are authored symmetric about the root.
// - Sensing: line casts from the enemy's position raised by 2 units, on the layer "Player" only. The
//   sight line (SightLine) goes to the hero's position raised by 2 and feeds `checkRun`; the reach
//   lines (ReachLines) go to the markers `endLeft` and `endRight` and feed `stopLeft` and
//   `stopRight`. A cast that starts inside the hero's collider meets the hero. A hero off that
//   layer (or with its body collider off, as when dead) is never met.
// - Moving: the enemy translates its transform by frame time x speed; at time scale 0 the frame time
//   is 0, and per-frame fixed steps test Frozen(), so nothing moves while the game is frozen.
// - Attacks: timed sequences. A loop that "starts a fresh run of itself" is written as one sequence
//   looping with a wait in each pass, never a nested start: it lives until Die stops the enemy's
//   sequences or the object is hidden, and enabling starts it again.
// - Hits: the hero's hit boxes (tag "BoxPlayerAttack") meet the hurt box on the enemy's root (layer
//   "Enemy", with ReciveAttack); the damage goes through HeathEnemy. The enemy's own trigger handler
//   only reacts: HitEne (the whole "Hit" clip on track 0 while moving, else the flinch of
//   MixAnimEnemy over idle) and CheckHit (a one-frame push away from the hero).
// - Death: only Die comes through the dispatcher. A type's Die frees its spawn slot with FreeSlot
//   (a summoned appearance took none and frees none), switches its boxes off, stops its sequences,
//   plays a die clip on track 0 and starts DieEnemy, which returns the object to the pool.
// - Statistics: SetData reads the type's campaign table, the survival table (with the speed of row
//   0 of the campaign table) or nothing in PvP (StatsFor).
// - Per life: a pooled enemy starts every life as its first. Enabling re-arms it (flags, loops, the
//   mesh delay), disabling resets what the type resets; each type's header lists its own resets.
// - Mesh delay: the skeleton's renderer `meshEne` is off from each disabling until 0.2 s after the
//   next enabling (DellayTrueMesh).
// - Map-3 enemies play no sounds.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/render/Renderer.h"
#include "game/data/EnemyData.h"
#include "game/enemies/common/EnemyScript.h"

namespace game {

class DieEnemy;
class HeathEnemy;
class TriggerAttackEnemy;

class EnemyMap3 : public EnemyScript {
 public:
  /// The hero is within the left / right reach: the reach line to `endLeft` / `endRight` meets it.
  bool stopLeft = false;
  bool stopRight = false;
  /// The sight line to the hero meets it; walking needs it.
  bool checkRun = false;
  /// Dead (or gone): the per-frame step does nothing.
  bool checkDie = false;
  /// A strike or the reach reaction is under way; blocks the sight line and walking.
  bool finishAnim = false;
  /// Walking speed in units per second.
  float speedMove = 0;
  /// The reach markers: how far the strike reaches on each side.
  engine::Ref<engine::GameObject> endLeft, endRight;
  engine::Ref<engine::SkeletonAnimation> allAnim;
  engine::Ref<engine::Renderer> meshEne;
  engine::Ref<HeathEnemy> heathEnemy;
  engine::Ref<DieEnemy> dieEnemy;
  /// The solid box that keeps the hero from walking through the enemy.
  engine::Ref<engine::GameObject> obj_Box_LockPlayer;
  /// The clip played by name when a hit stops the enemy; its skeleton data must have it.
  std::string hitClip = "Hit";

  /// Every clip name the type plays (its references and the clips it plays by name).
  virtual std::vector<std::string> ClipNames() const = 0;
  /// The standing clip (the reference `idle`).
  virtual const std::string& IdleClip() const = 0;

  /// The flinch on track 1 over a standing enemy: `_name` looping at attachment threshold 0.8 with
  /// no mix, then an empty clip queued with mix `timeMix` after `timeDellay`, at threshold 1. Only
  /// while idle plays on track 0.
  void MixAnimEnemy(const std::string& _name, float timeMix, float timeDellay);
  /// The one-frame push away from the hero (20 units a second), when hit.
  void CheckHit();
  /// The skeleton's renderer shows 0.2 s after enabling.
  engine::Sequence DellayTrueMesh();
  /// Leaving the field hides the skeleton's renderer until the next life shows it again.
  void OnDisable() override;
  /// The hit reaction: the whole hit clip on track 0 while `FullHitClip()` plays (then idle if
  /// alive), else the flinch over idle.
  engine::Sequence HitEne();
  /// What a blow of the hero's does to a walker: the hit reaction and the push away.
  void HitReaction();

  // The skeleton.
  /// The name of the clip on track 0, or "" when the track is empty.
  const std::string& Clip() const;
  bool IsClip(const std::string& clip) const;
  /// Plays `clip` on track 0 (or `track`), looping or once, at the entry's time scale.
  engine::TrackEntry* Play(const std::string& clip, bool loop, float timeScale = 1, int track = 0);
  /// The duration of a clip of the skeleton data, in seconds (0 for an unknown one).
  float Length(const std::string& clip) const;
  bool FacesRight() const;
  void Face(bool right);

  // Sensing and the hero.
  /// The sight line from (x, y + 2) to the hero's position raised by 2.
  bool SightLine() const;
  /// Casts both reach lines and sets `stopLeft`, then `stopRight`.
  void ReachLines();
  static engine::Vec3 HeroPosition();
  /// The main camera's x.
  static float CameraX();
  /// The game is frozen (time scale 0): per-frame fixed steps do not move.
  static bool Frozen();

  ENGINE_METHODS(EnemyMap3, EnemyScript, ENGINE_METHOD(DellayTrueMesh), ENGINE_METHOD(HitEne))

 protected:
  /// The clip during which a hit plays the whole hit clip (the run for most types).
  virtual const std::string& FullHitClip() const;
  /// After the mesh delay has shown the renderer.
  virtual void OnMeshShown() {}

  /// The reach reaction's turn: `finishAnim` set, facing left when `stopLeft` is set, then right
  /// when `stopRight` is (right wins when both are set).
  void TurnToReach();
  /// The shared end of a death: the blocking box off, the sensing flags cleared, dead, the enemy's
  /// sequences stopped, `clip` once on track 0, and DieEnemy started. The type frees its slot and
  /// switches its own boxes off first.
  void DieWith(const std::string& clip);
  /// Whether this appearance is a summoned one (DieEnemy's `checkSlowDie`).
  bool Summoned() const;
  /// The spawn slot goes back to the wave director, unless this appearance was summoned.
  void FreeSlot();
  /// Shows or hides a hit box's object (switching it on arms it).
  static void SetBox(const engine::Ref<TriggerAttackEnemy>& box, bool on);
  /// Moves the root by dx along x.
  void MoveX(float dx);
  /// The camera x + offset, for the screen-edge tests.
  static float EdgeX(float offset) { return CameraX() + offset; }

  struct Stats {
    float hp = 0, dmg = 0, speed = 0;
  };
  /// The statistics of row `indexLevel` for the game mode: the campaign table `rows`, or the
  /// survival table with the speed of row 0 of `rows`; false in PvP or for a missing row (logged).
  bool StatsFor(const std::vector<EnemyInfo>& rows, int indexLevel, Stats& out) const;

 private:
  bool Cast(engine::Vec3 to) const;
};

}  // namespace game
