#pragma once
// The built-in avatars, one picture per avatar number: the profile's choice, the survival board's
// rivals and the PvP opponent all draw from this one list.
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace content {

inline constexpr int kAvatarCount = 10;

inline std::vector<engine::SpritePtr> AvatarList() {
  std::vector<engine::SpritePtr> list;
  for (int i = 0; i < kAvatarCount; ++i) list.push_back(engine::Sprite::Named("avatar_" + std::to_string(i)));
  return list;
}

}  // namespace content
