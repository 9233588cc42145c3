#include "game/hero/HeathPlayer.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/results/ObjectPoolManagerHaveScript.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/hero/MinusHeathPlayer.h"
#include "game/hero/Player.h"
#include "game/hero/Player_PVP.h"
#include "game/menu/ManagerMenu.h"

namespace game {

void HeathPlayer::UpdateBar() {
  if (GameController* gc = GameController::Instance.get(); gc && gc->igHeath)
    gc->igHeath->SetFillAmount(valueMax > 0 ? heath / valueMax : 0.f);
}

void HeathPlayer::SetHeathStart(float heathDesign) {
  heath = valueMax = heathDefault = heathDesign;
  UpdateBar();
  Player* hero = Player::Instance.get();
  if (!hero) return;
  defPlayer = hero->defaultDef;
  hapThu_Nhan_Player = hero->hapThu_Nhan_Default;
  // Each accessory's regeneration counts whenever it is above 0: a share of full health per tick.
  if (hero->hoiPhuc_Nhan_Default > 0) hoiPhuc_Default += hero->hoiPhuc_Nhan_Default;
  if (hero->hoiPhuc_VongCo_Default > 0) hoiPhuc_Default += hero->hoiPhuc_VongCo_Default;
  giamSatThuong = hero->giamSatThuong_DaiLung_Default;
  phanHoi_VongCo_Player = hero->NecklaceReflectShare();
}

void HeathPlayer::SetHeath(float dmg, HeathEnemy* heathEnemy, bool isPhanHoi, bool isTuXa) {
  Player* hero = Player::Instance.get();
  const bool pvp = ManagerMenu::typeMode == 2;
  // 1. No damage after the win, during a skill outside PvP, or once fallen.
  if (ManagerCanvas::Instance && ManagerCanvas::Instance->isWin) return;
  if (hero && hero->isSkilling && !pvp) return;
  if (isOne) return;
  // In PvP the fallen opponent's result stands: nothing of it strikes the hero any more.
  if (pvp && Player_PVP::Instance && Player_PVP::Instance->dead()) return;
  // 2-3. The base amount.
  float v = pvp ? dmg / 10 : (dmg > defPlayer ? dmg - defPlayer : 1.f);
  valueMinus = v;
  if (pvp && hero && hero->isSkilling) v = v / 1.2f;
  // 4. The absorb, and for a ranged hit the belt's reduction.
  float taken = isTuXa ? v - v * hapThu_Nhan_Player - v * giamSatThuong : v - v * hapThu_Nhan_Player;
  heath -= taken;
  // 5. The damage number: the amount taken plus 10 to 99.
  InssTextHit(taken + static_cast<float>(engine::Random::Current().Range(10, 100)));
  // 6. The necklace reflects a share of full health to the attacker.
  if (isPhanHoi && phanHoi_VongCo_Player > 0 && heathEnemy)
    heathEnemy->SetHeathEnemy(1, true, phanHoi_VongCo_Player * heathDefault, 0, false);
  // 7. The hurt flash, at most every 0.2 s.
  if (isFlash) {
    isFlash = false;
    if (hurtFlashEffect) hurtFlashEffect->Flash();
    Invoke("DelayFlash", 0.2f);
  }
  // 8-9. The bar; the death or the hit feedback.
  UpdateBar();
  if (heath <= 0) {
    isOne = true;
    if (hero) hero->SetDie();
  } else {
    if (hero) hero->Set_Eff_Hit();
    if (hoiPhuc_Default > 0) isHoiPhuc = true;
  }
}

void HeathPlayer::InssTextHit(float damage) {
  Player* hero = Player::Instance.get();
  engine::Vec3 p = hero ? hero->transform().position() : transform().position();
  auto& rnd = engine::Random::Current();
  float dx = rnd.Range(-0.2f, 0.2f);
  float dy = rnd.Range(1.8f, 3.6f);
  posText = {p.x + dx, p.y + dy};
  textHit = std::to_string(engine::Mathf::RoundToInt(damage));
  ObjectPoolManagerHaveScript* pools = ObjectPoolManagerHaveScript::Instance.get();
  if (!pools || !pools->numberTextPooler) return;
  if (UnitParent* unit = pools->numberTextPooler->GetUnitPooledObject()) {
    unit->transform().SetPosition(posText);
    unit->Display(textHit, engine::Color::yellow);
    unit->gameObject().SetActive(true);
  }
}

void HeathPlayer::OnUpdate() {
  if (isOne || !isHoiPhuc) return;
  timeCountHoiPhuc += engine::Time::deltaTime();
  if (timeCountHoiPhuc <= timeCountDelayHoiPhuc) return;
  timeCountHoiPhuc = 0;
  heath += hoiPhuc_Default * heathDefault;
  UpdateBar();
  if (heath > heathDefault) {
    heath = heathDefault;
    UpdateBar();
    isHoiPhuc = false;
  }
}

void HeathPlayer::SetHeathRevival() {
  heath = heathDefault;
  UpdateBar();
  isOne = false;
}

void HeathPlayer::SetHealthSurvival() {
  heath = std::min(heathDefault, heath + 0.1f * heathDefault);
  UpdateBar();
}

void HeathPlayer::SetHeathDesign(float value) { heath = valueMax = value; }

void HeathPlayer::SetMinus() {
  if (!minusHeathPlayer) return;
  minusHeathPlayer->SetMinus();
  minusHeathPlayer->gameObject().SetActive(true);
}

}  // namespace game
