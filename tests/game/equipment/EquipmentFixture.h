#pragma once
// The menu scene with its equipment screens, driven through the UI routing: pieces granted by their
// count keys and a rebuild (as every granting screen does), cells pressed by name, and the grids read
// back from the scene.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/Audio.h"
#include "engine/ui/UI.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/ManagerUpgrade.h"
#include "tests/game/menu/MenuTestSupport.h"

namespace equiptest {

using engine::GameObject;
using game::ItemInventory;
using game::ManagerDataItem;

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll(world);
    LoadMenu();
  }
  /// Loads the menu scene and runs its first frame (the menu start): a restart of the game.
  void LoadMenu() {
    world.LoadSceneNow("Menu");
    world.Tick(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  game::ManagerMenu& menu() { return *game::ManagerMenu::Instance; }
  ManagerDataItem& items() { return *ManagerDataItem::Instance; }

  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
  }
  /// The press must not reach the button (covered, hidden, ...).
  void Refused(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    EXPECT_FALSE(r.fired) << name << " fired";
  }
  /// Adds copies of a piece and rebuilds, as a granting screen does.
  void Grant(const std::string& stem, int level, int copies = 1) {
    std::string key = game::CountKey(stem, level);
    prefs().SetInt(key, prefs().GetInt(key) + copies);
    items().Set_Reset();
  }
  int Count(const std::string& stem, int level) { return prefs().GetInt(game::CountKey(stem, level)); }
  int Int(const std::string& key) { return prefs().GetInt(key); }

  /// The cells of a grid parent, in grid order.
  static std::vector<ItemInventory*> Cells(const game::ManagerDataItem::ObjRef& parent) {
    std::vector<ItemInventory*> out;
    for (const auto& c : parent->children())
      if (auto* cell = c->GetComponent<ItemInventory>()) out.push_back(cell);
    return out;
  }
  static std::vector<std::string> Identities(const game::ManagerDataItem::ObjRef& parent) {
    std::vector<std::string> out;
    for (ItemInventory* c : Cells(parent)) out.push_back(c->stringValue);
    return out;
  }
  /// Presses one cell of a grid by its place.
  void PressCell(const game::ManagerDataItem::ObjRef& parent, size_t index) {
    std::vector<ItemInventory*> cells = Cells(parent);
    ASSERT_LT(index, cells.size());
    std::string path = engine::UI::PathOf(cells[index]->gameObject());
    engine::PressResult r = engine::UI::Press(world, path);
    ASSERT_TRUE(r.fired) << path << ": " << r.message;
  }
  static bool Shown(const game::ManagerDataItem::ObjRef& o) { return o && o->activeSelf(); }
  static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }

  void OpenInventory() {
    Press("btnInventory");
    Frames(1);
  }
  void OpenUpgrade(const char* tab) {
    Press("btnUpgrade");
    Press(tab);
    Frames(1);
  }
  std::vector<std::string> Clips() {
    return world.Get<engine::Audio>().recording()->clipsPlayed();
  }
  void ClearClips() { world.Get<engine::Audio>().recording()->Clear(); }

  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  engine::World world;
};

}  // namespace equiptest
