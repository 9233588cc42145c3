#pragma once
// The built-in avatars, one picture per avatar number: the profile's choice, the survival board's
// rivals and the PvP opponent all draw from this one list. The pictures are drawn in code (a head
// and shoulders on a colour of their own), made once.
#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/Social.h"
#include "engine/ui/Sprite.h"

namespace content {

inline constexpr int kAvatarCount = 10;

inline const std::vector<engine::SpritePtr>& AvatarList() {
  static const std::vector<engine::SpritePtr> list = [] {
    std::vector<engine::SpritePtr> out;
    for (int i = 0; i < kAvatarCount; ++i) {
      const std::string name = "avatar_" + std::to_string(i);
      auto picture = std::make_shared<engine::Image>(engine::Social::MakeAvatar(64, 64, name));
      out.push_back(engine::Sprite::Create(name, picture, 0, 0, 64, 64, {0.5f, 0.5f}));
    }
    return out;
  }();
  return list;
}

}  // namespace content
