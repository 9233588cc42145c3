#pragma once
// The avatar pictures a player and a PvP opponent can wear, by index. The menu's list and the
// battle's list are this one list, so an index drawn in the lobby shows the same face in the fight.
#include <string>
#include <vector>

namespace game {

inline const std::vector<std::string>& AvatarPictures() {
  static const std::vector<std::string> pictures = {"avatar_0", "avatar_1", "avatar_2", "avatar_3",
                                                    "avatar_4", "avatar_5", "avatar_6", "avatar_7"};
  return pictures;
}

}  // namespace game
