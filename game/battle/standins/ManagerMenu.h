#pragma once
// The menu's statics that carry a fight's inputs into the battle. Stand-in until the menu's own
// ManagerMenu lands in game/menu/; then this header forwards to it.
#if __has_include("game/menu/ManagerMenu.h")
#include "game/menu/ManagerMenu.h"
#else
#include <array>
#include <string>

namespace game {

class ManagerMenu {
 public:
  /// The fight's mode: 0 campaign, 1 survival, 2 PvP. Lives for the whole run.
  static inline int typeMode = 0;
  static inline int itemDef = 0, itemHp = 0, itemAtk = 0;
  static inline int betGem = 0;
  static inline std::string nameEnemyAI;
  static inline int level_PvP = 0;
  static inline int avatar_PvP = 0;
  static inline bool openfirst = false;
  static inline const std::array<std::string, 20> MILESSURVIVAL = [] {
    std::array<std::string, 20> keys;
    for (size_t i = 0; i < keys.size(); ++i) keys[i] = "stage" + std::to_string(i + 1);
    return keys;
  }();
};

}  // namespace game
#endif
