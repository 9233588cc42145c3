/*
 * The clip being played is the state of the charge: start_runAt winds up, run_at moves at double
 * speed with box_gore live, and stop_runAt brakes. A charge starts from the walk-in, while
 * typeAppear is non-zero, or from the attack loop when the hero is far off, and MoveEne ends both
 * through ChargeEnd. DellayBackIdle then clears typeAppear and finishAnim, which opens the way to
 * the walking approach and the close swing.
 */
#include "game/enemies/map3/Enemy_e4.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

std::vector<std::string> Enemy_e4::ClipNames() const {
  return {idle, walk, appear, start_runAt, run_at, stop_runAt, at_normal, die, hitClip};
}

void Enemy_e4::SetData(int indexLevel) {
  static const std::vector<EnemyInfo> none;
  Stats s;
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE4.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  for (auto* box : {&boxAt_1_1, &boxAt_1_2, &boxAt_appear, &box_gore})
    if (*box) (*box)->dmg = s.dmg;
  speedMove = s.speed;
}

void Enemy_e4::OnEnable() {
  // Every life starts as the first: blocking box up, body box off until the entry, standing.
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
  if (boxEnemy) boxEnemy->SetEnabled(false);
  Play(idle, true);
  StartSequence(DellayBoxAppear());
  checkDie = false;
  finishAnim = false;
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttackNormal());
}

void Enemy_e4::AppearUp() {
  Play(appear, false);
  // Clip() is read after Play, so the wait is the length of appear and not of the clip before it.
  StartSequence(BackIdle(Length(Clip())));
}

void Enemy_e4::EnemyAppear() { Play(idle, true); }

engine::Sequence Enemy_e4::BackIdle(float timer) {
  co_await engine::WaitSeconds{timer};
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
}

engine::Sequence Enemy_e4::DellayBoxAppear() {
  co_await engine::WaitSeconds{0.1f};  // by now the wave director has set `typeAppear`
  if (typeAppear != 0) {
    if (boxEnemy) boxEnemy->SetEnabled(true);
    co_return;
  }
  // An enemy that does not walk in can hurt by appearing: this box is live from about 0.1 s to 0.4
  // s after enabling.
  SetBox(boxAt_appear, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  co_await engine::WaitSeconds{0.3f};
  SetBox(boxAt_appear, false);
}

void Enemy_e4::OnUpdate() {
  if (checkDie) return;
  RaycastEnemy();
  MoveEne();
}

void Enemy_e4::RaycastEnemy() {
  if (checkDie) return;
  if (!stopLeft && !stopRight && !finishAnim) {
    checkRun = SightLine();
    if (IsClip(idle)) Play(walk, true);
  }
  ReachLines();
}

void Enemy_e4::MoveEne() {
  float dt = engine::Time::deltaTime();
  bool stopped = IsClip(hitClip) || IsClip(appear) || checkDie;
  if (!stopped) {
    float x = transform().position().x;
    // Twice the walking speed: with speedMove 3 a charge covers 6 units a second.
    float charge = dt * speedMove * 2;
    if (typeAppear != 0) {
      // The walk-in: wind up, then charge in the way it faces until the edge or the hero ahead.
      bool right = FacesRight();
      float edge = EdgeX(right ? 6.5f : -6.5f);
      if ((right ? x < edge : x > edge) && !finishAnim) {
        // The change of clip away from walk keeps the next frames out of this branch, so the
        // wind-up is not started again and again.
        if (IsClip(walk)) {
          Play(start_runAt, false);
          timeDellay = Length(start_runAt);
          StartSequence(DellayAtBegin(timeDellay));
        } else if (IsClip(run_at)) {
          MoveX(right ? charge : -charge);
        }
      }
      x = transform().position().x;
      // This can hold for many frames; ChargeEnd acts only during run_at, so once the brake has
      // changed the clip further calls do nothing.
      if ((right ? x >= edge : x <= edge) || (right ? stopRight : stopLeft)) ChargeEnd();
    } else if (IsClip(run_at)) {
      // A charge of the attack loop: the reach flags do not stop it.
      bool right = FacesRight();
      float edge = EdgeX(right ? 6.5f : -6.5f);
      if (right ? x < edge : x > edge) MoveX(right ? charge : -charge);
      x = transform().position().x;
      if (right ? x >= edge : x <= edge) ChargeEnd();
    } else {
      float hx = HeroPosition().x;
      bool free = checkRun && !stopLeft && !stopRight && !finishAnim && !IsClip(appear) && !IsClip(stop_runAt);
      float step = dt * speedMove;
      if (hx < x && x - hx > 1 && free) {
        Face(false);
        // During the wind-up the enemy can still turn towards the hero but stays put, and the
        // charge then goes the way it faces.
        if (!IsClip(start_runAt)) MoveX(-step);
      } else if (hx > x && hx - x > 1 && free) {
        Face(true);
        if (!IsClip(start_runAt)) MoveX(step);
      }
    }
  }
  // The reach reaction, even while the hit clip plays.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie && !IsClip(run_at) && !IsClip(appear) &&
      !IsClip(stop_runAt)) {
    TurnToReach();
    if (!IsClip(idle)) Play(idle, true);
    // A walk-in whose charge has not started yet would wait for it for ever: it fights instead.
    typeAppear = 0;
  }
}

void Enemy_e4::ChargeEnd() {
  if (IsClip(run_at)) Brake();
}

void Enemy_e4::Brake() {
  Play(stop_runAt, false);
  SetBox(box_gore, false);
  timeDellay = Length(stop_runAt);
  StartSequence(DellayBackIdle(timeDellay));
}

void Enemy_e4::DisHulk() { Brake(); }

engine::Sequence Enemy_e4::DellayAtBegin(float time) {
  co_await engine::WaitSeconds{time};
  Play(run_at, true, 1.25f);
  SetBox(box_gore, true);
}

engine::Sequence Enemy_e4::DellayBackIdle(float time) {
  co_await engine::WaitSeconds{time};
  Play(idle, true);
  // Ends the walk-in: as long as typeAppear is non-zero, the attack loop skips its turns.
  typeAppear = 0;
  finishAnim = false;
}

engine::Sequence Enemy_e4::DellayAttackNormal() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{rnd.Range(0.6f, 1.2f)};
    if (checkDie || typeAppear != 0 || IsClip(run_at) || IsClip(stop_runAt)) continue;
    float d = engine::Vec3::Distance(HeroPosition(), transform().position());
    // The distance includes height as well as x. At 6 or less but out of reach, the loop does
    // nothing and the enemy keeps walking up.
    if (d > 6) {
      // The charge of the fight: wind up, then run; MoveEne carries it to the edge.
      Play(start_runAt, false);
      timeDellay = Length(start_runAt);
      co_await engine::WaitSeconds{timeDellay};
      Play(run_at, true);
      SetBox(box_gore, true);
      // The loop does not wait for the charge to end; its first test skips the rounds that fall
      // within run_at or stop_runAt.
      continue;
    }
    if (!stopLeft && !stopRight && !finishAnim) continue;
    Play(at_normal, false);
    timeDellay = Length(at_normal);
    // In a 1.2 s swing the first box is live from 0.3 to 0.6 s and the second from 0.6 to 0.9 s,
    // when idle takes over.
    co_await engine::WaitSeconds{timeDellay / 4};
    SetBox(boxAt_1_1, true);
    co_await engine::WaitSeconds{timeDellay / 4};
    SetBox(boxAt_1_1, false);
    SetBox(boxAt_1_2, true);
    co_await engine::WaitSeconds{timeDellay / 4};
    SetBox(boxAt_1_2, false);
    Play(idle, true);  // the last quarter of the swing is cut
    finishAnim = false;
  }
}

void Enemy_e4::OnTriggerEnter(engine::Collider& other) {
  // A charge ignores blows: ChargeEnd needs run_at to be playing, so a hit clip in its place would
  // leave box_gore live.
  if (!other.gameObject().CompareTag("BoxPlayerAttack") || IsClip(run_at)) return;
  HitReaction();
}

void Enemy_e4::Die() {
  if (checkDie) return;
  FreeSlot();
  // OnUpdate does nothing after death, so no brake would come to close box_gore if the enemy dies
  // while charging.
  for (auto* box : {&boxAt_1_1, &boxAt_1_2, &boxAt_appear, &box_gore}) SetBox(*box, false);
  DieWith(die);
}

}  // namespace game
