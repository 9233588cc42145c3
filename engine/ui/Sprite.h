#pragma once
// Sprites of the user interface. The game ships no art: most sprites are only a name (the window
// draws a panel with the name), interned so that two images showing the same named sprite hold the
// same sprite, and sprite identity can be compared. A sprite can also be cut from an image in memory
// (the player's downloaded avatar).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/storage/Png.h"

namespace engine {

struct Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

struct Sprite {
  std::string name;
  /// Native size in canvas units.
  Vec2 size{100, 100};
  /// Pivot as a fraction of the size.
  Vec2 pivot{0.5f, 0.5f};
  /// The image a cut sprite shows; nullptr for a named placeholder.
  std::shared_ptr<const Image> texture;
  /// The cut rectangle in the texture's pixels, measured from its lower-left corner.
  int rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;

  /// The interned sprite of this name (100 x 100 unless registered with another size).
  static SpritePtr Named(std::string_view name);
  /// Sets the native size of a named sprite (authoring data); existing holders keep the old one.
  static SpritePtr Register(std::string_view name, Vec2 size);
  /// A new sprite showing the rectangle (x, y from the lower-left, w, h) of `texture`. The rectangle
  /// is clipped to the texture.
  static SpritePtr Create(std::string name, std::shared_ptr<const Image> texture, int x, int y, int w, int h,
                          Vec2 pivot);
  /// The cut pixels as 8-bit RGBA rows from top to bottom (empty for a placeholder).
  Image Pixels() const;
};

}  // namespace engine
