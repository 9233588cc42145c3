/*
 * Splits the fight between a per-frame part and an attack loop that decides every 0.6 to 0.9
 * seconds. OnUpdate moves the landing marker, casts the lines and then walks or turns; the loop
 * picks a volley, a leap or a blow and waits through its clips. They share the clip on track 0,
 * which Busy reads to hold the walking back, and two flags: finishAnim, which the melee blow needs
 * and each pass clears, and checkPosition, which hands a leap's landing from the loop to MoveEne.
 */
#include "game/enemies/map3/Enemy_e6.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/BulletEnemyE6.h"

namespace game {

std::vector<std::string> Enemy_e6::ClipNames() const {
  return {appear, idle, walk, attack_normal, attack_fly, startAt_bullet, at_bullet, die, hitClip};
}

void Enemy_e6::SetData(int indexLevel) {
  static const std::vector<EnemyInfo> none;
  Stats s;
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE6.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  // The three hit boxes share one damage value, and an unassigned box is skipped.
  for (auto* box : {&damageAt_appear, &damageAt_fly, &damageAt_normal})
    if (*box) (*box)->dmg = s.dmg;
  speedMove = s.speed;
}

void Enemy_e6::OnEnable() {
  checkDie = false;
  finishAnim = false;
  checkPosition = false;  // a landing left over from a leap the last life died in
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttack());
}

void Enemy_e6::AppearUp() {
  if (boxEnemy) boxEnemy->SetEnabled(false);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
  Play(appear, false);
  StartSequence(AttackAppear(Length(Clip())));
}

engine::Sequence Enemy_e6::AttackAppear(float timer) {
  // The strike's box is live in the second half of the pop-up: for a 1 s clip, from 0.5 s to 1 s.
  // Only then do typeAppear and the body box open the fight.
  co_await engine::WaitSeconds{timer * 0.5f};
  SetBox(damageAt_appear, true);
  co_await engine::WaitSeconds{timer * 0.5f};
  SetBox(damageAt_appear, false);
  typeAppear = 1;
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e6::EnemyAppear() {
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

bool Enemy_e6::Busy() const {
  // The melee clip is not listed: the blow starts only with finishAnim set, and that flag already
  // keeps MoveEne from walking or reacting.
  return IsClip(appear) || IsClip(attack_fly) || IsClip(startAt_bullet) || IsClip(at_bullet);
}

void Enemy_e6::OnUpdate() {
  if (checkDie) return;
  FollowTarget();
  RaycastEnemy();
  MoveEne();
}

void Enemy_e6::FollowTarget() {
  if (!targetJump || !allAnim) return;
  // Only the bone's x is taken; y stays the enemy's own, so the marker keeps to its height however
  // the leap clip moves the bone.
  if (const engine::Bone* bone = allAnim->FindBone("target")) {
    engine::Vec3 at = allAnim->BoneWorldPosition(*bone);
    targetJump->transform().SetPosition({at.x, transform().position().y, 0});
  }
}

void Enemy_e6::RaycastEnemy() {
  // A pending landing must skip this step: it runs before MoveEne and would turn idle into walk,
  // and MoveEne sets the landing only while idle is on track 0.
  if (checkDie || checkPosition) return;
  if (!stopLeft && !stopRight && !Busy()) {
    checkRun = SightLine();
    if (IsClip(idle)) Play(walk, true);
  }
  ReachLines();
}

void Enemy_e6::MoveEne() {
  // The landing of a leap, before anything else.
  if (IsClip(idle) && checkPosition) {
    transform().SetPosition({tarcrr.x, transform().position().y, 0});
    checkPosition = false;
  }
  if (!checkDie && !IsClip(hitClip) && !Busy() && !checkPosition) {
    float x = transform().position().x;
    float hx = HeroPosition().x;
    float step = engine::Time::deltaTime() * speedMove;
    // Walking needs the hero in sight, out of reach on both sides, and no turn still waiting for
    // the loop to clear it.
    bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
    if (hx < x && free) {
      Face(false);
      MoveX(-step);
    } else if (hx > x && free) {
      Face(true);
      MoveX(step);
    }
  }
  // The reach reaction, also while the hit clip plays.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie && !Busy() && !checkPosition) {
    TurnToReach();
    if (!IsClip(idle)) Play(idle, true);
  }
}

engine::Sequence Enemy_e6::DellayAttack() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{rnd.Range(0.6f, 0.9f)};
    int r = rnd.RangeInclusive(0, 1);
    engine::Vec3 h = HeroPosition(), p = transform().position();
    distanceAtk = engine::Vec2::Distance({h.x, h.y}, {p.x, p.y});
    // While typeAppear is 0 the passes go by without an attack, so the pop-up strike is not cut
    // off.
    if (!checkDie && typeAppear != 0) {
      if (distanceAtk > 6.5f && distanceAtk < 8) {
        if (r == 1) {
          // The volley: raise the launcher, then three rockets one shot's length apart.
          Play(startAt_bullet, false);
          timeAnim = Length(startAt_bullet);
          co_await engine::WaitSeconds{timeAnim};
          // With a 0.5 s wind-up and a 0.4 s shot clip the rockets leave at 0.5, 0.9 and 1.3 s,
          // and idle follows at 1.7 s.
          for (int shot = 0; shot < 3; ++shot) {
            Play(at_bullet, false);
            InssRocket();
            timeAnim = Length(at_bullet);
            co_await engine::WaitSeconds{timeAnim};
          }
          Play(idle, false);  // once: it holds its last pose when it ends
        } else {
          // The leap: the clip carries the landing point; the enemy stands there on the next frame.
          Play(attack_fly, false);
          timeAnim = Length(attack_fly);
          // The leap hits late: in a 0.9 s clip the box is live from 0.6 s to 0.9 s, while the
          // melee blow below is live from 0.3 s.
          co_await engine::WaitSeconds{timeAnim / 1.5f};
          SetBox(damageAt_fly, true);
          co_await engine::WaitSeconds{timeAnim / 3};
          SetBox(damageAt_fly, false);
          // The marker is brought up to date and copied before idle replaces the leap clip that
          // carries the bone; later frames move the marker again but not tarcrr.
          FollowTarget();
          tarcrr = targetJump ? targetJump->transform().position() : transform().position();
          Play(idle, true);
          checkPosition = true;
          distanceAtk = 0;
        }
      } else if ((stopLeft || stopRight) && finishAnim) {
        Play(attack_normal, false);
        timeAnim = Length(attack_normal);
        co_await engine::WaitSeconds{timeAnim / 3};
        SetBox(damageAt_normal, true);
        co_await engine::WaitSeconds{timeAnim / 1.5f};
        SetBox(damageAt_normal, false);
        Play(idle, true);
      }
    }
    // Cleared after each pass, with or without an attack, so that MoveEne may walk or turn to the
    // hero again.
    finishAnim = false;
  }
}

void Enemy_e6::InssRocket() {
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject("BulletEneE6") : nullptr;
  auto* rocket = obj ? obj->GetComponent<BulletEnemyE6>() : nullptr;
  if (!rocket) return;
  // Without a muzzle the rocket starts at the enemy's own position, and without a melee box it
  // carries 0 damage.
  rocket->Launch(gunTip ? gunTip->transform().position() : transform().position(), FacesRight(),
                 damageAt_normal ? damageAt_normal->dmg : 0);
}

void Enemy_e6::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("BoxPlayerAttack")) return;
  HitReaction();
}

void Enemy_e6::Die() {
  if (checkDie) return;
  FreeSlot();
  // The sequences that would switch these boxes off are stopped by DieWith, so each is switched
  // off here, whichever attack was running.
  for (auto* box : {&damageAt_normal, &damageAt_fly, &damageAt_appear}) SetBox(*box, false);
  DieWith(die);  // rockets already fired fly on
}

}  // namespace game
