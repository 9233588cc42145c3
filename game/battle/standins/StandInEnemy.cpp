#include "game/battle/standins/StandInEnemy.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"

namespace game {

void StandInEnemy::SetData(int indexLevel) {
  row = indexLevel;
  ++setDataCalls;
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
    found = true;
  }
  if (!found)
    engine::Log::Error(TypeName() + ": no statistics row " + std::to_string(indexLevel) + " for this enemy");
  hp = value;
}

void StandInEnemy::OnEnable() { isDead = false; }

void StandInEnemy::OnUpdate() {
  if (isDead || !Player::Instance) return;
  engine::Vec3 me = transform().position();
  float heroX = Player::Instance->transform().position().x;
  float dx = heroX - me.x;
  if (std::fabs(dx) <= reach) return;
  float step = std::min(std::fabs(dx) - reach, speedMove * engine::Time::deltaTime());
  transform().SetPosition({me.x + (dx > 0 ? step : -step), me.y, me.z});
}

void StandInEnemy::Kill() {
  if (isDead) return;
  isDead = true;
  engine::Vec2 point = transform().position();
  ManagerWave* wave = ManagerWave::Instance.get();
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  // The kill steps in the order the real damage intake takes them.
  if (wave && wave->enabled()) wave->Check_Enemy_Win();
  Die(1);
  if (canvas && engine::Prefs::Global().GetInt("LevelVuKhiHero") >= 2) ++canvas->level2_10Enemy;
  if (ManagerMaths::Instance) ManagerMaths::Instance->SetCoinFly(point);
  if (wave && wave->Check_Coin() && ManagerMaths::Instance) ManagerMaths::Instance->Spawn_Coin(point);
  if (canvas) canvas->Spawn_Stone(point);
}

void StandInEnemy::Die(int type) {
  if (ManagerWave::Instance) ManagerWave::Instance->controlAmountEne += 1;
  StartSequence(DieSequence());
}

engine::Sequence StandInEnemy::DieSequence() {
  ManagerWave* wave = ManagerWave::Instance.get();
  if (wave && ManagerMenu::typeMode == 0) {
    wave->amount_Enemy -= 1;
    if (wave->amount_Enemy <= 0) {
      // The slow finish of the level's last kill.
      engine::Time::SetTimeScale(0.4f);
      co_await engine::WaitSeconds{0.3f};
      engine::Time::SetTimeScale(1);
    }
  } else if (wave && ManagerMenu::typeMode == 1) {
    wave->processSliderSurvival -= 1;
    wave->numberKillEnemy += 1;
    if (wave->numberKillEnemy % 15 == 0) wave->numberStage += 1;
  }
  co_await engine::WaitSeconds{0.5f};
  if (wave && wave->point_Spawn_Enemy_Camera_Lerp) {
    engine::Vec3 park = wave->point_Spawn_Enemy_Camera_Lerp->transform().position();
    transform().SetPosition({park.x, park.y, 0});
  }
  gameObject().SetActive(false);
}

}  // namespace game
