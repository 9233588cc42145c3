/*
 * Runs a short life on two timers that start together on enabling: an attack loop that waits a
 * second before each pass, and an exit that fires after 6 seconds. They meet in flags. The exit
 * sets checkTimeAppear, which the loop tests before it starts another attack, then checkDie, which
 * stops the turning and makes a later Die return at once. A kill goes through Die, a departure
 * through Leave.
 */
#include "game/enemies/map3/Enemy_e5.h"

#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/BulletEnemyE5.h"
#include "game/menu/ManagerMenu.h"

namespace game {

void Enemy_e5::SetData(int indexLevel) {
  static const std::vector<EnemyInfo> none;
  Stats s;
  // When StatsFor returns false, health and damage keep the values they already had.
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE5.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  if (damage) damage->dmg = s.dmg;
}

void Enemy_e5::OnEnable() {
  // Every life starts as the first.
  checkTimeAppear = false;
  checkAttackBullet = false;
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  Play(idle, true);
  checkDie = false;
  StartSequence(DellayAttackNormal());
  StartSequence(DellayDisappear());
  StartSequence(DellayTrueMesh());
}

void Enemy_e5::AppearUp() {
  Play(appear, false);
  // Clip() is read after Play, so the wait lasts as long as the pop-up clip just started; until
  // idle replaces it, the attack loop skips its passes.
  StartSequence(BackIdle(Length(Clip())));
}

engine::Sequence Enemy_e5::BackIdle(float timer) {
  co_await engine::WaitSeconds{timer};
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
}

void Enemy_e5::OnUpdate() {
  if (!checkDie) MoveEnemy();
}

void Enemy_e5::MoveEnemy() {
  float x = transform().position().x;
  float hx = HeroPosition().x;
  // With the hero at exactly the same x neither test holds and the facing stays as it is.
  if (hx < x && FacesRight()) Face(false);
  else if (hx > x && !FacesRight()) Face(true);
}

engine::Sequence Enemy_e5::DellayAttackNormal() {
  for (;;) {
    co_await engine::WaitSeconds{1};
    if (checkDie || checkTimeAppear || IsClip(appear)) continue;
    float d = engine::Vec3::Distance(HeroPosition(), transform().position());
    if (d <= 1.8f) {
      Play(at_normal, false);
      timeDellay = Length(at_normal);
      // The two waits add up to the whole clip: for one of 0.9 s the hit box goes live at 0.3 s
      // and off at 0.9 s.
      co_await engine::WaitSeconds{timeDellay / 3};
      SetBox(damage, true);
      co_await engine::WaitSeconds{timeDellay / 1.5f};
      SetBox(damage, false);
    } else if (!checkAttackBullet) {
      checkAttackBullet = true;
      Play(at_bullet, false);
      timeDellay = Length(at_bullet);
      // Here the long wait comes first: in a 0.9 s clip the shot leaves at 0.6 s and the last 0.3
      // s play out before idle.
      co_await engine::WaitSeconds{timeDellay / 1.5f};
      InssBullet();
      co_await engine::WaitSeconds{timeDellay / 3};
    }
    Play(idle, true);
  }
}

engine::Sequence Enemy_e5::DellayDisappear() {
  co_await engine::WaitSeconds{6};
  checkTimeAppear = true;
  Play(disappear, false);
  if (boxEnemy) boxEnemy->SetEnabled(false);
  timeDellay = Length(disappear);
  co_await engine::WaitSeconds{timeDellay};
  checkDie = true;
  gameObject().SetActive(false);  // back to the pool; the rest of this step still runs
  Leave();
}

void Enemy_e5::Leave() {
  ManagerWave* wave = ManagerWave::Instance.get();
  // A summoned enemy leaves the wave's counters as they are.
  if (!wave || Summoned()) return;
  wave->controlAmountEne += 1;
  if (ManagerMenu::typeMode == 0)
    wave->amount_Enemy -= 1;  // it will never be killed
  else if (ManagerMenu::typeMode == 1)
    wave->processSliderSurvival -= 1;
}

void Enemy_e5::InssBullet() {
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject("BulletEnemyE5") : nullptr;
  auto* shot = obj ? obj->GetComponent<BulletEnemyE5>() : nullptr;
  if (!shot) return;
  obj->transform().SetPosition(targetBullet ? targetBullet->transform().position() : transform().position());
  // Side and damage are set before the activation, so code that runs on enabling already finds
  // them.
  shot->flip = FacesRight();
  shot->damage = damage ? damage->dmg : 0;
  obj->SetActive(true);
}

void Enemy_e5::Die() {
  if (checkDie) return;
  FreeSlot();
  // DieWith stops the sequences, so a strike cut short would never reach its own switch-off.
  SetBox(damage, false);
  DieWith(die);  // its sequences stop, the exit included
}

}  // namespace game
