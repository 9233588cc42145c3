#pragma once
// Stand-in for the mobile advertising service: one rewarded video per application and an
// interstitial object per request. Nothing is shown; a shown ad runs its callbacks over a few
// frames. "ads.fill" decides whether a load finds an ad, "ads.watchToEnd" whether a rewarded video is
// watched to its end (rewarded, then closed) or closed early (closed only). Loading needs the
// network and Initialize.
#include <memory>
#include <string>
#include <string_view>

#include "engine/sdk/Callback.h"

namespace engine {

class Services;

class RewardedVideo {
 public:
  explicit RewardedVideo(Services& services) : services_(services) {}

  /// Requests a video for the ad unit; answers onLoaded or onFailedToLoad(message).
  void Load(std::string_view unitId);
  bool IsLoaded() const { return loaded_; }
  /// Shows the loaded video (it is used up): onOpening and onStarted, then a little later onRewarded
  /// (only when watched to the end) and onClosed. Without a loaded video it does nothing but log.
  void Show();

  Callback<> onLoaded;
  Callback<const std::string&> onFailedToLoad;
  Callback<> onOpening;
  Callback<> onStarted;
  Callback<> onRewarded;
  Callback<> onClosed;

  /// Videos shown so far (tests).
  int shown() const { return shown_; }
  bool showing() const { return showing_; }

 private:
  Services& services_;
  bool loaded_ = false;
  bool showing_ = false;
  int shown_ = 0;
};

class Interstitial : public std::enable_shared_from_this<Interstitial> {
 public:
  Interstitial(Services& services, std::string unitId) : services_(services), unitId_(std::move(unitId)) {}

  const std::string& unitId() const { return unitId_; }
  /// Answers onLoaded or onFailedToLoad(message).
  void Load();
  bool IsLoaded() const { return loaded_; }
  /// Shows the loaded ad, which is then spent for good: onOpening, then onClosed.
  void Show();

  Callback<> onLoaded;
  Callback<const std::string&> onFailedToLoad;
  Callback<> onOpening;
  Callback<> onClosed;

  bool spent() const { return spent_; }

 private:
  Services& services_;
  std::string unitId_;
  bool loaded_ = false;
  bool spent_ = false;
};

class Ads {
 public:
  explicit Ads(Services& services);

  /// Starts the service for the advertising application; loads fail until it is called.
  void Initialize(std::string_view appId);
  bool initialized() const { return initialized_; }
  /// The one rewarded video of the application.
  RewardedVideo& rewardedVideo() { return rewarded_; }
  /// A new interstitial for the ad unit (the game makes one per request).
  std::shared_ptr<Interstitial> CreateInterstitial(std::string_view unitId);

  // Behaviour (the settings "ads.fill" and "ads.watchToEnd"; changed in memory here).
  bool fill() const;
  void SetFill(bool fill);
  bool watchToEnd() const;
  void SetWatchToEnd(bool watch);

  /// Interstitials shown so far (tests).
  int interstitialsShown() const { return interstitialsShown_; }

  /// Why a load now would fail ("" when it would succeed).
  std::string LoadFailure(std::string_view unitId) const;

 private:
  friend class Interstitial;
  Services& services_;
  RewardedVideo rewarded_;
  bool initialized_ = false;
  int interstitialsShown_ = 0;
};

}  // namespace engine
