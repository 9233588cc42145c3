// The battle canvas's double-reward video: the campaign button's lock, the video request, what a
// paid video credits (the campaign's gem bonus, the survival coin bonus) and the gift panel that
// confirms it; and the survival result's countdown, which opens the leaderboard by itself.
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/AdmobScript.h"
#include "game/services/TrackingManager.h"

namespace game {

void ManagerCanvas::Set_Btn_X2_Coin() {
  if (btn_Ok_X2Coin) btn_Ok_X2Coin->onClick.AddListener(*this, [this] { Ok_X2_Coin(); });
}

void ManagerCanvas::Check_X2_Coin() {
  const bool loaded = AdmobScript::Instance && AdmobScript::Instance->UnityAdsloaded();
  SetShown(lockX2Coin, !(coinWon != 0 && loaded && !is_X2_Coin));
}

void ManagerCanvas::Reward_X2_coin() {
  AdmobScript* ads = AdmobScript::Instance.get();
  if (ManagerMenu::typeMode == 0) {
    if (IsShown(lockX2Coin) || is_X2_Coin) return;
    is_X2_Coin = true;
    if (ads) ads->ShowUnityADS(2);
  } else if (ManagerMenu::typeMode == 1) {
    if (ads) ads->ShowUnityADS(2);
  }
}

void ManagerCanvas::X2_Coin_Success() {
  // One double reward per battle: the offer closes once it has paid.
  if (x2Paid_) return;
  if (ManagerMenu::typeMode == 0) {
    x2Paid_ = true;
    if (iconReceived) iconReceived->SetSprite(diamond);
    amount = offerX2Campain;
    TrackingManager::CalculateGem(amount);
    engine::Prefs::Global().Save();
    SetLabel(text_X2_Coin, std::to_string(amount));
    // The gem figure shows the gems won with the bonus; the coin figure keeps the coins.
    SetLabel(dola_Text, std::to_string(amountDola + amount));
    Check_X2_Coin();
  } else if (ManagerMenu::typeMode == 1) {
    x2Paid_ = true;
    if (iconReceived) iconReceived->SetSprite(coin);
    amount = offerX2Survival;
    TrackingManager::CalculateCoin(amount, true);
    engine::Prefs::Global().Save();
    SetLabel(text_X2_Coin, std::to_string(amount));
    SetShown(panel_Gift, true);
    if (btnX2Surival) btnX2Surival->SetInteractable(false);
  }
}

void ManagerCanvas::Ok_X2_Coin() {
  if (ManagerMenu::typeMode == 1) BtnRankPanel();
  SetShown(panel_Gift, false);
}

void ManagerCanvas::SurvivalResultCountdown() {
  if (!IsShown(inforSurvival) || IsShown(leaderBoardRank) || IsShown(panel_Gift) || !sl_RotateBtn) return;
  if (sl_RotateBtn->value() < sl_RotateBtn->maxValue()) {
    sl_RotateBtn->SetValue(sl_RotateBtn->value() + engine::Time::deltaTime());
    if (sl_RotateBtn->value() >= 6 && btnBackRankPanel && !btnBackRankPanel->interactable())
      btnBackRankPanel->SetInteractable(true);
  }
  if (sl_RotateBtn->value() >= sl_RotateBtn->maxValue()) BtnRankPanel();
}

}  // namespace game
