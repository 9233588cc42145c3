#include "engine/sdk/Services.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/device/Settings.h"

namespace engine {

Services::Services(World& world)
    : world_(world), settings_(Settings::Global()), device_(Device::Global()), folder_(DataFolder::Global()) {
  ads_ = std::make_unique<Ads>(*this);
  analytics_ = std::make_unique<Analytics>(*this);
  attribution_ = std::make_unique<Attribution>();
  backend_ = std::make_unique<Backend>(*this);
  gameServices_ = std::make_unique<GameServices>(*this);
  social_ = std::make_unique<Social>(*this);
  remote_ = std::make_unique<RemoteSettings>(*this);
}

Services::~Services() = default;

void Services::Post(int frames, std::function<void()> fn) {
  queue_.push_back({frame_ + static_cast<uint64_t>(std::max(frames, 1)), order_++, std::move(fn)});
}

namespace {
constexpr int kMaxLatencyFrames = 3600;
}  // namespace

int Services::NextLatency() {
  // At most a minute of frames each, so the sum and the draw below stay far from int overflow.
  int base = settings_.GetIntInRange("services.latencyFrames", 1, kMaxLatencyFrames);
  int jitter = settings_.GetIntInRange("services.latencyJitterFrames", 0, kMaxLatencyFrames);
  return base + (jitter > 0 ? static_cast<int>(jitter_() % static_cast<unsigned>(jitter + 1)) : 0);
}

void Services::Input() {
  ++frame_;
  std::vector<Posted> due;
  auto split =
      std::stable_partition(queue_.begin(), queue_.end(), [&](const Posted& p) { return p.due > frame_; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(queue_.end()));
  queue_.erase(split, queue_.end());
  std::sort(due.begin(), due.end(), [](const Posted& a, const Posted& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // What these answers post goes to a later frame (due > frame_), never into this pass.
  for (Posted& p : due) p.fn();
}

}  // namespace engine
