/*
 * Decides what each ad request will answer and delivers that answer some frames later. Load and
 * Show settle the outcome during the call, wrap the callbacks in a closure and pass it to
 * Ads::Send, which posts it to the services or queues it while a hold is on. Show needs an earlier
 * load whose answer has arrived, since loaded_ is set by that answer and not by the call to Load.
 */
#include "engine/sdk/Ads.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"

namespace engine {

Ads::Ads(Services& services) : services_(services), rewarded_(services) {}

void Ads::Initialize(std::string_view appId) {
  if (appId.empty()) {
    Log::Error("ads: Initialize without an application identifier (setting \"ads.appId\")");
    return;
  }
  initialized_ = true;
  Log::Info("ads: initialised for " + std::string(appId));
}

bool Ads::fill() const { return services_.settings().GetBool("ads.fill"); }
void Ads::SetFill(bool fill) { services_.settings().Set("ads.fill", fill); }
bool Ads::watchToEnd() const { return services_.settings().GetBool("ads.watchToEnd"); }
void Ads::SetWatchToEnd(bool watch) { services_.settings().Set("ads.watchToEnd", watch); }

// The first check that fails names the cause, so with the network down and fill off the message is
// about the network. Loads ask this when they are called, so a setting changed before the answer
// arrives does not alter it.
std::string Ads::LoadFailure(std::string_view unitId) const {
  if (!initialized_) return "the ads are not initialised";
  if (unitId.empty()) return "no ad unit identifier";
  if (!services_.device().IsNetworkReachable()) return "the network is unreachable";
  if (!fill()) return "no fill";
  return "";
}

// `frames` is dropped for a held answer, which gets a new delay when it leaves the queue.
void Ads::Send(std::string name, int frames, std::function<void()> answer) {
  if (hold_) {
    heldAnswers_.push_back({std::move(name), std::move(answer)});
    return;
  }
  services_.Post(frames, std::move(answer));
}

void Ads::SetHold(bool hold) {
  hold_ = hold;
  if (hold) return;
  std::vector<Held> waiting = std::move(heldAnswers_);
  heldAnswers_.clear();
  // One latency serves the whole batch, so a later answer is not given a shorter wait than an
  // earlier one.
  int frames = services_.NextLatency();
  for (Held& h : waiting) services_.Post(frames, std::move(h.answer));
}

std::vector<std::string> Ads::heldAnswers() const {
  std::vector<std::string> names;
  for (const Held& h : heldAnswers_) names.push_back(h.name);
  return names;
}

// The answer is posted, not run here, and what it sends in turn meets the hold again: releasing
// "opening" of a video watched to its end later puts "rewarded" and "closed" in the queue.
bool Ads::Release(std::string_view name) {
  for (auto it = heldAnswers_.begin(); it != heldAnswers_.end(); ++it) {
    if (!name.empty() && it->name != name) continue;
    std::function<void()> answer = std::move(it->answer);
    heldAnswers_.erase(it);
    services_.Post(1, std::move(answer));
    return true;
  }
  return false;
}

std::shared_ptr<Interstitial> Ads::CreateInterstitial(std::string_view unitId) {
  return std::make_shared<Interstitial>(services_, std::string(unitId));
}

// --- rewarded video ---

void RewardedVideo::Load(std::string_view unitId) {
  std::string failure = services_.ads().LoadFailure(unitId);
  services_.ads().Send(failure.empty() ? "loaded" : "failed", services_.NextLatency(), [this, failure] {
    if (!failure.empty()) {
      Log::Info("ads: rewarded video failed to load: " + failure);
      services_.Fire(onFailedToLoad, failure);
      return;
    }
    loaded_ = true;
    services_.Fire(onLoaded);
  });
}

void RewardedVideo::Show() {
  if (!loaded_ || showing_) {
    Log::Warning(showing_ ? "ads: a rewarded video is already showing"
                          : "ads: Show with no rewarded video loaded");
    return;
  }
  loaded_ = false;
  showing_ = true;
  ++shown_;
  // Read once here, so changing the setting while the video runs does not affect its reward.
  const bool watched = services_.ads().watchToEnd();
  Ads& ads = services_.ads();
  ads.Send("opening", services_.NextLatency(), [this, watched, &ads] {
    services_.Fire(onOpening);
    services_.Fire(onStarted);
    // The reward and the close arrive together, the reward first (unless a script reorders them).
    int frames = services_.NextLatency();
    if (watched) ads.Send("rewarded", frames, [this] { services_.Fire(onRewarded); });
    ads.Send("closed", frames, [this] {
      // Cleared before onClosed fires, so a handler may call Show again if another video has
      // loaded meanwhile.
      showing_ = false;
      services_.Fire(onClosed);
    });
  });
}

// --- interstitial ---

void Interstitial::Load() {
  std::string failure =
      spent_ ? "this interstitial was shown already; make a new one" : services_.ads().LoadFailure(unitId_);
  // The closure holds a weak reference, so an ad dropped by its owner before the answer gets no
  // callback. weak_from_this needs an object owned by a shared_ptr, which CreateInterstitial
  // provides.
  std::weak_ptr<Interstitial> self = weak_from_this();
  services_.ads().Send(failure.empty() ? "interstitial loaded" : "interstitial failed",
                       services_.NextLatency(), [self, failure] {
                         auto ad = self.lock();
                         if (!ad) return;
                         if (!failure.empty()) {
                           Log::Info("ads: interstitial failed to load: " + failure);
                           ad->services_.Fire(ad->onFailedToLoad, failure);
                           return;
                         }
                         ad->loaded_ = true;
                         ad->services_.Fire(ad->onLoaded);
                       });
}

void Interstitial::Show() {
  if (!loaded_) {
    Log::Warning("ads: Show with no interstitial loaded");
    return;
  }
  loaded_ = false;
  spent_ = true;
  ++services_.ads().interstitialsShown_;
  std::weak_ptr<Interstitial> self = weak_from_this();
  services_.ads().Send("interstitial opening", services_.NextLatency(), [self] {
    auto ad = self.lock();
    if (!ad) return;
    ad->services_.Fire(ad->onOpening);
    // Captures self and not ad, which would keep the object alive until the close.
    ad->services_.ads().Send("interstitial closed", ad->services_.NextLatency(), [self] {
      if (auto later = self.lock()) later->services_.Fire(later->onClosed);
    });
  });
}

}  // namespace engine
