/*
 * Works out a renderer's world rectangle and layer rank, and tells the object's other components
 * when disabling hides a renderer that was in view.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Render.h"

namespace engine {

void Renderer::Bounds(Vec2* min, Vec2* max) const {
  Vec3 p = transform().position();
  Vec3 s = transform().lossyScale();
  // The absolute value keeps min below max when a negative scale mirrors the object.
  float hw = std::fabs(size.x * s.x) / 2, hh = std::fabs(size.y * s.y) / 2;
  *min = {p.x - hw, p.y - hh};
  *max = {p.x + hw, p.y + hh};
}

int Renderer::SortingLayerRank(const std::string& name) {
  if (name == "Background") return 0;
  if (name == "Default") return 1;
  if (name == "Player") return 2;
  if (name == "UI") return 3;
  // An unknown layer name ranks as "Default".
  return 1;
}

void Renderer::OnEnable() { world().Get<RenderSystem>(); }

void Renderer::OnDisable() {
  // A hidden renderer is no longer seen.
  if (visible_) {
    // Cleared before the notices go out, so code they run already finds this renderer unseen.
    visible_ = false;
    for (auto& c : gameObject().components())
      if (c.get() != this && c->isActiveAndEnabled() && c->Handles(kHandlesBecameInvisible))
        c->OnBecameInvisible();
  }
}

}  // namespace engine
