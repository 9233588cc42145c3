#pragma once
// The menu's hero-build screens: the statistics on the start screen, the four tabs of the upgrade
// screen (stat upgrades, skill tree, the accessory and the weapon blacksmith) and the inventory
// screen with its grids, slots, compare texts and sale popup, and the equipment manager that drives
// them. MenuScene.cpp calls these while it builds the "Menu" scene.
#include "engine/core/World.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/ManagerMenu.h"

namespace content {

class MenuHeroScreens {
 public:
  MenuHeroScreens(engine::World& w, game::ManagerMenu& menu) : w_(w), menu_(menu) {}

  /// The equipment manager's object (a root of its own, made before the canvas) and the holding
  /// node of old grid cells; fills the records of the menu's total and of the manager.
  void Managers();
  /// The six statistics and the power on the start screen.
  void StartStats(engine::GameObject* start);
  /// The four tabs of the upgrade screen, with their managers; sets heroPanel .. weaponPanel.
  void UpgradeTabs(engine::GameObject* upgrade);
  /// The blacksmith's shared hint, lock and warning; call after everything else on the upgrade screen
  /// so that the lock lies above it all.
  void SmithOverlay(engine::GameObject* upgrade);
  /// The inventory screen's grids, tabs, slots, compare texts and sale popup.
  void Inventory(engine::GameObject* inventory);

 private:
  void HeroTab(engine::GameObject* tab);
  void SkillTab(engine::GameObject* tab);
  void SmithSide(engine::GameObject* tab, bool weapon);
  /// A scrolling grid: the scroll view named `view` with its cell parent `grid`.
  engine::GameObject* Grid(engine::GameObject* parent, const std::string& view, const std::string& grid,
                           engine::Vec2 pos, engine::Vec2 size, int columns, engine::GameObject** content);

  engine::World& w_;
  game::ManagerMenu& menu_;
  game::ManagerDataItem* items_ = nullptr;
};

}  // namespace content
