#pragma once
// Stand-in for the mobile advertising service: one rewarded video per application and an
// interstitial object per request. Nothing is shown; a shown ad runs its callbacks over a few
// frames. "ads.fill" decides whether a load finds an ad, "ads.watchToEnd" whether a rewarded video is
// watched to its end (rewarded, then closed) or closed early (closed only). Loading needs the
// network and Initialize.
//
// Scripted answers: while the ads are held (SetHold), every answer they would send waits, named,
// in the order it arose, and goes out only when released (Release), one at a time, by name, in any
// order and after any number of frames. Tests and driver scripts use it to delay a load, to close a
// video before its reward, or to let a video close after the scene that asked for it has gone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

  // ---- scripted answers ----
  /// Holds every later answer of the ads until it is released; ending the hold sends the held
  /// answers on, in order, with the usual latency.
  void SetHold(bool hold);
  bool held() const { return hold_; }
  /// Names of the answers waiting, in order: "loaded", "failed", "opening", "rewarded", "closed" of
  /// the rewarded video, "interstitial loaded", "interstitial failed", "interstitial opening",
  /// "interstitial closed".
  std::vector<std::string> heldAnswers() const;
  /// Sends the first waiting answer named `name` (the first of all when empty) at the start of the
  /// next frame; false when none waits.
  bool Release(std::string_view name = {});

 private:
  friend class RewardedVideo;
  friend class Interstitial;
  /// Sends an answer after `frames` frames, or keeps it while held.
  void Send(std::string name, int frames, std::function<void()> answer);
  struct Held {
    std::string name;
    std::function<void()> answer;
  };
  Services& services_;
  RewardedVideo rewarded_;
  bool initialized_ = false;
  int interstitialsShown_ = 0;
  bool hold_ = false;
  std::vector<Held> heldAnswers_;
};

}  // namespace engine
