/*
 * Takes rewarded videos from request to payment, and shows interstitials. Showing a video stores
 * its payment in archReward; the watched notice only sets checkReward, and the close notice
 * schedules DelayReward, which pays if both are present. For a video shown by kind, the payment
 * sets that kind's flag again and RewardResuld4 hands the reward to the screen that owns it. Each
 * close also requests the next video, because a show call that finds none loaded does nothing but
 * request one.
 */
#include "game/services/AdmobScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/results/RevivalPanel.h"
#include "game/menu/DaillyGift.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerCase.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerMission.h"
#include "game/menu/ManagerShop.h"
#include "game/menu/ManagerWheel.h"
#include "game/menu/Prizes.h"
#include "game/menu/PvpPanel.h"
#include "game/menu/SavedKeys.h"
#include "game/menu/SurivalPanel.h"
#include "game/services/PanelVideo.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

engine::Services& ServicesOf(engine::Behaviour& b) { return b.world().Get<engine::Services>(); }

/// The "click_ads" value sent when a kind is asked for, and again as "click_ads_complete" once it
/// has paid ("" for none).
std::string AskedValue(int kind) {
  switch (kind) {
    case 1:
      // A revive in a mode other than 0 or 1 has no value, so neither of the two events is sent
      // for it.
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

// Kinds without a value in AskedValue, such as 2 or 14, send no completion event.
void Complete(int kind) {
  std::string value = AskedValue(kind);
  if (!value.empty()) Track(&TrackingManager::EVENT_ADS_ALL_GAME_COMPLETE, value);
}

ManagerWheel* Wheel() {
  ManagerMenu* menu = ManagerMenu::Instance.get();
  return menu ? menu->managerWheel.get() : nullptr;
}

const std::string kNone;

}  // namespace

void AdmobScript::OnCreate() {
  // The early return keeps Instance on the first copy when a later scene brings its own.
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
  // Keeping the bare pointer is enough here, because each caller passes a string literal, which
  // lives as long as the program.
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
  // Requested only after the handlers are set, so that the notices of this first load reach them.
  RequestRewardBasedVideo();
  RequestInterstitial();
}

void AdmobScript::RequestRewardBasedVideo() {
  engine::Services& services = ServicesOf(*this);
  services.ads().rewardedVideo().Load(services.settings().GetString("ads.rewardedUnitId"));
}

void AdmobScript::RequestInterstitial() {
  engine::Services& services = ServicesOf(*this);
  // Each call makes a new interstitial and lets go of the previous one, so the handlers have to be
  // attached again before Load.
  interstitial_ = services.ads().CreateInterstitial(services.settings().GetString("ads.interstitialUnitId"));
  auto note = [](const char* what) {
    return [what] { engine::Log::Info(std::string("interstitial: ") + what); };
  };
  interstitial_->onLoaded = engine::Callback<>(this, note("loaded"));
  interstitial_->onFailedToLoad = engine::Callback<const std::string&>(this, [](const std::string& message) {
    engine::Log::Info("interstitial: failed to load: " + message);
  });
  interstitial_->onOpening = engine::Callback<>(this, note("opening"));
  interstitial_->onClosed = engine::Callback<>(this, note("closed"));
  interstitial_->Load();
}

bool AdmobScript::UnityAdsloaded() const {
  return const_cast<AdmobScript*>(this)->world().Get<engine::Services>().ads().rewardedVideo().IsLoaded();
}

void AdmobScript::ShowUnityADS(int type) {
  rewardFlags.fill(false);
  // A type outside 1 to 14 leaves every flag clear. Its video can still play, but RewardResuld4
  // then finds kind 0 and pays nothing.
  if (type >= 1 && type <= 14) {
    rewardFlags[type - 1] = true;
    std::string asked = AskedValue(type);
    // Sent before it is known whether a video is loaded, so this event counts requests and not
    // videos shown.
    if (!asked.empty()) Track(&TrackingManager::EVENT_ADS_ALL_GAME, asked);
  }
  // The payment is that of the kind this video was shown for: a later request that finds no video
  // (while this one plays) changes the flags but is never paid by this video's close.
  ShowRewardVideo([this, type] {
    // For example, a video shown for kind 6 and then an unmet request for kind 4 leave
    // rewardFlags[3] set; this puts rewardFlags[5] back before paying.
    rewardFlags.fill(false);
    if (type >= 1 && type <= 14) rewardFlags[type - 1] = true;
    RewardResuld4();
  });
}

void AdmobScript::Show_Panel_Video(int type) {
  // Checked before type_Panel_Video changes: RewardPanelVideo reads that field only at payment, so
  // an unmet request must not alter the step of a video already running.
  if (!UnityAdsloaded()) {
    RequestRewardBasedVideo();
    return;
  }
  type_Panel_Video = type;
  ShowRewardVideo([this] { RewardPanelVideo(); });
  Track(&TrackingManager::EVENT_ADS_ALL_GAME, std::string("click_ads_gift_5video_main"));
}

void AdmobScript::ShowRewardVideo(std::function<void()> callback) {
  engine::RewardedVideo& video = ServicesOf(*this).ads().rewardedVideo();
  if (!video.IsLoaded()) {
    RequestRewardBasedVideo();
    return;
  }
  // Replaced only once a video is ready to show. A request that finds none returns above and
  // leaves the running video's payment in place.
  archReward = std::move(callback);
  // A watched notice that came late for an earlier video must not pay this one.
  checkReward = false;
  video.Show();
}

// Pays nothing itself. DelayReward reads the mark, so a notice that arrives shortly after the
// close, within the 0.05 s delay, still counts.
void AdmobScript::HandleRewardBasedVideoRewarded() { checkReward = true; }

void AdmobScript::HandleRewardBasedVideoClosed() {
  // The delay below runs in game time, so a time scale left at 0 would hold the payment back.
  engine::Time::SetTimeScale(1);
  RequestRewardBasedVideo();
  // On this persistent object, so the payment survives a scene load in between.
  Invoke("DelayReward", 0.05f);
}

// The payment has to come before the look at the revive offer, or a revive just paid for would be
// turned into a loss. The offer is checked after every close, whatever the video was for and
// whether or not it was watched.
void AdmobScript::DelayReward() {
  if (checkReward && archReward) archReward();
  // A fight whose revive offer still shows after the video (not revived) ends as a loss.
  if (ManagerCanvas* canvas = ManagerCanvas::Instance.get()) {
    if (canvas->objPanelRevival && canvas->objPanelRevival->activeSelf()) {
      if (canvas->revivalPanel) canvas->revivalPanel->Set_Lose_Panel();
      canvas->objPanelRevival->SetActive(false);
    }
  }
  // archReward stays set after it has run, so clearing this mark is what keeps the same video from
  // being paid twice.
  checkReward = false;
}

void AdmobScript::RewardPanelVideo() {
  ManagerMenu* menu = ManagerMenu::Instance.get();
  if (menu && menu->panelVideo) menu->panelVideo->Success_Video(type_Panel_Video);
}

// The two checks are independent, so one call can lock a button on both screens. The PvP lobby is
// tested for being active because its Instance may exist while the lobby is hidden. Any kind other
// than 10 or 11 selects the attack button, so callers pass only 10 to 12.
void AdmobScript::LockBoostButton(int kind) {
  if (ManagerMenu::typeMode == 1) {
    if (SurivalPanel* panel = SurivalPanel::Instance.get()) {
      const engine::Ref<engine::Button>& button = kind == 10   ? panel->btnDef
                                                  : kind == 11 ? panel->btnHp
                                                               : panel->btnAtk;
      if (button) button->SetInteractable(false);
    }
  }
  // The PvP lobby sold it when it is the screen open.
  if (PvpPanel* lobby = PvpPanel::Instance.get(); lobby && lobby->gameObject().activeInHierarchy()) {
    const engine::Ref<engine::Button>& button = kind == 10   ? lobby->btndef
                                                : kind == 11 ? lobby->btnHp
                                                             : lobby->btnAtk;
    if (button) button->SetInteractable(false);
  }
}

// Turns the flag back into a kind, index plus one: rewardFlags[5] gives kind 6. If several flags
// were set the highest would win, but ShowUnityADS leaves at most one.
void AdmobScript::RewardResuld4() {
  int kind = 0;
  for (int k = 1; k <= 14; ++k)
    if (rewardFlags[k - 1]) kind = k;
  if (kind == 0) return;
  // Cleared before the reward is given, so a reward that led back here would find nothing left to
  // pay.
  rewardFlags[kind - 1] = false;
  // The owning screen is looked up at payment time and tested for null, because a scene may have
  // been loaded since the video was asked for. Where a kind has events, they are sent after the
  // payment step and do not depend on the screen being there.
  switch (kind) {
    case 1:
      if (ManagerCanvas* canvas = ManagerCanvas::Instance.get()) canvas->BtnRevival(0);
      Complete(kind);
      Track(&TrackingManager::EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP, kNone, std::string("click_revive_ads"),
            kNone, kNone);
      break;
    case 2:
      if (ManagerCanvas* canvas = ManagerCanvas::Instance.get()) canvas->X2_Coin_Success();
      Track(&TrackingManager::EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP, kNone, kNone, kNone,
            std::string("click_x2diamond_ads"));
      break;
    case 3:
      if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Video_Success_Stamina();
      break;
    case 4:
      if (ManagerShop* shop = ManagerShop::Instance.get()) shop->Video_Sucess_Coin();
      Complete(kind);
      Track(&TrackingManager::EVENT_SHOP_CHARACTER_POPUP_MAIN, kNone, kNone, kNone,
            std::string("click_ads_coins"), kNone);
      break;
    case 5:
      if (ManagerShop* shop = ManagerShop::Instance.get()) shop->Video_Sucess_Stamina();
      Complete(kind);
      Track(&TrackingManager::EVENT_SHOP_CHARACTER_POPUP_MAIN, kNone, kNone, std::string("click_ads_stamina"),
            kNone, kNone);
      break;
    case 6:
      if (ManagerWheel* wheel = Wheel()) wheel->Video_Wheel_Sucess();
      Complete(kind);
      Track(&TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN, std::string("click_ads_button"), kNone, kNone);
      break;
    case 7:
      if (ManagerCase* chests = ManagerCase::Instance.get()) chests->Success_Video_Xanh();
      Complete(kind);
      Track(&TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN, kNone, std::string("click_chest_1_ads"), kNone);
      break;
    case 8:
      if (ManagerCase* chests = ManagerCase::Instance.get()) chests->Success_Video_Cam();
      Complete(kind);
      Track(&TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN, kNone, std::string("click_chest_2_ads"), kNone);
      break;
    case 9: {
      ManagerMenu* menu = ManagerMenu::Instance.get();
      if (menu && menu->managerMission)
        menu->managerMission->Success_Video_Mission();
      else
        MissionCount(11, 1);  // the menu is gone: the watched video still counts
      break;
    }
    case 10:
      // The boosts are static values of ManagerMenu, so they are granted even when no screen is
      // there to have its button locked.
      ManagerMenu::itemDef = 1;
      LockBoostButton(kind);
      break;
    case 11:
      ManagerMenu::itemHp = 1;
      LockBoostButton(kind);
      break;
    case 12:
      ManagerMenu::itemAtk = 1;
      LockBoostButton(kind);
      break;
    case 13:
      if (DaillyGift* gift = DaillyGift::_instance.get()) gift->RewardX2();
      Complete(kind);
      break;
    case 14:
      if (PvpPanel* lobby = PvpPanel::Instance.get()) lobby->Rewardupturn();
      break;
    default:
      // A kind outside 1..14 has no payer.
      engine::Log::Info("rewarded video: reward kind " + std::to_string(kind) + " has no payer");
      break;
  }
}

void AdmobScript::ShowInter() {
  // With nothing loaded, this opportunity goes into requesting an interstitial that a later call
  // can show.
  if (!interstitial_ || !interstitial_->IsLoaded()) {
    RequestInterstitial();
    return;
  }
  // Until the stored value is 1, the loaded interstitial is kept for a later call.
  if (PlayerPrefs().GetInt("Rate5") == 1) interstitial_->Show();
}

}  // namespace game
