#pragma once
// The rewarded-video and interstitial facade. A video is asked for with one of fourteen reward kinds;
// when it closes after the advertising service reported it watched, the reward of that kind is paid
// 0.05 s of game time later by the screen that owns it (RewardResuld4). The menu's video ladder runs
// its videos here too (Show_Panel_Video). A close during a fight whose revive offer still shows ends
// that offer as a loss. The facade lives across scene loads and keeps its first copy.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Interstitial;
}

namespace game {

class AdmobScript : public engine::Behaviour {
 public:
  static inline engine::Ref<AdmobScript> Instance;

  /// Reward flags by kind 1..14 (index kind - 1): revive, results double, stamina and start, shop coins,
  /// shop stamina, wheel spin, green chest, orange chest, mission video, the three boosts, daily gift
  /// double, PvP ticket. At most one is set: the kind of the last request.
  std::array<bool, 14> rewardFlags{};
  /// The service reported the current video as watched.
  bool checkReward = false;
  /// What runs when the current video has paid; kept until the next video is shown.
  std::function<void()> archReward;
  /// The ladder step whose video is running.
  int type_Panel_Video = 0;

  /// Asks for a rewarded video of reward kind `type` (1..14): clears every flag, sets that kind's,
  /// and shows the loaded video (or only requests one when none is loaded: nothing is paid for it).
  void ShowUnityADS(int type);
  /// Asks for the video of ladder step `type`; without a loaded video it only requests one.
  void Show_Panel_Video(int type);
  /// A rewarded video is loaded.
  bool UnityAdsloaded() const;
  /// Shows the loaded video and keeps `callback` for its payment, or only requests a video.
  void ShowRewardVideo(std::function<void()> callback);
  /// The interstitial opportunity: shows a loaded interstitial once the rate popup of level 5 was seen.
  void ShowInter();
  void ShowBanner() {}
  void HideBanner() {}

  /// Pays the kind whose flag is set, clearing it, then reports it.
  void RewardResuld4();
  /// Pays the ladder step of the video that closed.
  void RewardPanelVideo();
  /// The service's notices.
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  /// Runs 0.05 s after a close: the payment, the revive offer's end, then the watched mark is cleared.
  void DelayReward();

  void OnCreate() override;
  void OnStart() override;

  ENGINE_METHODS(AdmobScript, engine::Behaviour, ENGINE_METHOD(DelayReward), ENGINE_METHOD(ShowUnityADS),
                 ENGINE_METHOD(Show_Panel_Video), ENGINE_METHOD(ShowInter))

 private:
  void RequestRewardBasedVideo();
  void RequestInterstitial();
  /// Makes the boost button of kind 10..12 not clickable on the screen that sold it.
  static void LockBoostButton(int kind);
  std::shared_ptr<engine::Interstitial> interstitial_;
};

}  // namespace game
