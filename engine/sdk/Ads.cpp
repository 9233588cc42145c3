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

std::string Ads::LoadFailure(std::string_view unitId) const {
  if (!initialized_) return "the ads are not initialised";
  if (unitId.empty()) return "no ad unit identifier";
  if (!services_.device().IsNetworkReachable()) return "the network is unreachable";
  if (!fill()) return "no fill";
  return "";
}

std::shared_ptr<Interstitial> Ads::CreateInterstitial(std::string_view unitId) {
  return std::make_shared<Interstitial>(services_, std::string(unitId));
}

// --- rewarded video ---

void RewardedVideo::Load(std::string_view unitId) {
  std::string failure = services_.ads().LoadFailure(unitId);
  services_.Post(services_.NextLatency(), [this, failure] {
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
  const bool watched = services_.ads().watchToEnd();
  services_.Post(services_.NextLatency(), [this, watched] {
    services_.Fire(onOpening);
    services_.Fire(onStarted);
    services_.Post(services_.NextLatency(), [this, watched] {
      if (watched) services_.Fire(onRewarded);
      showing_ = false;
      services_.Fire(onClosed);
    });
  });
}

// --- interstitial ---

void Interstitial::Load() {
  std::string failure =
      spent_ ? "this interstitial was shown already; make a new one" : services_.ads().LoadFailure(unitId_);
  std::weak_ptr<Interstitial> self = weak_from_this();
  services_.Post(services_.NextLatency(), [self, failure] {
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
  services_.Post(services_.NextLatency(), [self] {
    auto ad = self.lock();
    if (!ad) return;
    ad->services_.Fire(ad->onOpening);
    ad->services_.Post(ad->services_.NextLatency(), [self] {
      if (auto later = self.lock()) later->services_.Fire(later->onClosed);
    });
  });
}

}  // namespace engine
