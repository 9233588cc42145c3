#pragma once
// The rewarded-video and interstitial facade. A video is asked for with one of fourteen reward kinds;
// when it closes after the advertising service reported it watched, the reward of that kind is paid
// 0.05 s of game time later. The facade lives across scene loads and keeps its first copy.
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
  /// What runs when the current video has paid.
  std::function<void()> archReward;

  /// Asks for a rewarded video of reward kind `type` (1..14): clears every flag, sets that kind's,
  /// and shows the loaded video (or only requests one when none is loaded).
  void ShowUnityADS(int type);
  /// A rewarded video is loaded.
  bool UnityAdsloaded() const;
  /// Shows the loaded video and keeps `callback` for its payment, or only requests a video.
  void ShowRewardVideo(std::function<void()> callback);
  /// The interstitial opportunity: shows a loaded interstitial once the rate popup of level 5 was seen.
  void ShowInter();
  void ShowBanner() {}
  void HideBanner() {}

  /// Pays the kind whose flag is set, clearing it.
  void RewardResuld4();
  /// The service's notices.
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  /// Runs 0.05 s after a close: the payment, then the flag is cleared.
  void DelayReward();

  void OnCreate() override;
  void OnStart() override;

  ENGINE_METHODS(AdmobScript, engine::Behaviour, ENGINE_METHOD(DelayReward), ENGINE_METHOD(ShowUnityADS))

 private:
  void RequestRewardBasedVideo();
  void RequestInterstitial();
  std::shared_ptr<engine::Interstitial> interstitial_;
};

}  // namespace game
