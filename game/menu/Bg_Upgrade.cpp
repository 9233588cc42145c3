#include "game/menu/Bg_Upgrade.h"

#include "game/equipment/ItemInventory.h"

namespace game {

void Bg_Upgrade::OnDisable() {
  // A menu scene being torn down has lost its equipment manager already, and the cell does nothing
  // then: the slot is kept for the next start.
  if (ItemInventory* cell = isItem ? ItemInventory_Item.get() : ItemInventory_Weapon.get()) cell->RemovedItem();
}

}  // namespace game
