#pragma once
// On the background of a blacksmith side: whenever the background is hidden (the side given up for
// the other one, the tab or the upgrade screen closed), the side's slot is emptied and gives back
// what it held.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class ItemInventory;

class Bg_Upgrade : public engine::Behaviour {
 public:
  /// The accessory side's background (else the weapon side's).
  bool isItem = false;
  /// The cell components of the two blacksmith slots.
  engine::Ref<ItemInventory> ItemInventory_Item, ItemInventory_Weapon;

  void OnDisable() override;
};

}  // namespace game
