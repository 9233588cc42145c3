#pragma once
// A UI image: a sprite (by name), a colour, and a fill amount for bars and rings.
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class UIImage : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  /// Filled images show only `fillAmount` of themselves.
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Where the fill starts: 0 left / bottom (or the first corner of a radial fill), 1 right / top.
  int fillOrigin = 0;
  bool fillClockwise = true;

  /// The sprite, or nullptr for none (drawn as a plain panel).
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
  /// Shows the named (interned) sprite; an empty name clears the sprite.
  void SetSprite(std::string_view name) { sprite_ = name.empty() ? nullptr : Sprite::Named(name); }
  /// The sprite's name ("" without a sprite).
  std::string_view spriteName() const {
    return sprite_ ? std::string_view(sprite_->name) : std::string_view();
  }

  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1 (a bar never shows more than full or less than empty; NaN reads as 0).
  void SetFillAmount(float amount);

  /// Sizes the rectangle to the sprite's native size (needs a RectTransform; no-op without sprite).
  void SetNativeSize();

 private:
  SpritePtr sprite_;
  float fillAmount_ = 1;
};

}  // namespace engine
