/*
 * Gives the fight inputs their start values, so typeMode is 0 until something sets it.
 */
#include "game/battle/standins/ManagerMenu.h"

#if !__has_include("game/menu/ManagerMenu.h")
namespace game {

int ManagerMenu::typeMode = 0;
int ManagerMenu::itemDef = 0;
int ManagerMenu::itemHp = 0;
int ManagerMenu::itemAtk = 0;
int ManagerMenu::betGem = 0;
std::string ManagerMenu::nameEnemyAI;
int ManagerMenu::level_PvP = 0;
int ManagerMenu::avatar_PvP = 0;
bool ManagerMenu::openfirst = false;
std::array<std::string, 20> ManagerMenu::MILESSURVIVAL = [] {
  std::array<std::string, 20> keys;
  // The key number is the index plus one: index 0 holds "stage1", index 19 "stage20".
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = "stage" + std::to_string(i + 1);
  return keys;
}();

}  // namespace game
#endif
