#pragma once
// Something drawn in the world: a coloured rectangle of a given size standing in for its art, with
// a drawing layer and order. The Render system tells it when it stops being seen by the main camera
// (OnBecameInvisible reaches every component of its object), in headless runs too.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

struct RenderColor {
  float r = 1, g = 1, b = 1, a = 1;
};

class Renderer : public Behaviour {
 public:
  /// Drawing layer ("Default", "Player", "UI") and the order within it; higher draws on top.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  /// The art's name, drawn as a label in the window.
  std::string sprite;
  RenderColor color;
  /// Size in local units, centred on the object (scaled by its transform).
  Vec2 size{1, 1};
  /// The texture offset of a scrolling material.
  Vec2 textureOffset;

  /// Seen by the main camera at the last visibility pass.
  bool isVisible() const { return visible_; }
  /// World-space bounds of the rectangle.
  void Bounds(Vec2* min, Vec2* max) const;
  /// Drawing layers in their order, bottom first.
  static int SortingLayerRank(const std::string& name);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderSystem;
  bool visible_ = false;
  bool everSeen_ = false;
};

}  // namespace engine
