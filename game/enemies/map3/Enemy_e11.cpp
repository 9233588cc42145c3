/*
 * OnUpdate senses the hero and moves the minion frame by frame, while the endless sequence
 * DellayAttack, started on enabling, times the strikes. The two meet in finishAnim: it is set once
 * the hero is in reach, which stops the approach and lets the next strike begin, and the strike
 * clears it at its end so that sensing decides afresh. While checkDie is set, neither starts a new
 * step or strike.
 */
#include "game/enemies/map3/Enemy_e11.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

void Enemy_e11::SetData(int indexLevel) {
  if (!ManagerCanvas::Instance) return;
  const auto& rows = ManagerCanvas::Instance->dE11.Level;
  // A missing row leaves health, damage and speed as they were: with 3 rows, -1 and 3 are refused
  // and 0 to 2 pass.
  if (indexLevel < 0 || indexLevel >= static_cast<int>(rows.size())) {
    engine::Log::Error("Enemy_e11: no statistics row " + std::to_string(indexLevel));
    return;
  }
  const EnemyInfo& r = rows[indexLevel];
  if (heathEnemy) heathEnemy->SetHeathDesign(r.hp);
  if (damageAt_normal1) damageAt_normal1->dmg = r.dmg;
  speedMove = r.speedMove;
}

void Enemy_e11::EnemyAppear() {
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e11::OnEnable() {
  checkDie = false;
  finishAnim = false;
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttack());
  // The summoner calls SetData before showing the minion, so this 5 replaces the speed taken from
  // the table.
  speedMove = 5;
}

void Enemy_e11::OnDisable() {
  if (meshEne) meshEne->SetEnabled(false);
  Play(idle, true);
}

void Enemy_e11::OnUpdate() {
  if (checkDie) return;
  RaycastEnemy();
  MoveEne();
}

void Enemy_e11::RaycastEnemy() {
  // While running the sight line is not cast again: `checkRun` keeps its value from the start.
  if (!stopLeft && !stopRight && !IsClip(run)) {
    checkRun = SightLine();
    if (IsClip(idle)) Play(run, true, 2);
  }
  ReachLines();
}

void Enemy_e11::MoveEne() {
  if (checkDie) return;
  float x = transform().position().x;
  float hx = HeroPosition().x;
  float step = engine::Time::deltaTime() * speedMove;
  bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
  if (hx < x && free) {
    Face(false);
    if (IsClip(run)) MoveX(-step);
  } else if (hx > x && free) {
    Face(true);
    if (IsClip(run)) MoveX(step);
  }
  if ((stopLeft || stopRight) && !finishAnim && !checkDie) {
    TurnToReach();
    if (!IsClip(idle)) Play(idle, true);
  }
}

engine::Sequence Enemy_e11::DellayAttack() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{rnd.Range(0.6f, 0.9f)};
    if (checkDie || !finishAnim) continue;
    Play(attack_normal, false);
    timeAnim = Length(attack_normal);
    // The strike's hit box, from a third of the clip to its end.
    co_await engine::WaitSeconds{timeAnim / 3};
    SetBox(damageAt_normal1, true);
    // A 0.9 s clip gives 0.3 s without the box and then 0.6 s with it, together the whole clip.
    co_await engine::WaitSeconds{timeAnim / 1.5f};
    SetBox(damageAt_normal1, false);
    Play(idle, false);  // once: between attacks it holds its last pose
    finishAnim = false;
  }
}

// The strike's box is closed here because death can come in the middle of DellayAttack.
void Enemy_e11::Die() {
  if (checkDie) return;
  // It held no spawn slot: the wave's counters stay as they are.
  SetBox(damageAt_normal1, false);
  DieWith(die);
}

}  // namespace game
