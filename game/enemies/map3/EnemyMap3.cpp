/*
 * Gives the map-3 enemies their common working parts: clip playback, casts towards the hero, small
 * moves of the root, the hit reaction, the steps of a death and the statistics lookup. Queries go
 * by the clip name on track 0, so the playing clip doubles as part of the enemy's state.
 * ReachLines leaves its results in the stop flags, and TurnToReach acts on them, so the lines must
 * be cast first.
 */
#include "game/enemies/map3/EnemyMap3.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/battle/MainCamera.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/menu/ManagerMenu.h"

namespace game {

namespace {
// Clip and FullHitClip return references, so their empty answer has to be an object that outlives
// the call.
const std::string kNone;
}  // namespace

// ---- skeleton ----

const std::string& EnemyMap3::Clip() const {
  if (!allAnim) return kNone;
  engine::TrackEntry* e = allAnim->GetCurrent(0);
  return e ? e->animationName() : kNone;
}

// An unset reference must not match: Clip() is also empty when nothing plays, and the two would
// compare equal.
bool EnemyMap3::IsClip(const std::string& clip) const { return !clip.empty() && Clip() == clip; }

engine::TrackEntry* EnemyMap3::Play(const std::string& clip, bool loop, float timeScale, int track) {
  if (!allAnim) return nullptr;
  engine::TrackEntry* e = allAnim->SetAnimation(track, clip, loop);
  e->timeScale = timeScale;
  return e;
}

float EnemyMap3::Length(const std::string& clip) const {
  if (!allAnim) return 0;
  const engine::SkeletonClip* c = allAnim->skeletonData().FindAnimation(clip);
  // An unknown clip gives 0, so a sequence timed by it goes on after a zero wait.
  return c ? c->duration : 0.f;
}

bool EnemyMap3::FacesRight() const { return allAnim && allAnim->flipX(); }

void EnemyMap3::Face(bool right) {
  if (allAnim) allAnim->SetFlipX(right);
}

void EnemyMap3::MixAnimEnemy(const std::string& _name, float timeMix, float timeDellay) {
  // With any other clip on track 0 the flinch is dropped, so a hit does not show over a strike or
  // a walk.
  if (!allAnim || !IsClip(IdleClip())) return;
  engine::TrackEntry* flinch = allAnim->SetAnimation(1, _name, true);
  flinch->attachmentThreshold = 0.8f;
  flinch->mixDuration = 0;
  // The flinch loops and would not end by itself; this queued empty clip takes it off track 1.
  engine::TrackEntry* out = allAnim->AddEmptyAnimation(1, timeMix, timeDellay);
  out->attachmentThreshold = 1;
}

const std::string& EnemyMap3::FullHitClip() const { return kNone; }

engine::Sequence EnemyMap3::HitEne() {
  if (!FullHitClip().empty() && IsClip(FullHitClip())) {
    Play(hitClip, false);
    co_await engine::WaitSeconds{Length(hitClip)};
    // An enemy that died during the wait must keep its die clip, so idle returns only for a living
    // one.
    if (!checkDie) Play(IdleClip(), true);
  } else {
    MixAnimEnemy(hitClip, 0.333f, 0);
  }
}

void EnemyMap3::CheckHit() {
  float x = transform().position().x;
  float hx = HeroPosition().x;
  // At 50 frames a second the push is 20 x 0.02 = 0.4 units. A hero at exactly the same x gives no
  // side to push to, so nothing moves.
  float step = 20 * engine::Time::deltaTime();
  if (x > hx) MoveX(step);
  else if (x < hx) MoveX(-step);
}

engine::Sequence EnemyMap3::DellayTrueMesh() {
  co_await engine::WaitSeconds{0.2f};
  if (meshEne) meshEne->SetEnabled(true);
  OnMeshShown();
}

// ---- sensing ----

bool EnemyMap3::Cast(engine::Vec3 to) const {
  static const int mask = engine::Physics::GetMask({"Player"});
  // Only the start is raised here. SightLine raises its own end, while the reach markers are used
  // at the height they were placed.
  engine::Vec3 p = transform().position();
  return static_cast<bool>(engine::Physics::Linecast({p.x, p.y + 2}, {to.x, to.y}, mask));
}

bool EnemyMap3::SightLine() const {
  engine::Vec3 h = HeroPosition();
  return Cast({h.x, h.y + 2, 0});
}

void EnemyMap3::ReachLines() {
  // A missing marker counts as out of reach on its side.
  stopLeft = endLeft && Cast(endLeft->transform().position());
  stopRight = endRight && Cast(endRight->transform().position());
}

engine::Vec3 EnemyMap3::HeroPosition() { return HeroLink::Position(); }

float EnemyMap3::CameraX() { return MainCameraX(); }

bool EnemyMap3::Frozen() { return engine::Time::timeScale() == 0; }

// ---- helpers ----

void EnemyMap3::TurnToReach() {
  // Raised at once so that the callers' `!finishAnim` test fails on the next frame; the type has
  // to clear it when its turn ends.
  finishAnim = true;
  if (stopLeft) Face(false);
  if (stopRight) Face(true);
}

void EnemyMap3::DieWith(const std::string& clip) {
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
  stopLeft = stopRight = checkRun = false;
  checkDie = true;
  // The sequences stop before the die clip starts, or a strike still waiting could later put idle
  // over it. They also never reach their own switching off of a hit box, which is why the type
  // does that first.
  StopAllSequences();
  Play(clip, false);
  if (dieEnemy) dieEnemy->SetDieEnemy();
}

bool EnemyMap3::Summoned() const { return dieEnemy && dieEnemy->checkSlowDie; }

void EnemyMap3::FreeSlot() {
  if (ManagerWave::Instance && !Summoned()) ManagerWave::Instance->controlAmountEne += 1;
}

void EnemyMap3::SetBox(const engine::Ref<TriggerAttackEnemy>& box, bool on) {
  if (box) box->gameObject().SetActive(on);
}

void EnemyMap3::MoveX(float dx) {
  if (dx == 0) return;
  engine::Vec3 p = transform().position();
  transform().SetPosition({p.x + dx, p.y, p.z});
}

// `out` is written only on success, so a caller that leaves on false keeps its old values. In
// survival, level 3 takes hp and atk from survival row 3 but the speed from campaign row 0.
bool EnemyMap3::StatsFor(const std::vector<EnemyInfo>& rows, int indexLevel, Stats& out) const {
  auto missing = [&](const char* what) {
    engine::Log::Error(TypeName() + ": no " + what + " row " + std::to_string(indexLevel) +
                       " to take the statistics from");
    return false;
  };
  if (ManagerMenu::typeMode == 0) {
    if (indexLevel < 0 || indexLevel >= static_cast<int>(rows.size())) return missing("statistics");
    const EnemyInfo& r = rows[indexLevel];
    out = {r.hp, r.dmg, r.speedMove};
    return true;
  }
  if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevel < 0 || indexLevel >= static_cast<int>(wave->survival_mod.Level.size()))
      return missing("survival");
    if (rows.empty()) return missing("statistics");
    const auto& s = wave->survival_mod.Level[indexLevel];
    out = {s.hp, s.atk, rows[0].speedMove};
    return true;
  }
  return false;  // PvP: no enemy takes part; the values stay
}

// A second hit while the hit clip plays finds neither the full-hit clip nor idle on track 0, so it
// adds only the push.
void EnemyMap3::HitReaction() {
  StartSequence(HitEne());
  CheckHit();
}

void EnemyMap3::OnDisable() {
  if (meshEne) meshEne->SetEnabled(false);
}

}  // namespace game
