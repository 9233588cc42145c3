#pragma once
// The menu's economy screens: the shop's four tabs with their covers, draw and popups; the lucky
// wheel's boxes, buttons, covers and prize popup; the survival panel's bests, milestones and boosts;
// the video ladder's five steps. MenuScene.cpp calls these while it builds the "Menu" scene, each on
// the panel it made, after that panel's own buttons, so the blockers lie above them.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/menu/ManagerMenu.h"

namespace game {
class DaillyGift;
class ManagerCard;
class ManagerCase;
class ManagerMission;
class ManagerShop;
class SurivalPanel;
}  // namespace game

namespace content {

class MenuEconomyScreens {
 public:
  MenuEconomyScreens(engine::World& w, game::ManagerMenu& menu) : w_(w), menu_(menu) {}

  /// The shop's tab contents (menu.obj_Shop_* must be set), the draw's blocker and the popups.
  void Shop(engine::GameObject* shop);
  /// The wheel's boxes, buttons, covers, blocker and prize popup (menu.managerWheel must be set).
  void Wheel(engine::GameObject* wheel);
  /// The survival panel's component, bests, texts, milestones and boost buttons.
  void Survival(engine::GameObject* panel);
  /// The video ladder on its panel; sets menu.panelVideo.
  void Ladder(engine::GameObject* panel);
  /// The boost countdowns of the start screen; sets menu.timeX2_Coin .. obj_X2_Exp.
  void Boosts(engine::GameObject* start);
  /// The daily missions' eight rows and the mega chest; sets menu.managerMission.
  void Missions(engine::GameObject* panel);
  /// The daily gift's chest, present pictures, claim buttons and reward popup.
  void Gift(engine::GameObject* panel, game::DaillyGift& gift);
  /// The special-box screen: the two chests on the left, the card box on the right (its manager
  /// is menu.managerCard).
  void SpecialBox(engine::GameObject* panel);
  /// What the screens' components lack ("" when complete).
  std::vector<std::string> CheckStructure() const;

 private:
  void ItemTab(engine::GameObject* tab);
  void RowTab(engine::GameObject* tab, bool stamina);
  void WeaponTab(engine::GameObject* tab);
  void Chests(engine::GameObject* panel);
  void Cards(engine::GameObject* panel);

  engine::World& w_;
  game::ManagerMenu& menu_;
  game::ManagerShop* shop_ = nullptr;
  game::SurivalPanel* survival_ = nullptr;
  game::DaillyGift* gift_ = nullptr;
  game::ManagerCase* case_ = nullptr;
};

}  // namespace content
