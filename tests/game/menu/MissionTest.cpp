// The daily missions through the menu scene: the reward of a row by its first non-zero field, the
// rows' progress and claims, the campaign kinds counted by the first slot of their kind, the video
// mission, and the mega chest after the eighth claim, paid at the press.
#include "EconomyFixture.h"
#include "game/menu/ManagerMission.h"

namespace {

using game::DMission;
using game::ManagerMission;
using Kind = ManagerMission::RewardKind;

class MissionTest : public econtest::EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // Slots 0..7 hold kinds 4, 7, 0, 9, 11, 10, 6, 3 with their first variant.
    const int kinds[8] = {4, 7, 0, 9, 11, 10, 6, 3};
    for (int i = 0; i < 8; ++i) {
      Set("ML" + std::to_string(i), kinds[i]);
      Set("M" + std::to_string(i), 0);
      Set("MR" + std::to_string(i), 0);
    }
    for (int k = 0; k <= 13; ++k) Set("M_SL" + std::to_string(k), 0);
    Set("MagaChest", 0);
  }
  game::ManagerMission& missions() { return *menu().managerMission; }
  void Open() {
    if (Shown(menu().missionPanel)) Press("btnMission_Back");
    Press("btnMission");
  }
  /// The target of slot `slot`'s mission.
  int Target(int slot) {
    const int kind = Int("ML" + std::to_string(slot));
    return menu().dMission_List[kind].Loai1[Int("M" + std::to_string(slot))].amount;
  }
  engine::GameObject& Row(int slot) { return *missions().obj_Mission[slot]; }
  std::string RowText(int slot, int child) {
    return Row(slot).children()[child]->GetComponent<engine::Text>()->text();
  }
  std::string Label(int slot) { return missions().btn[slot]->gameObject().children()[0]->GetComponent<engine::Text>()->text(); }
  void Reach(int slot, int extra = 0) {
    Set("M_SL" + std::to_string(Int("ML" + std::to_string(slot))), Target(slot) + extra);
  }
  std::string Button(int slot) { return "btn_Mission" + std::to_string(slot + 1); }
};

TEST_F(MissionTest, TheRewardIsTheFirstFieldOfOneOrMore) {
  struct Case {
    DMission::Info info;
    int levelHero;
    Kind kind;
    int amount;
  };
  auto row = [](int coin, int dola, int exp, int daCam, int daXanh, int stamina, int hesoCoin = 0, int hesoExp = 0) {
    DMission::Info i;
    i.coin = coin, i.dola = dola, i.exp = exp, i.daCam = daCam, i.daXanh = daXanh, i.stamina = stamina;
    i.hesoCoin = hesoCoin, i.hesoExp = hesoExp;
    return i;
  };
  const Case cases[] = {
      {row(100, 0, 0, 0, 0, 0, 1), 4, Kind::Coin, 500},  // grows with the hero level
      {row(100, 0, 0, 0, 0, 0, 0), 4, Kind::Coin, 100},
      {row(100, 5, 0, 0, 0, 0), 0, Kind::Coin, 100},  // coins and gems: the coins only
      {row(0, 5, 40, 0, 0, 0), 9, Kind::Dola, 5},
      {row(0, 0, 40, 0, 0, 0, 0, 1), 2, Kind::Exp, 120},
      {row(0, 0, 0, 3, 4, 0), 0, Kind::DaCam, 3},
      {row(0, 0, 0, 0, 4, 9), 0, Kind::DaXanh, 4},
      {row(0, 0, 0, 0, 0, 9), 0, Kind::Stamina, 9},
      {row(0, 0, 0, 0, 0, 0), 0, Kind::None, 0},
  };
  for (const Case& c : cases) {
    ManagerMission::Reward r = ManagerMission::RewardOf(c.info, c.levelHero);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.amount, c.amount);
  }
}

TEST_F(MissionTest, ACounterAboveItsTargetIsClaimableOnceAndPaysItsRow) {
  Reach(0, 7);  // kind 4, enemies killed: coins that grow with the hero level
  Set("LevelHero", 4);
  Open();
  EXPECT_EQ(RowText(0, 2), std::to_string(Target(0) + 7) + "/" + std::to_string(Target(0)));
  EXPECT_FLOAT_EQ(Row(0).children()[1]->children()[0]->GetComponent<engine::UIImage>()->fillAmount(), 1)
      << "a full bar";
  EXPECT_EQ(Label(0), "CLAIM");
  EXPECT_EQ(Label(1), "GO");
  const auto reward = ManagerMission::RewardOf(menu().dMission_List[4].Loai1[0], Int("LevelHero"));
  ASSERT_EQ(reward.kind, Kind::Coin);
  ASSERT_EQ(menu().dMission_List[4].Loai1[0].hesoCoin, 1);
  EXPECT_EQ(reward.amount, 5 * menu().dMission_List[4].Loai1[0].coin);
  EXPECT_EQ(Row(0).children()[3]->children()[0]->children()[0]->GetComponent<engine::Text>()->text(),
            std::to_string(reward.amount));
  auto before = Ints();
  Press(Button(0));
  auto changed = Changed(before, Ints());
  EXPECT_EQ(changed["MR0"], 1);
  EXPECT_EQ(changed["Coin"], reward.amount);
  EXPECT_EQ(changed["M_SL5"], reward.amount) << "paid through the earn path";
  EXPECT_TRUE(missions().btn[0]->gameObject().children()[2]->activeSelf()) << "the claimed mark";
  before = Ints();
  Press(Button(0));
  Open();
  Press(Button(0));
  EXPECT_TRUE(Changed(before, Ints()).empty()) << "claimed once";
  // A counter that moves while the panel is open shows at the next refresh only.
  Reach(3);
  EXPECT_EQ(Label(3), "GO");
  Open();
  EXPECT_EQ(Label(3), "CLAIM");
}

TEST_F(MissionTest, ShortcutsLeadToTheScreenOfTheirMission) {
  Open();
  Press(Button(1));  // kind 7: the lucky wheel
  EXPECT_TRUE(Shown(menu().obj_Wheel));
  EXPECT_TRUE(Shown(menu().startPanel));
  EXPECT_FALSE(Shown(menu().missionPanel));
  Press("btn_Wheel_Close");
  Open();
  Press(Button(2));  // kind 0: the campaign map on Easy
  EXPECT_TRUE(Shown(menu().menuPanel));
  EXPECT_EQ(Int("Mode"), 1);
  Press("btnCampain_Back");
  Open();
  Press(Button(3));  // kind 9: the hero tab of the upgrade screen
  EXPECT_TRUE(Shown(menu().upgradePanel));
  EXPECT_TRUE(Shown(menu().heroPanel));
  Press("btnUpgrade_Back");
  Open();
  auto before = Ints();
  Press(Button(6));  // kind 6: no shortcut
  EXPECT_TRUE(Shown(menu().missionPanel));
  EXPECT_TRUE(missions().btn[6]->gameObject().children()[1]->activeSelf()) << "the no-shortcut face";
  EXPECT_TRUE(Changed(before, Ints()).empty());
}

TEST_F(MissionTest, TheVideoMissionCountsOnlyVideosWatchedToTheEnd) {
  Open();
  EXPECT_EQ(Label(4), "WATCH");
  engine::Settings::Global().Set("ads.watchToEnd", false);
  Press(Button(4));
  VideoEnds();
  EXPECT_EQ(Int("M_SL11"), 0);
  engine::Settings::Global().Set("ads.watchToEnd", true);
  ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 2));
  for (int i = 0; i < Target(4); ++i) {
    Press(Button(4));
    VideoEnds();
    ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 2));
  }
  EXPECT_EQ(Int("M_SL11"), Target(4));
  EXPECT_EQ(Label(4), "CLAIM") << "the rows refresh after the video";
}

TEST_F(MissionTest, TheCampaignKindsCountTheLevelOfTheFirstSlotOfTheirKind) {
  // Kind 0 sits in slot 2 with variant 0 (Easy level 1); a second slot of kind 0 names level 3.
  Set("ML5", 0);
  Set("M5", 2);
  Set("Mode", 1);
  game::ManagerMenu::typeMode = 0;
  struct Case {
    int level, counted;
  };
  for (Case c : {Case{1, 1}, Case{3, 0}, Case{2, 0}}) {
    const int before = Int("M_SL0");
    Set("LevelChoose", c.level);
    world.LoadSceneNow("GamePlay");
    Frames(2);
    EXPECT_EQ(Int("M_SL0") - before, c.counted) << "level " << c.level;
  }
  game::ManagerMenu::openfirst = false;  // the fights would open the daily gift over the menu
  LoadMenu();
  Set("ML5", 10);
  Open();
  EXPECT_EQ(RowText(2, 2), "1/" + std::to_string(Target(2)));
}

TEST_F(MissionTest, TheEighthClaimReadiesTheMegaChestWhichPaysAtThePress) {
  Open();
  game::ManagerMission& m = missions();
  engine::GameObject& faces = *m.obj_Btn_MagaChest;
  for (int i = 0; i < 8; ++i) Reach(i);
  Open();
  auto before = Ints();
  Press("btn_MagaChest");
  EXPECT_TRUE(Changed(before, Ints()).empty()) << "the locked chest does nothing";
  for (int i = 0; i < 7; ++i) Press(Button(i));
  EXPECT_EQ(m.text_Amount_MR->text(), "7/8");
  EXPECT_TRUE(faces.children()[1]->activeSelf());
  EXPECT_FALSE(faces.children()[0]->activeSelf());
  Press(Button(7));
  EXPECT_EQ(m.text_Amount_MR->text(), "8/8");
  EXPECT_TRUE(faces.children()[0]->activeSelf()) << "ready at once";
  EXPECT_FALSE(faces.children()[1]->activeSelf());
  // r = 1 lands on the first row whose weight is not 0 (row 0: gems).
  ASSERT_GT(m.dChest.Level[0].pecent, 0);
  Script({{1, 1, 100}});
  before = Ints();
  Press("btn_MagaChest");
  auto changed = Changed(before, Ints());
  EXPECT_EQ(changed["MagaChest"], 1);
  EXPECT_EQ(changed["DoLa"], m.dChest.Level[0].amount) << "paid at the press";
  EXPECT_FALSE(Shown(m.panel_Chest));
  EXPECT_TRUE(Shown(m.panel_Lock));
  // The store as a restart reads it holds the chest and its prize, mid-animation.
  auto reloaded = Reloaded();
  EXPECT_EQ(reloaded->GetInt("MagaChest"), 1);
  EXPECT_EQ(reloaded->GetInt("DoLa"), Int("DoLa"));
  Seconds(2.1f);
  EXPECT_TRUE(Shown(m.panel_Chest));
  EXPECT_EQ(m.text_Chest->text(), std::to_string(m.dChest.Level[0].amount));
  EXPECT_EQ(Ints()["DoLa"], before["DoLa"] + m.dChest.Level[0].amount) << "shown, not paid again";
  Press("exit_Chest");
  EXPECT_FALSE(Shown(m.panel_Lock));
  EXPECT_TRUE(faces.children()[2]->activeSelf()) << "opened for the rest of the day";
  LoadMenu();
  Open();
  EXPECT_TRUE(menu().managerMission->obj_Btn_MagaChest->children()[2]->activeSelf());
  before = Ints();
  Press("btn_MagaChest");
  EXPECT_TRUE(Changed(before, Ints()).empty());
}

TEST_F(MissionTest, LeavingDuringTheMegaChestKeepsTheChestAndItsPrize) {
  for (int i = 0; i < 8; ++i) Set("MR" + std::to_string(i), 1);
  Open();
  missions().isTest_Chest = true;
  missions().test_C = 13;  // a gold necklace
  Press("btn_MagaChest");
  Seconds(1);
  LoadMenu();
  auto reloaded = Reloaded();
  EXPECT_EQ(reloaded->GetInt("MagaChest"), 1);
  EXPECT_EQ(reloaded->GetInt("VongCoVang1"), 1);
  Open();
  EXPECT_FALSE(Shown(missions().panel_Lock));
  EXPECT_TRUE(missions().obj_Btn_MagaChest->children()[2]->activeSelf());
}

TEST_F(MissionTest, ChestRowsPayTheirPrizesAndANonRowHidesTheLock) {
  // The draw walks the running weights: each row takes exactly its share of 1..100.
  game::DChest table;
  for (int w : {0, 8, 0, 92}) table.Level.push_back({1, w});
  struct Case {
    int r, row;
  };
  for (Case c : {Case{1, 1}, Case{8, 1}, Case{9, 3}, Case{100, 3}, Case{101, 5}})
    EXPECT_EQ(ManagerMission::ChestRowOfDraw(table, c.r, 5), c.row) << c.r;
  Open();
  game::ManagerMission& m = missions();
  struct Prize {
    int row;
    const char* key;
  };
  for (Prize p : {Prize{7, "Luc_TamGiac"}, Prize{8, "Lam_TamGiac"}, Prize{12, "NhanVang1"}, Prize{15, "KinhVang1"}}) {
    for (int i = 0; i < 8; ++i) Set("MR" + std::to_string(i), 1);
    Set("MagaChest", 0);
    Open();
    m.isTest_Chest = true;
    m.test_C = p.row;
    auto before = Ints();
    Press("btn_MagaChest");
    EXPECT_EQ(Changed(before, Ints())[p.key], p.row == 7 || p.row == 8 ? m.dChest.Level[p.row].amount : 1) << p.key;
    Seconds(2.1f);
    Press("exit_Chest");
  }
  // A row beyond the table pays nothing and the lock does not stay.
  Set("MagaChest", 0);
  Open();
  m.test_C = 16;
  Press("btn_MagaChest");
  Seconds(2.1f);
  EXPECT_FALSE(Shown(m.panel_Lock));
  EXPECT_FALSE(Shown(m.panel_Chest));
}

}  // namespace
