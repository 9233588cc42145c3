// The shop through the menu scene: the trades at their price boundaries and exactly what each
// grants, the video rows with their allowances and covers, the weapon draw's table, its highlight
// path, and a draw that the player leaves in the middle.
#include "EconomyFixture.h"

namespace {

using game::ManagerShop;

class ShopTest : public econtest::EconomyTest {
 protected:
  /// Opens the shop on a tab; a tab's button shows the shop panel again, as reopening it does.
  void OpenTab(const std::string& tab) {
    if (!Shown(menu().shopPanel)) Press("btnShop");
    Press(tab);
    Frames(1);  // a panel shown for the first time binds its buttons when it starts
  }
  std::string PopupAmount() { return shop().text_1->text(); }
};

TEST_F(ShopTest, GemTradesAtTheirPriceBoundariesChangeExactlyTheirKeys) {
  using Changes = std::map<std::string, int>;
  struct Case {
    const char* tab;
    const char* button;
    int gems;
    Changes changes;
    const char* popup;
  };
  const Case cases[] = {
      {"btn_Shop_Item", "btn_Item_1", 179, {}, nullptr},
      {"btn_Shop_Item",
       "btn_Item_1",
       180,
       {{"DoLa", -180}, {"NhanThuong1", 1}, {"VongCoThuong1", 1}, {"KinhThuong1", 1}, {"DaiLungThuong1", 1}},
       "1"},
      {"btn_Shop_Item",
       "btn_Item_3",
       1120,
       {{"DoLa", -1120}, {"NhanVang1", 1}, {"KinhVang1", 1}, {"VongCoVang1", 1}, {"DaiLungVang1", 1}},
       "1"},
      {"btn_Shop_Item", "btn_Item_5", 3999, {}, nullptr},
      {"btn_Shop_Item",
       "btn_Item_5",
       4000,
       {{"DoLa", -4000},
        {"NhanPhuongHoang1", 1},
        {"KinhPhuongHoang1", 1},
        {"VongCoPhuongHoang1", 1},
        {"DaiLungPhuongHoang1", 1}},
       "1"},
      {"btn_Shop_Stamina", "btn_Stamina_2", 49, {}, nullptr},
      {"btn_Shop_Stamina", "btn_Stamina_2", 50, {{"DoLa", -50}, {"Stamina", 55}}, "55"},
      {"btn_Shop_Stamina", "btn_Stamina_4", 200, {{"DoLa", -200}, {"Stamina", 290}}, "290"},
      {"btn_Shop_Stamina", "btn_Stamina_6", 1000, {{"DoLa", -1000}, {"Stamina", 2000}}, "2000"},
      {"btn_Shop_Coin", "btn_Coin2", 50, {{"DoLa", -50}, {"Coin", 5000}, {"M_SL5", 5000}}, "5000"},
      {"btn_Shop_Coin", "btn_Coin4", 299, {}, nullptr},
      {"btn_Shop_Coin", "btn_Coin6", 1000, {{"DoLa", -1000}, {"Coin", 100000}, {"M_SL5", 100000}}, "100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.gems) + " gems");
    Set("DoLa", c.gems);
    OpenTab(c.tab);
    auto before = Ints();
    Press(c.button);
    EXPECT_EQ(Changed(before, Ints()), c.changes);
    EXPECT_EQ(Shown(shop().obj_Recive_1), c.popup != nullptr);
    if (c.popup) {
      EXPECT_EQ(PopupAmount(), c.popup);
      EXPECT_EQ(menu().dolaTexts[3]->text(), std::to_string(Int("DoLa")));
      Press("btn_Ok_Success1");
      EXPECT_FALSE(Shown(shop().obj_Recive_1));
    }
  }
  // The granted pieces are in the inventory's grids at once.
  Press("btnShop_Back");
  Press("btnInventory");
  Press("btnTabNhan");
  EXPECT_TRUE(Shown(game::ObjRef(engine::UI::FindByNameOrPath(world, "Item151"))));
}

TEST_F(ShopTest, CoinsGoThroughTheEarnPathWhileThePopupShowsTheRowsAmount) {
  Set("DoLa", 50);
  Set("X2Coin", 30);
  menu().percent_Gold = 0.1f;
  const int coins = Int("Coin");
  OpenTab("btn_Shop_Coin");
  Press("btn_Coin2");
  EXPECT_EQ(Int("Coin"), coins + 10000 + 1000);
  EXPECT_EQ(PopupAmount(), "5000");
}

TEST_F(ShopTest, VideoRowsPayWhenWatchedAndCoverThemselvesByTheirAllowance) {
  struct Case {
    const char* tab;
    const char* button;
    const char* allowance;
    const char* key;
    int amount;
    game::ObjRef ManagerShop::*full;
    game::ObjRef ManagerShop::*wait;
  };
  const Case cases[] = {
      {"btn_Shop_Stamina", "btn_Stamina_1", "AmountVideoStamina", "Stamina", 10,
       &ManagerShop::obj_Blur_Lock_Stamina, &ManagerShop::obj_Blur_Lock_Stamina_TimeDown},
      {"btn_Shop_Coin", "btn_Coin1", "AmountVideoCoin", "Coin", 500, &ManagerShop::obj_Blur_Lock_Coin,
       &ManagerShop::obj_Blur_Lock_Coin_TimeDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The last video of the day: paid, then the full cover.
    Set(c.allowance, 1);
    OpenTab(c.tab);
    int before = Int(c.key);
    Press(c.button);
    EXPECT_EQ(Int(c.key), before) << "nothing before the video has closed";
    VideoEnds();
    EXPECT_EQ(Int(c.key), before + c.amount);
    EXPECT_EQ(Int(c.allowance), 0);
    EXPECT_EQ(PopupAmount(), std::to_string(c.amount));
    Press("btn_Ok_Success1");
    EXPECT_TRUE(Shown(shop().*c.full));
    EXPECT_FALSE(Shown(shop().*c.wait));
    Refused(c.button);

    // With videos left: the ten-second cover, counting down.
    Set(c.allowance, 3);
    OpenTab(c.tab);  // the shop shown again sets its covers from the allowances
    EXPECT_FALSE(Shown(shop().*c.full));
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
    Press(c.button);
    VideoEnds();
    Press("btn_Ok_Success1");
    EXPECT_EQ(Int(c.allowance), 2);
    ASSERT_TRUE(Shown(shop().*c.wait));
    Refused(c.button);
    Seconds(8);
    EXPECT_TRUE(Shown(shop().*c.wait));
    Seconds(2.5f);
    EXPECT_FALSE(Shown(shop().*c.wait)) << "released at 0";
    // A video closed before its end pays nothing and uses nothing.
    ads().SetWatchToEnd(false);
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
    before = Int(c.key);
    Press(c.button);
    VideoEnds();
    EXPECT_EQ(Int(c.key), before);
    EXPECT_EQ(Int(c.allowance), 2);
    ads().SetWatchToEnd(true);
    // Reopening the shop hides a running countdown cover.
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 1));
    Press(c.button);
    VideoEnds();
    Press("btn_Ok_Success1");
    ASSERT_TRUE(Shown(shop().*c.wait));
    OpenTab(c.tab);
    EXPECT_FALSE(Shown(shop().*c.wait));
    Press("btnShop_Back");
  }
}

TEST_F(ShopTest, TheDrawTableMapsEachValueToItsWeapon) {
  struct Case {
    int r, weapon;
  };
  for (Case c : {Case{0, 0}, Case{19, 0}, Case{20, 1}, Case{39, 1}, Case{40, 2}, Case{49, 2}, Case{50, 3},
                 Case{53, 3}, Case{54, 4}, Case{73, 4}, Case{74, 5}, Case{93, 5}, Case{94, 6}, Case{96, 6},
                 Case{97, 7}, Case{99, 7}, Case{100, -1}, Case{-1, -1}})
    EXPECT_EQ(ManagerShop::WeaponOfDraw(c.r), c.weapon) << c.r;
}

TEST_F(ShopTest, ADrawCommitsItsWeaponWithItsGemsAtThePressAndShowsItAfterTheWalk) {
  Set("DoLa", 99);
  OpenTab("btn_Shop_Weapon");
  auto before = Ints();
  Press("btn_Draw");
  EXPECT_TRUE(Changed(before, Ints()).empty()) << "99 gems draw nothing";
  EXPECT_FALSE(Shown(shop().lock_Panel));

  Set("DoLa", 250);
  Script({{96, 0, 99}});
  before = Ints();
  Press("btn_Draw");
  EXPECT_EQ(Changed(before, Ints()), (std::map<std::string, int>{{"DoLa", -100}, {"ChuyTrang5", 1}}));
  EXPECT_TRUE(Shown(shop().lock_Panel));
  EXPECT_TRUE(shop().Drawing());
  // A second draw while one runs does nothing, whatever reaches it.
  Refused("btn_Draw");
  shop().Choose_Weapon();
  EXPECT_EQ(Int("DoLa"), 150);
  EXPECT_EQ(shop().list_Stt_Radom.back(), 6);
  ASSERT_TRUE(RunUntil([&] { return Shown(shop().obj_Recive_1); }, 5));
  EXPECT_EQ(shop().ig_1->sprite(), shop().weapon[6]);
  EXPECT_EQ(PopupAmount(), "1");
  EXPECT_EQ(Int("ChuyTrang5"), 1) << "shown, not paid again";
  EXPECT_TRUE(Shown(shop().lock_Panel)) << "the blocker stays up until the popup's OK";
  Press("btn_Ok_Success1");
  EXPECT_FALSE(Shown(shop().lock_Panel));
  EXPECT_FALSE(shop().Drawing());
  Press("btn_Draw");
  EXPECT_EQ(Int("DoLa"), 50);
}

TEST_F(ShopTest, TheHighlightPathHoldsMaxValueCellsNoneTwiceInABagAndEndsOnTheWeaponWon) {
  Set("DoLa", 100 * 40);
  OpenTab("btn_Shop_Weapon");
  for (int draw = 0; draw < 40; ++draw) {
    SCOPED_TRACE(draw);
    Press("btn_Draw");
    const std::vector<int>& path = shop().list_Stt_Radom;
    ASSERT_GE(path.size(), 15u);
    ASSERT_LE(path.size(), 21u);
    EXPECT_EQ(path.back(), shop().index_Choose);
    // The cells before the last come from bags of eight: within each run of eight no cell repeats.
    for (size_t start = 0; start + 1 < path.size(); start += 8) {
      std::vector<bool> seen(8, false);
      for (size_t i = start; i < std::min(start + 8, path.size() - 1); ++i) {
        ASSERT_FALSE(seen[path[i]]) << "cell " << path[i] << " twice in one bag";
        seen[path[i]] = true;
      }
    }
    shop().Ok_Congratulation();
  }
}

TEST_F(ShopTest, AWalkWhoseLastTwoCellsAgreeStopsOneStepEarly) {
  // Fifteen cells; every bag draw takes the first cell left: 0..7, then 0..5, then the weapon won.
  // Weapon 5 (r = 80) repeats the cell before it; weapon 0 (r = 10) does not.
  auto framesToPopup = [&](int r) {
    Script({{r, 0, 99}, {15, 15, 21}});
    for (int i = 0; i < 14; ++i) world.random().Script({0.0});
    Press("btn_Draw");
    EXPECT_EQ(shop().list_Stt_Radom.size(), 15u);
    int frames = 0;
    while (!Shown(shop().obj_Recive_1) && frames < 600) {
      world.Tick(kFrame);
      ++frames;
    }
    Press("btn_Ok_Success1");
    return frames;
  };
  Set("DoLa", 200);
  OpenTab("btn_Shop_Weapon");
  const int repeated = framesToPopup(80);
  EXPECT_EQ(shop().list_Stt_Radom[13], 5);
  const int distinct = framesToPopup(10);
  // One wait of 0.07 s fewer: five frames at 60 frames a second.
  EXPECT_EQ(distinct - repeated, 5);
}

TEST_F(ShopTest, LeavingTheSceneDuringADrawKeepsTheGemsSpentAndTheWeaponWon) {
  Set("DoLa", 300);
  OpenTab("btn_Shop_Weapon");
  Script({{97, 0, 99}});
  Press("btn_Draw");
  Frames(20);  // the walk is under way
  ASSERT_TRUE(shop().Drawing());
  LoadMenu();  // the game goes on elsewhere (or stops): the walk never ends
  auto reloaded = Reloaded();
  EXPECT_EQ(reloaded->GetInt("DoLa"), 200);
  EXPECT_EQ(reloaded->GetInt("KiemLuc5"), 1);
  // The next shop draws again at once.
  OpenTab("btn_Shop_Weapon");
  EXPECT_FALSE(Shown(shop().lock_Panel));
  Press("btn_Draw");
  EXPECT_EQ(Int("DoLa"), 100);
}

TEST_F(ShopTest, SetInfoWritesTheSetsFourLines) {
  OpenTab("btn_Shop_Item");
  Press("btn_info_Item4");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(shop().text_info_item[i]->text(), ManagerShop::kSetLines[3][i]);
}

}  // namespace
