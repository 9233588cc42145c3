/*
 * Shares the charge between two places: the attack loop plays the wind-up and starts the run, then
 * MoveEne moves the enemy and, on reach, starts the strike that DellayAttackRun finishes. The clip
 * on track 0 is the state they pass on: it sets the speed, and while run or at_normal2 is on it
 * the loop starts nothing new. finishAnim pins the enemy during the wind-up, and in reach it must
 * be set before the loop swings.
 */
#include "game/enemies/map3/Enemy_e8.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

std::vector<std::string> Enemy_e8::ClipNames() const {
  return {idle, walk, startRun, run, at_normal1, at_normal2, die1, die2, hitClip};
}

void Enemy_e8::SetData(int indexLevel) {
  static const std::vector<EnemyInfo> none;
  Stats s;
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE8.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  if (damageAt_normal1) damageAt_normal1->dmg = s.dmg;
  if (damageAt_normal2) damageAt_normal2->dmg = s.dmg;
  speedMove = s.speed;
}

void Enemy_e8::OnEnable() {
  EnemyAppear();  // every life starts standing, touchable and blocking
  checkDie = false;
  finishAnim = false;
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttack());
}

void Enemy_e8::EnemyAppear() {
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e8::OnUpdate() {
  if (checkDie) return;
  RaycastEnemy();
  MoveEne();
}

void Enemy_e8::RaycastEnemy() {
  if (!stopLeft && !stopRight && !IsClip(run) && !IsClip(at_normal2)) {
    checkRun = SightLine();
    // Done before MoveEne in the same frame, because only walk and run have a speed there; an
    // enemy left in idle would not move.
    if (IsClip(idle)) Play(walk, true);
  }
  ReachLines();
}

void Enemy_e8::MoveEne() {
  if (!checkDie && !IsClip(hitClip)) {
    float x = transform().position().x;
    float hx = HeroPosition().x;
    // With speedMove 1.5 and a frame of 0.02 s a walking step is 0.03 units and a running one
    // 0.06; in other clips the step is 0.
    float speed = IsClip(walk) ? speedMove : IsClip(run) ? 2 * speedMove : 0.f;
    float step = engine::Time::deltaTime() * speed;
    bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
    if (hx < x && free) {
      Face(false);
      MoveX(-step);
    } else if (hx > x && free) {
      Face(true);
      MoveX(step);
    }
  }
  // The reach reaction; running into reach, the charge strike.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie) {
    TurnToReach();
    if (!IsClip(idle) && !IsClip(at_normal2) && !IsClip(run)) Play(idle, true);
    // The run is left out of the switch to idle above so that it is still on track 0 here; playing
    // at_normal2 then keeps the strike from starting twice.
    if (IsClip(run)) {
      Play(at_normal2, false);
      timeAnim = Length(at_normal2);
      StartSequence(DellayAttackRun());
    }
  }
}

engine::Sequence Enemy_e8::DellayAttackRun() {
  // For a 0.8 s clip the box is live from 0.4 s to 0.8 s.
  co_await engine::WaitSeconds{timeAnim * 0.5f};
  SetBox(damageAt_normal1, true);
  co_await engine::WaitSeconds{timeAnim * 0.5f};
  SetBox(damageAt_normal1, false);
  Play(idle, true);
  finishAnim = false;
}

engine::Sequence Enemy_e8::DellayAttack() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{rnd.Range(0.6f, 0.9f)};
    engine::Vec3 h = HeroPosition(), p = transform().position();
    distanceAtk = engine::Vec2::Distance({h.x, h.y}, {p.x, p.y});
    int r = rnd.RangeInclusive(0, 1);
    if (!checkDie && !IsClip(at_normal2) && !IsClip(run)) {
      if (distanceAtk > 6.5f && distanceAtk < 8) {
        // The run-up, then the run; MoveEne carries it to the hero.
        finishAnim = true;
        Play(startRun, false);
        co_await engine::WaitSeconds{Length(startRun)};
        // Cleared before the run starts, since MoveEne neither moves the enemy nor starts the
        // charge strike while the flag is set.
        finishAnim = false;
        Play(run, true);
      } else if ((stopLeft || stopRight) && finishAnim) {
        // Clip and box are picked together and kept as references to the members, so after the
        // waits the box switched off is the one that was switched on.
        const std::string& clip = r == 1 ? at_normal2 : at_normal1;
        const engine::Ref<TriggerAttackEnemy>& box = r == 1 ? damageAt_normal2 : damageAt_normal1;
        Play(clip, false);
        timeAnim = Length(clip);
        co_await engine::WaitSeconds{timeAnim * 0.5f};
        SetBox(box, true);
        co_await engine::WaitSeconds{timeAnim * 0.5f};
        SetBox(box, false);
        Play(idle, true);
      }
    }
    // Ends the hold after each pass, so the enemy can turn to the hero again before the next
    // swing.
    finishAnim = false;
  }
}

void Enemy_e8::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("BoxPlayerAttack")) return;
  HitReaction();
}

void Enemy_e8::Die() {
  if (checkDie) return;
  FreeSlot();
  int r = engine::Random::Current().RangeInclusive(0, 1);
  // Both boxes are closed because DieWith stops whichever sequence had one open.
  SetBox(damageAt_normal1, false);
  SetBox(damageAt_normal2, false);
  DieWith(r == 1 ? die1 : die2);
}

}  // namespace game
