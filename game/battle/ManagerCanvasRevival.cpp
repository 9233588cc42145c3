// The battle canvas's side of the revive offer: opening it, its free, gem and video revives.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Services.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/results/RevivalPanel.h"
#include "game/battle/EnemyTypes.h"
#include "game/hero/Player.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {
void HideImage(const ImageRef& image) {
  if (image) image->gameObject().SetActive(false);
}
template <class Boss>
bool BossActive() {
  return Boss::Instance && Boss::Instance->isActiveAndEnabled();
}
}  // namespace

void ManagerCanvas::RevivalPanelEnb() {
  if (!objPanelRevival) {
    // Without its panel the offer could never be answered; the game is not frozen for it.
    engine::Log::Error("revive offer: the battle canvas has no offer panel");
    return;
  }
  is_First_Revival = true;
  SetShown(obj_ControlDown_Canvas, false);
  HideImage(time_Skill1);
  HideImage(time_Skill2);
  Check_CoinRevival();
  SetShown(objPanelRevival, true);
  // A hold, not a write of 0: a slow motion ending during the offer must not unfreeze it.
  engine::Time::Hold(kReviveHold);
}

void ManagerCanvas::Check_CoinRevival() {
  engine::Prefs& prefs = PlayerPrefs();
  const bool free = prefs.GetInt("Mang_VoCung") > 0;
  SetShown(btn_Free_Revival, free);
  SetShown(btn_Coin_Revival, !free);
  SetLabel(text_Coin_Revial, std::to_string(amountCoin_Revival));
  SetShown(obj_Lock_Coin_Revival, prefs.GetInt("DoLa") < amountCoin_Revival);
}

void ManagerCanvas::BtnRevival(int type) {
  engine::Prefs& prefs = PlayerPrefs();
  if (type == 1) {
    if (prefs.GetInt("DoLa") < amountCoin_Revival) return;
    TrackingManager::CalculateGem(-amountCoin_Revival);
    prefs.Save();
    if (TrackingManager::instance)
      TrackingManager::instance->EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP("", "click_revive_diamond", "", "");
  }
  withoutReviving = true;
  isBossRevival = BossActive<BossMap1>() || BossActive<EnemyC10>();
  engine::Time::Release(kReviveHold);
  engine::Time::SetTimeScale(1);
  SetShown(objPanelRevival, false);
  SetShown(obj_ControlDown_Canvas, true);
  // The skill cooldown overlays come back with the controls (a spent cooldown draws nothing).
  for (const ImageRef* overlay : {&time_Skill1, &time_Skill2})
    if (*overlay) (*overlay)->gameObject().SetActive(true);
  if (Player::Instance) Player::Instance->SetRevival();
}

void ManagerCanvas::Check_Lock_Video() {
  if (isOneVideoReward) {
    SetShown(lockVideo, true);
    return;
  }
  SetShown(lockVideo, !(AdmobScript::Instance && AdmobScript::Instance->UnityAdsloaded()));
}

void ManagerCanvas::Reward_Video() {
  if (IsShown(lockVideo)) return;
  if (revivalPanel) revivalPanel->isTime = false;
  isOneVideoReward = true;
  AdmobScript* ads = AdmobScript::Instance.get();
  engine::RewardedVideo& video = world().Get<engine::Services>().ads().rewardedVideo();
  const int shownBefore = video.shown();
  if (ads) ads->ShowUnityADS(1);
  if (!ads || video.shown() == shownBefore) {
    // The video could not be shown after all: the offer goes on without it.
    if (revivalPanel) revivalPanel->isTime = true;
    SetShown(lockVideo, true);
    return;
  }
  // The ads facade pays the revive (reward kind 1) and, when the video did not pay, ends the offer as
  // a loss. The offer's freeze becomes a plain stop, so that the video's close (which sets the time
  // scale to 1) lets its payment, due 0.05 s of game time later, arrive.
  engine::Time::SetTimeScale(0);
  engine::Time::Release(kReviveHold);
}

void ManagerCanvas::Reward_Video_Cancle() {
  SetShown(objPanelRevival, false);
  SetShown(objPanelRevival, true);
}

}  // namespace game
