#include "game/services/AdmobScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "game/battle/ManagerCanvas.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

engine::Services& ServicesOf(engine::Behaviour& b) { return b.world().Get<engine::Services>(); }

/// The "click_ads" value sent when a kind is asked for ("" for none).
std::string AskedValue(int kind) {
  switch (kind) {
    case 1:
      return ManagerMenu::typeMode == 0   ? "click_ads_revive_campagin"
             : ManagerMenu::typeMode == 1 ? "click_ads_revive_survival"
                                          : "";
    case 4:
    case 5:
      return "click_ads_shop";
    case 6:
      return "click_ads_spin_main";
    case 7:
    case 8:
      return "click_ads_speacial_box_main";
    case 13:
      return "click_ads_dailygift";
    default:
      return "";
  }
}

}  // namespace

void AdmobScript::OnCreate() {
  if (Instance) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(&gameObject());
}

void AdmobScript::OnStart() {
  engine::Services& services = ServicesOf(*this);
  services.ads().Initialize(services.settings().GetString("ads.appId"));
  engine::RewardedVideo& video = services.ads().rewardedVideo();
  auto note = [](const char* what) {
    return [what] { engine::Log::Info(std::string("rewarded video: ") + what); };
  };
  video.onLoaded = engine::Callback<>(this, note("loaded"));
  video.onFailedToLoad = engine::Callback<const std::string&>(this, [](const std::string& message) {
    engine::Log::Info("rewarded video: failed to load: " + message);
  });
  video.onOpening = engine::Callback<>(this, note("opening"));
  video.onStarted = engine::Callback<>(this, note("started"));
  video.onRewarded = engine::Callback<>(this, [this] { HandleRewardBasedVideoRewarded(); });
  video.onClosed = engine::Callback<>(this, [this] { HandleRewardBasedVideoClosed(); });
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void AdmobScript::RequestRewardBasedVideo() {
  engine::Services& services = ServicesOf(*this);
  services.ads().rewardedVideo().Load(services.settings().GetString("ads.rewardedUnitId"));
}

void AdmobScript::RequestInterstitial() {
  engine::Services& services = ServicesOf(*this);
  interstitial_ = services.ads().CreateInterstitial(services.settings().GetString("ads.interstitialUnitId"));
  interstitial_->Load();
}

bool AdmobScript::UnityAdsloaded() const {
  return const_cast<AdmobScript*>(this)->world().Get<engine::Services>().ads().rewardedVideo().IsLoaded();
}

void AdmobScript::ShowUnityADS(int type) {
  rewardFlags.fill(false);
  if (type >= 1 && type <= 14) {
    rewardFlags[type - 1] = true;
    std::string asked = AskedValue(type);
    if (!asked.empty() && TrackingManager::instance) TrackingManager::instance->EVENT_ADS_ALL_GAME(asked);
  }
  ShowRewardVideo([this] { RewardResuld4(); });
}

void AdmobScript::ShowRewardVideo(std::function<void()> callback) {
  engine::RewardedVideo& video = ServicesOf(*this).ads().rewardedVideo();
  if (!video.IsLoaded()) {
    RequestRewardBasedVideo();
    return;
  }
  archReward = std::move(callback);
  video.Show();
}

void AdmobScript::HandleRewardBasedVideoRewarded() { checkReward = true; }

void AdmobScript::HandleRewardBasedVideoClosed() {
  engine::Time::SetTimeScale(1);
  RequestRewardBasedVideo();
  Invoke("DelayReward", 0.05f);
}

void AdmobScript::DelayReward() {
  if (checkReward && archReward) archReward();
  checkReward = false;
}

void AdmobScript::RewardResuld4() {
  int kind = 0;
  for (int k = 1; k <= 14; ++k)
    if (rewardFlags[k - 1]) kind = k;
  if (kind == 0) return;
  rewardFlags[kind - 1] = false;
  switch (kind) {
    case 2:
      if (ManagerCanvas::Instance) ManagerCanvas::Instance->X2_Coin_Success();
      if (TrackingManager::instance)
        TrackingManager::instance->EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP("", "", "", "click_x2diamond_ads");
      break;
    case 3:
      if (ManagerMenu::Instance) ManagerMenu::Instance->Video_Success_Stamina();
      break;
    case 10:
      ManagerMenu::itemDef = 1;
      break;
    case 11:
      ManagerMenu::itemHp = 1;
      break;
    case 12:
      ManagerMenu::itemAtk = 1;
      break;
    default:
      // The owners of the other rewards pay them through their own screens.
      engine::Log::Info("rewarded video: no payer for reward kind " + std::to_string(kind) +
                        " in this scene");
      break;
  }
}

void AdmobScript::ShowInter() {
  if (!interstitial_ || !interstitial_->IsLoaded()) {
    RequestInterstitial();
    return;
  }
  if (PlayerPrefs().GetInt("Rate5") == 1) interstitial_->Show();
}

}  // namespace game
