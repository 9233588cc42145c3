/*
 * Uses the clip on track 0 as its state: Vanished and the tests for appearAttack decide in each
 * method whether the enemy looks, walks, strikes or is drawn. The attack loop starts the vanish,
 * but MoveEne ends it, because the reappearance depends on reach, which is checked each frame.
 * MoveEne then hands the strike to DellayAttackInvisible, and the loop skips its passes until that
 * strike has returned to idle. finishAnim holds the enemy in place and blocks the reach reaction
 * while it is set.
 */
#include "game/enemies/map3/Enemy_e7.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

std::vector<std::string> Enemy_e7::ClipNames() const {
  return {idle, walk, invisible, appearAttack, attack_normal, die1, die2, hitClip};
}

void Enemy_e7::SetData(int indexLevel) {
  static const std::vector<EnemyInfo> none;
  Stats s;
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE7.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  if (damageAt_appear) damageAt_appear->dmg = s.dmg;
  if (damageAt_normal) damageAt_normal->dmg = s.dmg;
  speedMove = s.speed;
}

void Enemy_e7::OnEnable() {
  EnemyAppear();  // every life starts seen and touchable
  checkDie = false;
  finishAnim = false;
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttack());
}

void Enemy_e7::EnemyAppear() {
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e7::OnUpdate() {
  if (checkDie) return;
  RaycastEnemy();
  MoveEne();
  // Comes after MoveEne, so a reappearance started there shows the picture in the same frame.
  ShowPicture();
}

void Enemy_e7::ShowPicture() {
  if (!meshEne || !allAnim) return;
  engine::TrackEntry* e = allAnim->GetCurrent(0);
  // The clip's name stays on track 0 after it has played out, so completion is tested too;
  // otherwise the picture would go at the first frame of the vanish.
  bool gone = Vanished() && e && e->isComplete();
  if (gone && meshEne->enabled()) meshEne->SetEnabled(false);
  // Back with the reappearance (the mesh delay shows it at the start of a life).
  if (!gone && !meshEne->enabled() && IsClip(appearAttack)) meshEne->SetEnabled(true);
}

void Enemy_e7::RaycastEnemy() {
  if (checkDie) return;
  // While vanished the sight line is not cast, so checkRun keeps its last value and the creeping
  // in MoveEne goes by that.
  if (!stopLeft && !stopRight && !Vanished() && !IsClip(appearAttack)) {
    checkRun = SightLine();
    if (IsClip(idle)) Play(walk, true);
  }
  ReachLines();  // vanished or not
}

void Enemy_e7::MoveEne() {
  if (!checkDie && !IsClip(hitClip) && !IsClip(appearAttack)) {
    // Whatever the clip otherwise: vanished, it creeps toward the hero.
    float x = transform().position().x;
    float hx = HeroPosition().x;
    float step = engine::Time::deltaTime() * speedMove;
    bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
    if (hx < x && free) {
      Face(false);
      MoveX(-step);
    } else if (hx > x && free) {
      Face(true);
      MoveX(step);
    }
  }
  // The reach reaction, also while the hit clip plays; a vanished enemy reappears striking.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie) {
    TurnToReach();
    if (!IsClip(idle) && !Vanished() && !IsClip(appearAttack)) Play(idle, true);
    // Playing appearAttack ends Vanished, so this block runs once for each vanish.
    if (Vanished()) {
      Play(appearAttack, false);
      if (boxEnemy) boxEnemy->SetEnabled(true);
      if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
      SetBox(damageAt_appear, true);
      // DellayAttackInvisible waits on this field, so it is set before the sequence starts; the
      // attack loop leaves it alone while appearAttack plays.
      timeAnim = Length(appearAttack);
      StartSequence(DellayAttackInvisible());
    }
  }
}

engine::Sequence Enemy_e7::DellayAttackInvisible() {
  co_await engine::WaitSeconds{timeAnim};
  SetBox(damageAt_appear, false);
  Play(idle, true);
  finishAnim = false;
}

engine::Sequence Enemy_e7::DellayAttack() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{rnd.Range(0.6f, 0.9f)};
    engine::Vec3 h = HeroPosition(), p = transform().position();
    distanceAtk = engine::Vec2::Distance({h.x, h.y}, {p.x, p.y});
    if (!checkDie && !Vanished() && !IsClip(appearAttack)) {
      // At a distance of 7 the enemy vanishes; at exactly 6.5 or 8 it does not.
      if (distanceAtk > 6.5f && distanceAtk < 8) {
        // The vanish: it stands while the clip plays, then creeps on unseen.
        finishAnim = true;
        Play(invisible, false);
        if (boxEnemy) boxEnemy->SetEnabled(false);
        if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
        timeAnim = Length(invisible);
        co_await engine::WaitSeconds{timeAnim};
        // From here MoveEne may creep and react to reach; during the clip the flag kept a hero in
        // reach from triggering the reappearance early.
        finishAnim = false;
      } else if ((stopLeft || stopRight) && finishAnim) {
        Play(attack_normal, false);
        timeAnim = Length(attack_normal);
        // For a 0.9 s clip the box is live from 0.3 s to 0.9 s.
        co_await engine::WaitSeconds{timeAnim / 3};
        SetBox(damageAt_normal, true);
        co_await engine::WaitSeconds{timeAnim / 1.5f};
        SetBox(damageAt_normal, false);
        Play(idle, true);
      }
    }
    finishAnim = false;
  }
}

void Enemy_e7::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("BoxPlayerAttack")) return;
  HitReaction();
}

void Enemy_e7::Die() {
  if (checkDie) return;
  FreeSlot();
  int r = engine::Random::Current().RangeInclusive(0, 1);
  // Either strike may be under way, and DieWith stops the sequences that would close its box.
  SetBox(damageAt_normal, false);
  SetBox(damageAt_appear, false);
  DieWith(r == 1 ? die1 : die2);
}

}  // namespace game
