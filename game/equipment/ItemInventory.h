#pragma once
// One cell of an equipment grid (the inventory's five grids and the blacksmith's two), and the
// component on the blacksmith slots. The cell template has the icon as its first child and the level
// text as its second; `ig` and `textLevel` are those two. A press on the cell routes by where the
// cell lives: a blacksmith cell puts its piece into the blacksmith slot of its side, an inventory
// cell selects the piece for equipping and selling.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace game {

class ItemInventory : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  engine::Ref<engine::UIImage> ig;
  engine::Ref<engine::Text> textLevel;
  /// Accessory kind 1..4 (set on each accessory template).
  int indexType = 0;
  /// Set on the weapon template.
  bool isVuKhi = false;
  /// The cell belongs to a blacksmith grid (or is a blacksmith slot).
  bool isUpgrade = false;
  /// Set on every weapon cell by the weapon fill.
  bool isUpgrade_VuKhi = false;
  /// The identity string of the piece.
  std::string stringValue;
  /// The part shown only in the inventory grids.
  ObjRef obj_Inventory;
  /// The Select and Sell group, the Select button (its first child is its caption), the highlight of
  /// the selected cell, the worn marker.
  ObjRef obj_Sell_Select, obj_Btn_Select, light_Selected, text_Selected;
  ObjRef obj_Btn_Sell;
  engine::Ref<engine::Text> text_Info1, text_Info2, text_Name;

  /// The cell's button: routes the press.
  void AddItem();
  /// Takes this cell's side out of the blacksmith slot (blacksmith cells only).
  void RemovedItem();

  /// The Select button's caption ("Select" / "Selected").
  engine::Text* SelectCaption() const;

  ENGINE_METHODS(ItemInventory, engine::Behaviour, ENGINE_METHOD(AddItem), ENGINE_METHOD(RemovedItem))
};

}  // namespace game
