/*
 * Plays an enemy that walks up to the hero and can be killed. SetData picks the hit points by game
 * mode, OnUpdate closes the distance, and Die reports the death to the wave and to dieEnemy.
 * OnEnable clears isDead, so the object can live again.
 */
#include "game/battle/standins/StandInEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace game {

void StandInEnemy::SetData(int indexLevel) {
  row = indexLevel;
  float value = 1;
  bool found = false;
  if (ManagerMenu::typeMode == 1) {
    if (ManagerWave::Instance) {
      const auto& rows = ManagerWave::Instance->survival_mod.Level;
      found = indexLevel >= 0 && indexLevel < static_cast<int>(rows.size());
      if (found) value = rows[indexLevel].hp;
    }
  } else if (ManagerMenu::typeMode == 0) {
    found = LookUp(indexLevel, value);
  } else {
    // Other modes need no row and keep the value 1.
    found = true;
  }
  if (!found)
    engine::Log::Error(TypeName() + ": no statistics row " + std::to_string(indexLevel) + " for this enemy");
  hp = value;
  if (heathEnemy) heathEnemy->SetHeathDesign(hp);
}

void StandInEnemy::OnEnable() { isDead = false; }

void StandInEnemy::OnUpdate() {
  if (isDead || !Player::Instance) return;
  engine::Vec3 me = transform().position();
  float heroX = Player::Instance->transform().position().x;
  float dx = heroX - me.x;
  if (std::fabs(dx) <= reach) return;
  // Capped at the distance still outside reach: with dx 5 and reach 2 the step is at most 3, so
  // the enemy never overshoots.
  float step = std::min(std::fabs(dx) - reach, speedMove * engine::Time::deltaTime());
  transform().SetPosition({me.x + (dx > 0 ? step : -step), me.y, me.z});
}

void StandInEnemy::Die(int type) {
  if (isDead) return;
  // Set before the calls below, so each life adds one to controlAmountEne even if Die is called
  // again.
  isDead = true;
  if (ManagerWave::Instance) ManagerWave::Instance->controlAmountEne += 1;
  if (dieEnemy) dieEnemy->SetDieEnemy();
}

}  // namespace game
