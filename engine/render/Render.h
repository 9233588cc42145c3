#pragma once
// The render system: once a frame (headless too) it works out which renderers the main camera
// sees and sends OnBecameInvisible on the visible-to-invisible change; in the window it also draws.
#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Renderer;

class RenderSystem : public System {
 public:
  explicit RenderSystem(World& world) : world_(world) {}
  void Render() override;
  int Order() const override { return 900; }
  /// Set by the window: draws the frame after visibility is known.
  std::function<void(World&)> drawHook;

 private:
  void Visibility();
  World& world_;
  std::vector<Renderer*> scratch_;
};

}  // namespace engine
