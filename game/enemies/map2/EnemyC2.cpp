/*
 * Adds a repeating flash to the shared map-2 walker. Flash picks a point by the hero and sets
 * isFlash; OnUpdate then runs Glide instead of the base cycle until the point is reached and the
 * cycle restarts at state 1. Between flashes, isRun carries the choice of a running approach over
 * to SetAnimAttack, which draws from a different set of attacks for it.
 */
#include "game/enemies/map2/EnemyC2.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/MoveTargetPlayer_Map2.h"
#include "game/enemies/map2/BodyC2.h"
#include "game/services/MusicManager.h"

namespace game {

EnemyC2::EnemyC2() {
  attackStates = {"atk1", "atk2", "atk3", "attack_run1", "attack_run2"};
  indexReset = 0;
  indexIdle = 7;
  indexRun = 8;
  indexWalk = 9;
  indexHit = 10;
  indexHitTong = 11;
  staggerStopsIdle = false;
}

void EnemyC2::SetData(int indexLevel) {
  static const std::vector<DC2::Info> none;
  LoadStatsFrom(ManagerCanvas::Instance ? ManagerCanvas::Instance->dC2.Level : none, indexLevel);
}

void EnemyC2::OnEnable() {
  EnemyMap2::OnEnable();
  // Until its first flash, a new life's glide point is where it stands, not the last life's.
  engine::Vec3 p = transform().position();
  pointTarget_Flash = {p.x, p.y};
  // The first flash comes 0.1 s into the life, then one every 10 s; OnDisable has to cancel them.
  InvokeRepeating("Flash", 0.1f, 10);
}

void EnemyC2::OnDisable() {
  // The flashes belong to this life.
  CancelInvoke("Flash");
  EnemyMap2::OnDisable();
}

void EnemyC2::DataReset() {
  // A life that ended in mid-glide would otherwise begin the next one gliding.
  isFlash = false;
  EnemyMap2::DataReset();
}

void EnemyC2::OnUpdate() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  // checkRevival makes this happen once: the state in progress is released so that the cycle can
  // start one afresh.
  if (!checkRevival && canvas && canvas->withoutReviving) {
    isState = false;
    checkRevival = true;
  }
  // While CheckHeroRevival holds, the base cycle is skipped as well and the enemy glides to its
  // last flash point. Once there it is put back to idle and state 1 each frame, so it resumes from
  // the start of its cycle.
  if (!isFlash && !HeroLink::CheckHeroRevival()) {
    EnemyMap2::OnUpdate();
    return;
  }
  Glide();
}

void EnemyC2::Glide() {
  engine::Vec3 p = transform().position();
  float t = speed_Flash * engine::Time::deltaTime();
  transform().SetPosition({p.x + (pointTarget_Flash.x - p.x) * t, p.y + (pointTarget_Flash.y - p.y) * t, p.z});
  // A dead enemy may go on gliding, but must not have its death pose replaced by idle.
  if (std::fabs(transform().position().x - pointTarget_Flash.x) < 0.1f && !isDie) {
    SetIndex(indexIdle);
    SetShown(obj_Box_LockPlayer, true);
    CheckRotate();
    indexState = 1;
    isState = false;
    isFlash = false;
  }
}

void EnemyC2::Flash() {
  if (isDie) return;
  SetShown(obj_Box_LockPlayer, false);
  engine::Vec3 p = transform().position();
  bool leftOfHero = p.x < HeroLink::Position().x;
  engine::Transform* anchor = HeroLink::AttackAnchor(leftOfHero);
  float ax = anchor ? anchor->position().x : HeroLink::Position().x;
  // The target lies one unit past the anchor in the direction of travel: coming from the left with
  // the anchor at x 4, the enemy aims for 5. Its height stays the same.
  pointTarget_Flash = {leftOfHero ? ax + 1 : ax - 1, p.y};
  SetIndex(12);
  if (bodyRotate) {
    engine::Transform& t = bodyRotate->transform();
    engine::Vec3 s = t.localScale();
    t.SetLocalScale({pointTarget_Flash.x < t.position().x ? -1.f : 1.f, s.y, s.z});
  }
  StopApproach();
  isFlash = true;
  isState = true;
}

void EnemyC2::SetAnimRun(int type) {
  if (isDie) return;
  if (type == 1) {
    // The wind-up: the mover waits for its end.
    StopApproach();
    SetIndex(6);
    isRun = true;
    PlaceAnchors(true);
  } else {
    SetIndex(indexWalk);
    PlaceAnchors(false);
  }
}

// Second half of the run: SetAnimRun(1) stopped the mover for the wind-up, and the enemy stays in
// place until this call enables it again.
void EnemyC2::Anim_Run() {
  if (isDie) return;
  if (moveTargetPlayer_Map2) moveTargetPlayer_Map2->SetEnabled(true);
  SetIndex(indexRun);
}

void EnemyC2::SetAnimAttack() {
  if (isDie || isAttacking) return;
  MusicManager* music = MusicManager::Instance.get();
  auto& rnd = engine::Random::Current();
  if (isRun) {
    // The run is used up by one attack; the next is drawn from the three standing ones unless a
    // new run begins.
    isRun = false;
    indexRandom = rnd.RangeInclusive(1, 2);
    if (music) indexRandom == 1 ? music->C2_atk1() : music->C2_atk2();
    // A draw of 1 or 2 becomes index 4 or 5, the two running attacks.
    SetIndex(indexRandom + 3);
  } else {
    indexRandom = rnd.RangeInclusive(1, 3);
    if (music) {
      if (indexRandom == 1) music->C2_atk1();
      else if (indexRandom == 2) music->C2_atk2();
      else music->C2_atk3();
    }
    SetIndex(indexRandom);
  }
  isAttacking = true;
}

// The type is ignored: either death pose can follow any blow.
void EnemyC2::SetAnimDie(int type) { SetIndex(engine::Random::Current().RangeInclusive(1, 2) == 1 ? 13 : 14); }

void EnemyC2::PlayDieSound() {
  if (MusicManager::Instance) MusicManager::Instance->C2_die();
}

BodyEnemy* EnemyC2::Body() const { return bodyC2.get(); }

std::vector<TriggerAttackEnemy*> EnemyC2::AttackBoxes() const {
  return {triggerAttackEnemy1.get(), triggerAttackEnemy2.get(), triggerAttackEnemy3.get(),
          triggerAttackEnemy4.get(), triggerAttackEnemy5.get()};
}

}  // namespace game
