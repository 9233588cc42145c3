#pragma once
// The stand-ins for the outside services the game talks to (ads, analytics, install attribution, the
// game backend, the platform's game services, the social network, remote settings), and the
// main-loop queue through which they answer.
//
// Every answer is delivered later than its call: a latency of services.latencyFrames frames plus up to
// services.latencyJitterFrames more (from the settings; 1-2 frames by default), always at the start of
// a frame (the Input hook) on the main loop, at any time scale. An answer whose target has been
// destroyed in between is dropped. Reach them with world.Get<Services>().
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/World.h"
#include "engine/sdk/Callback.h"
#include "engine/storage/DataFolder.h"

namespace engine {

class Ads;
class Analytics;
class Attribution;
class Backend;
class Device;
class GameServices;
class RemoteSettings;
class Settings;
class Social;

class Services : public System {
 public:
  /// Reads Settings::Global(), Device::Global() and the data folder DataFolder::Global() names now;
  /// loads the backend's and the social network's kept state from that folder.
  explicit Services(World& world);
  ~Services() override;

  Ads& ads() { return *ads_; }
  Analytics& analytics() { return *analytics_; }
  Attribution& attribution() { return *attribution_; }
  Backend& backend() { return *backend_; }
  GameServices& gameServices() { return *gameServices_; }
  Social& social() { return *social_; }
  RemoteSettings& remoteSettings() { return *remote_; }

  Settings& settings() { return settings_; }
  Device& device() { return device_; }
  const DataFolder& dataFolder() const { return folder_; }

  // --- the answer queue ---
  /// Runs `fn` at the start of the frame `frames` (at least 1) frames from now.
  void Post(int frames, std::function<void()> fn);
  /// Delivers `values` to `callback` after the usual latency, if its target is still alive then.
  template <class... A, class... V>
  void Answer(const Callback<A...>& callback, V&&... values) {
    AnswerAfter(NextLatency(), callback, std::forward<V>(values)...);
  }
  template <class... A, class... V>
  void AnswerAfter(int frames, const Callback<A...>& callback, V&&... values) {
    if (!callback) return;
    Post(frames, [this, callback, args = std::make_tuple(std::decay_t<V>(std::forward<V>(values))...)]() {
      FireTuple(callback, args);
    });
  }
  /// Runs a stored handler now (the ads' registered callbacks), counting it dropped if its target is gone.
  template <class... A, class... V>
  void Fire(const Callback<A...>& callback, V&&... values) {
    Callback<A...> copy = callback;  // the handler may replace the stored one
    if (copy.Dead())
      ++dropped_;
    else
      copy(std::forward<V>(values)...);
  }
  /// The latency of the next answer, in frames.
  int NextLatency();
  /// Answers waiting for their frame.
  size_t pending() const { return queue_.size(); }
  /// Answers not delivered because their target had been destroyed.
  int dropped() const { return dropped_; }
  /// Frames seen by the queue.
  uint64_t frame() const { return frame_; }

  void Input() override;

 private:
  struct Posted {
    uint64_t due;
    uint64_t order;
    std::function<void()> fn;
  };
  template <class... A, class... V>
  void FireTuple(const Callback<A...>& callback, const std::tuple<V...>& args) {
    std::apply([&](auto&... v) { Fire(callback, v...); }, args);
  }

  World& world_;
  Settings& settings_;
  Device& device_;
  DataFolder folder_;
  std::vector<Posted> queue_;
  uint64_t frame_ = 0;
  uint64_t order_ = 0;
  int dropped_ = 0;
  std::minstd_rand jitter_{20240101};

  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Attribution> attribution_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<GameServices> gameServices_;
  std::unique_ptr<Social> social_;
  std::unique_ptr<RemoteSettings> remote_;
};

}  // namespace engine

#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/Backend.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/RemoteSettings.h"
#include "engine/sdk/Social.h"
