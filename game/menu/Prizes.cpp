/*
 * Turns prize grants into additions on stored integers, each saved at once, and has the equipment
 * and upgrade screens rebuild themselves afterwards.
 */
#include "game/menu/Prizes.h"

#include "game/equipment/Catalogue.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/ManagerUpgrade.h"
#include "game/menu/SavedKeys.h"

namespace game {

void AddStored(const char* key, int add) {
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt(key, prefs.GetInt(key) + add);
  prefs.Save();
}

// Kind 7 raises "M_SL7".
void MissionCount(int kind, int amount) { AddStored(KeyOf("M_SL", kind).c_str(), amount); }

// The level plays no part: "KiemLuc" gives "icon_KiemLuc".
engine::SpritePtr PieceSprite(const std::string& stem) { return engine::Sprite::Named("icon_" + stem); }

void GrantPiece(const std::string& stem, int level) { AddStored(CountKey(stem, level).c_str(), 1); }

// Call it after the grants, so that the screens rebuild from the new counts.
void RefreshAfterGrant() {
  if (ManagerDataItem::Instance) ManagerDataItem::Instance->Set_Reset();
  if (ManagerUpgrade::Instance) ManagerUpgrade::Instance->Set_Reset();
}

}  // namespace game
