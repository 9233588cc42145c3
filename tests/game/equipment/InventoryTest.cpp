// The inventory screen through the menu scene: the grids built from the counts, their texts, the
// sale, the tabs, and the grids kept exact over any sequence of grants, sales, equips and upgrades.
#include <random>

#include "engine/core/Format.h"
#include "tests/game/equipment/EquipmentFixture.h"

namespace {

using equiptest::MenuTest;
using game::ItemInventory;

// Adds nothing to the fixture. SetUp has already loaded the menu once on a fresh save, so a test
// that writes worn, count or node keys straight into the prefs calls LoadMenu again to have them
// picked up.
class InventoryTest : public MenuTest {};

TEST_F(InventoryTest, AFreshSaveWearsItsOneWhiteSwordAndOwnsNoAccessory) {
  // ASSERT rather than EXPECT, because the next line indexes cell 0 and an empty grid would make
  // that read invalid.
  ASSERT_EQ(Identities(items().transParrentVuKhi), std::vector<std::string>{"111"});
  ItemInventory* sword = Cells(items().transParrentVuKhi)[0];
  EXPECT_EQ(TextOf(sword->text_Name), "Scimitar");
  EXPECT_EQ(TextOf(sword->text_Info1), "+6");
  EXPECT_EQ(TextOf(sword->text_Info2), "");
  EXPECT_TRUE(Shown(sword->text_Selected));
  EXPECT_EQ(sword->SelectCaption()->text(), "Selected");
  EXPECT_EQ(TextOf(items().textLevelEquipVuKhi), "1");
  EXPECT_TRUE(Shown(game::ManagerDataItem::ObjRef(&items().igEquipVuKhi->gameObject())));
  for (auto* parent : {&items().transParrentNhan, &items().transParrentVongCo, &items().transParrentDaiLung,
                       &items().transParrentKinh})
    EXPECT_TRUE(Cells(*parent).empty());
  for (auto* slot : {&items().igEquipNhan, &items().igEquipVongCo, &items().igEquipDaiLung, &items().igEquipKinh})
    EXPECT_FALSE((*slot)->gameObject().activeSelf());
  EXPECT_EQ(Int("GiftItem"), 1);
  // The blacksmith lists the same sword.
  EXPECT_EQ(Identities(items().transParrentUpgrade_VuKhi), std::vector<std::string>{"111"});
}

TEST_F(InventoryTest, CellsShowEachKindsStatisticsAndNameInGradeThenLevelOrder) {
  const game::GameData& data = content::BattleGameData();
  // The grants run gold, silver, common, the reverse of the expected grid order, so a grid that
  // merely appended new pieces would fail.
  Grant("DaiLungVang", 3);
  Grant("DaiLungBac", 7);
  Grant("DaiLungThuong", 2, 2);
  Grant("NhanVang", 1);
  Grant("KiemLuc", 4);
  auto f = [](float v) { return engine::FormatGeneral(v); };
  // Belts: common (two copies side by side), then silver, then gold.
  std::vector<ItemInventory*> belts = Cells(items().transParrentDaiLung);
  // An identity is kind, grade and level written side by side: belts are kind 3, so the silver
  // belt of level 7 is 327. Two copies of 312 take places 0 and 1, which puts silver at 2 and gold
  // at 3 in the checks below.
  ASSERT_EQ(Identities(items().transParrentDaiLung), (std::vector<std::string>{"312", "312", "327", "333"}));
  // The statistics rows count from 0 and levels from 1, so level 3 is row 2, and the level 7 belt
  // below reads row 6.
  const auto& gold = data.inventory.DaiLungVang[2];
  EXPECT_EQ(TextOf(belts[3]->text_Info1), "+" + f(gold.def));
  EXPECT_EQ(TextOf(belts[3]->text_Info2), "+" + f(gold.crit) + "%");
  EXPECT_EQ(TextOf(belts[3]->text_Name), "White Tiger Belt");
  EXPECT_EQ(TextOf(belts[2]->text_Info2), "+" + f(data.inventory.DaiLungBac[6].crit) + "%");
  EXPECT_EQ(TextOf(belts[2]->text_Name), "White Snake Belt");
  EXPECT_EQ(belts[0]->textLevel->text(), "2");
  EXPECT_EQ(belts[0]->ig->sprite(), items().daiLungThuong);
  ItemInventory* ring = Cells(items().transParrentNhan)[0];
  EXPECT_EQ(TextOf(ring->text_Info1), "+" + f(data.inventory.NhanVang[0].hp));
  EXPECT_EQ(TextOf(ring->text_Name), "Rings Gold");
  // A green weapon shows damage and speed; weapons list every sword first.
  ASSERT_EQ(Identities(items().transParrentVuKhi), (std::vector<std::string>{"111", "124"}));
  // Identity 124 is weapon kind 1, grade 2 (green), level 4, hence LevelLuc[3]. It follows 111
  // because both are swords and the lower grade is listed first.
  ItemInventory* green = Cells(items().transParrentVuKhi)[1];
  EXPECT_EQ(TextOf(green->text_Info1), "+" + f(data.dKiem.LevelLuc[3].dame));
  EXPECT_EQ(TextOf(green->text_Info2), "+" + f(data.dKiem.LevelLuc[3].speed));
  EXPECT_EQ(TextOf(green->text_Name), "Long Sword");
}

TEST_F(InventoryTest, SellingCreditsAnEarningOfAThousandAndRebuildsWithoutTheCell) {
  // From a balance of 500 the three cases end at 1500, 2500 and 1550; the last is 1000 plus 5 % of
  // 1000.
  struct Case {
    int boost;
    int tree3;
    int credited;
  };
  // The boost doubles the earning; the gold node's share (5 % at level 1, read at the menu start) adds.
  for (Case c : {Case{0, 0, 1000}, Case{30, 0, 2000}, Case{0, 1, 1050}}) {
    SCOPED_TRACE(c.boost);
    // Each pass writes all four keys again, because the sale of the pass before changed the coins
    // and the count, and the prefs outlive a menu load. LoadMenu has to come after them, since the
    // node's share is read at the menu start.
    prefs().SetInt("X2Coin", c.boost);
    prefs().SetInt("Tree3", c.tree3);
    prefs().SetInt("Coin", 500);
    prefs().SetInt("GayTrang2", 2);
    LoadMenu();
    OpenInventory();
    Press("btnTabVuKhi");
    Press("Weapon312");
    Press("obj_Btn_Sell");
    EXPECT_TRUE(Shown(items().obj_PopUp_Sell));
    EXPECT_EQ(items().level_Text_PopUp->text(), "2");
    Press("btn_Cancel_Sell_PopUp");
    EXPECT_EQ(Count("GayTrang", 2), 2);
    // The cell is not pressed again after Cancel: closing the popup must leave the piece selected,
    // or this second Sell would have nothing to offer.
    Press("obj_Btn_Sell");
    Press("btn_Ok_Sell_PopUp");
    EXPECT_FALSE(Shown(items().obj_PopUp_Sell));
    EXPECT_EQ(Int("Coin"), 500 + c.credited);
    EXPECT_EQ(Count("GayTrang", 2), 1);
    // One staff of two was sold, so 312 must still be listed once. Reading the grid before any
    // frame has run shows that the rebuild takes the old cells out of the parent at once.
    EXPECT_EQ(Identities(items().transParrentVuKhi), (std::vector<std::string>{"111", "312"}));
    Frames(1);  // the old cells are gone at the end of the frame
    EXPECT_EQ(Identities(items().transParrentVuKhi), (std::vector<std::string>{"111", "312"}));
  }
}

// The worn keys hold only a grade and a level, so they cannot tell one copy from another. Selling
// either copy therefore clears them, even though an equal ring is still owned.
TEST_F(InventoryTest, SellingEitherOfTwoCopiesOfTheWornRingTakesItOff) {
  prefs().SetInt("NhanBac3", 2);
  prefs().SetInt("TypeNhanHero", 2);
  prefs().SetInt("LevelNhanHero", 3);
  LoadMenu();
  std::vector<ItemInventory*> rings = Cells(items().transParrentNhan);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_TRUE(Shown(rings[0]->text_Selected));  // the first in grid order carries the marker
  EXPECT_FALSE(Shown(rings[1]->text_Selected));
  OpenInventory();
  Press("btnTabNhan");
  // Both cells carry the identity 123 and so cannot be told apart by it; the press goes by place
  // in the grid.
  PressCell(items().transParrentNhan, 1);  // the copy without the marker
  Press("obj_Btn_Sell");
  Press("btn_Ok_Sell_PopUp");
  EXPECT_EQ(Int("TypeNhanHero"), 0);
  EXPECT_EQ(Int("LevelNhanHero"), 0);
  EXPECT_EQ(Count("NhanBac", 3), 1);
  EXPECT_FALSE(items().igEquipNhan->gameObject().activeSelf());
  // The sale rebuilt the grid, so the cell pointers taken earlier must be fetched again before
  // they are used.
  rings = Cells(items().transParrentNhan);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_FALSE(Shown(rings[0]->text_Selected));
}

TEST_F(InventoryTest, SellingTheWornWeaponLeavesTheHeroBareHanded) {
  // Two copies, so that one is left after the sale: the hero must end bare handed and not slip
  // into the remaining sword. Type and level go to 0 while the grade key keeps its 1.
  prefs().SetInt("KiemTrang1", 2);
  LoadMenu();
  OpenInventory();
  Press("Weapon111");
  Press("obj_Btn_Sell");
  Press("btn_Ok_Sell_PopUp");
  EXPECT_EQ(Int("TypeVuKhiHero"), 0);
  EXPECT_EQ(Int("LevelVuKhiHero"), 0);
  EXPECT_EQ(Int("TypeSmallVuKhiHero"), 1);
  EXPECT_FALSE(items().igEquipVuKhi->gameObject().activeSelf());
  EXPECT_EQ(Count("KiemTrang", 1), 1);
}

TEST_F(InventoryTest, ATabPressHasOneEffectHoweverOftenTheGridsWereRebuilt) {
  for (int i = 0; i < 4; ++i) items().Set_Reset();
  // SetUp built the grids once and the loop four times more. A rebuild that added its listener
  // again would show a count above 1 here.
  EXPECT_EQ(items().btnNhan->onClick.listenerCount(), 1u);
  EXPECT_EQ(items().btnNhan_Equip->onClick.listenerCount(), 1u);
  OpenInventory();
  Press("btnTabKinh");
  // The views stand in tab order, so tab n is index n - 1: the glasses are tab 4 and index 3, the
  // necklaces tab 2 and index 1.
  const game::ManagerDataItem::ObjRef* views[5] = {&items().objScrollNhan, &items().objScrollVongCo,
                                                   &items().objScrollDaiLung, &items().objScrollKinh,
                                                   &items().objScrollVuKhi};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(*views[i]), i == 3) << i;
  Press("slotVongCo");  // the slot frames open their grid too
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(*views[i]), i == 1) << i;
  // Tabs run from 1 to 5, so 0 and 6 are the nearest values outside. 0 must close the necklace
  // grid left open above, and 6 must open none.
  for (int outside : {0, 6}) {
    items().GetObjItemBtn(outside);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Shown(*views[i]));
  }
}

TEST_F(InventoryTest, AGrantFromAnotherScreenShowsWithoutReopening) {
  OpenInventory();
  Press("btnTabKinh");
  Grant("KinhPhuongHoang", 10);
  // Kind 4, grade 5, level 10: level 10 gives an identity of four digits, which the cell name
  // Item4510 carries too.
  ASSERT_EQ(Identities(items().transParrentKinh), std::vector<std::string>{"4510"});
  Press("Item4510");
  EXPECT_EQ(TextOf(items().plus_Def_Info), TextOf(Cells(items().transParrentKinh)[0]->text_Info1));
}

// ---------------- the grids stay exact ----------------

/// Every grid holds exactly one cell per copy owned (identities in catalogue order), exactly one worn
/// marker per worn piece, and the blacksmith grids hide the slot piece's cell and nothing else.
class GridInvariantTest : public MenuTest {
 protected:
  // Builds the expected list from the count keys alone, without looking at any grid. The nesting
  // of the loops is the catalogue order, and it is numeric: level 10 comes after level 9, where
  // sorting the strings would put 1110 before 112. For weapons the kind argument is ignored and
  // all four kinds are listed.
  std::vector<std::string> Owned(bool weapon, int kind) {
    std::vector<std::string> out;
    if (weapon) {
      for (int k = 1; k <= 4; ++k)
        for (int g = 1; g <= 2; ++g)
          for (int l = 1; l <= 10; ++l)
            for (int c = 0; c < Count(game::WeaponStem(k, g), l); ++c) out.push_back(game::Identity(k, g, l));
    } else {
      for (int g = 1; g <= 5; ++g)
        for (int l = 1; l <= 10; ++l)
          for (int c = 0; c < Count(game::AccessoryStem(kind, g), l); ++c) out.push_back(game::Identity(kind, g, l));
    }
    return out;
  }
  void CheckGrids(const std::string& step) {
    SCOPED_TRACE(step);
    // parents and wornKeys are both indexed by kind - 1, and the kind also goes into the identity,
    // so the two tables must keep the same order.
    const game::ManagerDataItem::ObjRef* parents[4] = {&items().transParrentNhan, &items().transParrentVongCo,
                                                       &items().transParrentDaiLung, &items().transParrentKinh};
    const char* wornKeys[4][2] = {{"TypeNhanHero", "LevelNhanHero"},
                                  {"TypeVongCoHero", "LevelVongCoHero"},
                                  {"TypeDaiLungHero", "LevelDaiLungHero"},
                                  {"TypeKinhHero", "LevelKinhHero"}};
    std::vector<std::string> allItems;
    for (int kind = 1; kind <= 4; ++kind) {
      std::vector<std::string> owned = Owned(false, kind);
      EXPECT_EQ(Identities(*parents[kind - 1]), owned) << "kind " << kind;
      allItems.insert(allItems.end(), owned.begin(), owned.end());
      // Grade 0 means nothing is worn. The worn identity is then empty, matches no owned piece,
      // and CheckMarkers expects no marker.
      int grade = Int(wornKeys[kind - 1][0]);
      std::string worn = grade ? game::Identity(kind, grade, Int(wornKeys[kind - 1][1])) : "";
      CheckMarkers(*parents[kind - 1], worn, owned);
    }
    std::vector<std::string> weapons = Owned(true, 0);
    EXPECT_EQ(Identities(items().transParrentVuKhi), weapons);
    // Here the type decides, not the grade: taking a weapon off zeroes type and level but leaves
    // the grade key set.
    std::string wornWeapon =
        Int("TypeVuKhiHero") ? game::Identity(Int("TypeVuKhiHero"), Int("TypeSmallVuKhiHero"), Int("LevelVuKhiHero")) : "";
    CheckMarkers(items().transParrentVuKhi, wornWeapon, weapons);
    // Blacksmith grids: accessories of all four kinds, then the weapons.
    EXPECT_EQ(Identities(items().transParrentUpgrade), allItems);
    // Identities also returns inactive cells, so a piece lying in the upgrade slot still counts in
    // this comparison; CheckSmith then looks at which cells are hidden.
    EXPECT_EQ(Identities(items().transParrentUpgrade_VuKhi), weapons);
    CheckSmith(items().transParrentUpgrade_VuKhi, "TypeVuKhiUpgrade", "TypeSmallVuKhiUpgrade", "LevelVuKhiUpgrade");
    CheckSmith(items().transParrentUpgrade, "TypeItemUpgrade", "TypeSmallItemUpgrade", "LevelItemUpgrade");
  }
  void CheckMarkers(const game::ManagerDataItem::ObjRef& parent, const std::string& worn,
                    const std::vector<std::string>& owned) {
    int markers = 0;
    for (ItemInventory* c : Cells(parent))
      if (Shown(c->text_Selected)) {
        ++markers;
        EXPECT_EQ(c->stringValue, worn);
      }
    // With two copies of the worn piece one marker is expected, not two. If the worn piece is not
    // among the owned ones, none is.
    bool wornOwned = std::find(owned.begin(), owned.end(), worn) != owned.end();
    EXPECT_EQ(markers, wornOwned ? 1 : 0) << "worn " << worn;
  }
  void CheckSmith(const game::ManagerDataItem::ObjRef& parent, const char* type, const char* grade,
                  const char* level) {
    // Collects identities with repeats, so hiding both copies of the slot piece would give two
    // entries and fail against the list of one.
    std::vector<std::string> hidden;
    for (ItemInventory* c : Cells(parent))
      if (!c->gameObject().activeSelf()) hidden.push_back(c->stringValue);
    if (Int(type) != 0)
      EXPECT_EQ(hidden, std::vector<std::string>{game::Identity(Int(type), Int(grade), Int(level))});
    else
      EXPECT_LE(hidden.size(), 1u);  // at most the upgraded piece behind the success display
  }
};

TEST_F(GridInvariantTest, AnySequenceOfGrantsSalesEquipsAndUpgradesKeepsTheGridsExact) {
  // The fixed seed makes each run take the same steps. pick uses a plain remainder because the
  // results of the standard distributions may differ between libraries; n must not be 0.
  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  prefs().SetInt("Coin", 1'000'000);
  prefs().SetInt("DoLa", 100'000);
  prefs().SetInt("Lam_TamGiac", 1000);
  prefs().SetInt("Luc_TamGiac", 1000);
  CheckGrids("start");
  std::map<std::string, int> done;  // the sequence must really have sold, equipped and upgraded
  for (int step = 0; step < 120; ++step) {
    // pick(5) gives 0 to 4, and min folds 4 into 3, so 3 comes up two times in five. The next line
    // turns half of those into equips, leaving shares of 1/5 grant, 1/5 sale, 2/5 equip and 1/5
    // upgrade.
    int op = std::min(pick(5), 3);  // grant, sell, equip, upgrade (equips twice as often: few cells suit)
    if (op == 3 && pick(2)) op = 2;
    std::string what;
    if (op == 0) {  // a grant from another screen: a low level, so the grids stay small enough to see
      bool weapon = pick(2);
      int kind = pick(4) + 1, grade = pick(weapon ? 2 : 5) + 1, level = pick(3) + 1;
      Grant(weapon ? game::WeaponStem(kind, grade) : game::AccessoryStem(kind, grade), level);
      what = "grant " + game::Identity(kind, grade, level);
    } else if (op == 1 || op == 2) {  // select a cell of a grid, then sell it or equip it
      menu().Inventory(0);
      int tab = pick(5) + 1;
      items().GetObjItemBtn(tab);
      game::ManagerDataItem::ObjRef parent = tab == 5 ? items().transParrentVuKhi : *std::array{
          &items().transParrentNhan, &items().transParrentVongCo, &items().transParrentDaiLung,
          &items().transParrentKinh}[tab - 1];
      std::vector<ItemInventory*> cells = Cells(parent);
      // The empty case must leave before pick is called with the size, which would divide by zero.
      // The screen is closed before continue, so the next step starts from the plain menu.
      if (cells.size() > 10 || cells.empty()) {
        menu().Inventory(1);
        continue;
      }
      size_t index = pick(static_cast<int>(cells.size()));
      // The label is put together before the press, because a sale rebuilds the grid and replaces
      // these cells.
      what = (op == 1 ? "sell " : "equip ") + cells[index]->stringValue;
      PressCell(parent, index);
      if (op == 1) {
        Press("obj_Btn_Sell");
        Press("btn_Ok_Sell_PopUp");
        ++done["sell"];
      } else if (cells[index]->SelectCaption()->text() == "Select") {
        // A cell whose caption reads Selected is already worn; it is left alone and not counted,
        // so the tally holds real changes only.
        Press("obj_Btn_Select");
        ++done["equip"];
      }
      menu().Inventory(1);
    } else {  // an upgrade at the blacksmith, paid and tried, then the screen closed
      bool weapon = pick(2);
      menu().Upgrade(0);
      if (weapon)
        menu().WeaponUpgrade();
      else
        menu().EquipUpgrade();
      game::ManagerDataItem::ObjRef parent = weapon ? items().transParrentUpgrade_VuKhi : items().transParrentUpgrade;
      std::vector<ItemInventory*> cells = Cells(parent);
      if (cells.empty() || cells.size() > 8) {
        menu().Upgrade(1);
        continue;
      }
      size_t index = pick(static_cast<int>(cells.size()));
      // At most one cell is hidden, so one step onward, wrapping at the end, finds a visible one:
      // in a grid of three, a hidden index 2 becomes 0. A lone hidden cell wraps onto itself, and
      // the check below skips the step.
      if (!cells[index]->gameObject().activeSelf()) index = (index + 1) % cells.size();  // behind the display
      if (!cells[index]->gameObject().activeSelf()) {
        menu().Upgrade(1);
        continue;
      }
      what = "upgrade " + cells[index]->stringValue;
      PressCell(parent, index);
      // Checked while the piece lies in the slot, the state in which the upgrade keys are set and
      // CheckSmith expects exactly that one cell hidden.
      CheckGrids(what + " (in the slot)");
      const char* store = weapon ? "objLam_TamGiac" : "objLuc_TamGiac";
      // The condition does the pressing, so the body is empty. It stops at the first press that
      // does not fire, or after 12.
      for (int s = 0; s < 12 && engine::UI::Press(world, store).fired; ++s) {
      }
      // Counts a try that was really started, whether it then succeeds or fails. The 4.5 seconds
      // that follow are 270 frames, run so that the result has played out before the grids are
      // compared again.
      if (engine::UI::Press(world, weapon ? "btnEnchant_VuKhi" : "btnEnchant_Item").fired) ++done["attempt"];
      Seconds(4.5f);
      CheckGrids(what + " (after the result)");
      menu().Upgrade(1);
    }
    CheckGrids(what);
    // A failed ASSERT inside Press or PressCell returns only from that helper, not from this test.
    // Stopping here keeps the first broken step from being buried under errors that follow from
    // it.
    if (HasFatalFailure() || HasFailure()) return;
  }
  // Steps that meet an empty or overlong grid do nothing, so 120 steps alone prove little. Grants
  // are not tallied because they have no such way out.
  EXPECT_GE(done["sell"], 5);
  EXPECT_GE(done["equip"], 5);
  EXPECT_GE(done["attempt"], 5);
}

}  // namespace
