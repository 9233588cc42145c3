/*
 * Makes sprites and hands them out as shared pointers to const. Named ones live in a table for the
 * whole process, guarded by one lock, so equal names share one object; cut ones are new each time
 * and stay out of the table. Pixels copies a cut sprite's part of the texture into an image of its
 * own.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace engine {

namespace {
// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, SpritePtr, std::less<>>& Interned() {
  static std::map<std::string, SpritePtr, std::less<>> sprites;
  return sprites;
}
std::mutex& InternLock() {
  static std::mutex m;
  return m;
}
}  // namespace

SpritePtr Sprite::Named(std::string_view name) {
  std::lock_guard lock(InternLock());
  auto& m = Interned();
  auto it = m.find(name);
  if (it != m.end()) return it->second;
  auto s = std::make_shared<Sprite>();
  s->name = std::string(name);
  m.emplace(s->name, s);
  return s;
}

SpritePtr Sprite::Register(std::string_view name, Vec2 size) {
  std::lock_guard lock(InternLock());
  auto s = std::make_shared<Sprite>();
  s->name = std::string(name);
  s->size = size;
  // Replaces the table's entry rather than editing the sprite, so a pointer obtained earlier no
  // longer compares equal to what Named returns.
  Interned()[s->name] = s;
  return s;
}

SpritePtr Sprite::Create(std::string name, std::shared_ptr<const Image> texture, int x, int y, int w, int h,
                         Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->pivot = pivot;
  int tw = texture ? texture->width : 0, th = texture ? texture->height : 0;
  s->rectX = std::clamp(x, 0, tw);
  s->rectY = std::clamp(y, 0, th);
  // The size is limited to what remains past the corner: x = 90 and w = 20 in a texture 100 wide
  // leave 10. Without a texture everything becomes 0.
  s->rectWidth = std::clamp(w, 0, tw - s->rectX);
  s->rectHeight = std::clamp(h, 0, th - s->rectY);
  s->size = {static_cast<float>(s->rectWidth), static_cast<float>(s->rectHeight)};
  s->texture = std::move(texture);
  return s;
}

Image Sprite::Pixels() const {
  Image out;
  if (!texture || rectWidth <= 0 || rectHeight <= 0) return out;
  // A pixel buffer shorter than its stated size would be read past its end below.
  if (texture->rgba.size() < static_cast<size_t>(texture->width) * texture->height * 4) return out;
  out.width = rectWidth;
  out.height = rectHeight;
  out.rgba.resize(static_cast<size_t>(rectWidth) * rectHeight * 4);
  // Texture rows are stored top to bottom; the rectangle is measured from the bottom.
  for (int row = 0; row < rectHeight; ++row) {
    // In a texture 100 high, a cut with rectY 10 and height 20 reads rows 70 to 89.
    int srcRow = texture->height - 1 - (rectY + rectHeight - 1 - row);
    const uint8_t* src = texture->rgba.data() + (static_cast<size_t>(srcRow) * texture->width + rectX) * 4;
    std::copy(src, src + static_cast<size_t>(rectWidth) * 4,
              out.rgba.data() + static_cast<size_t>(row) * rectWidth * 4);
  }
  return out;
}

}  // namespace engine
