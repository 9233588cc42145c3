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
  static int typeMode;
  static int itemDef, itemHp, itemAtk;
  static int betGem;
  static std::string nameEnemyAI;
  static int level_PvP;
  static int avatar_PvP;
  static bool openfirst;
  static std::array<std::string, 20> MILESSURVIVAL;
};

}  // namespace game
#endif
