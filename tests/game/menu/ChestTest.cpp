// The two chests through the menu scene and the injectable clock: the draw tables, the timers'
// texts, their waits across a restart and with the clock set back, the green chest by video, the
// orange one by gems, by ten or free after its wait; every prize credited with its payment and shown
// by the event at the end of the chest's animation.
#include "EconomyFixture.h"
#include "game/menu/LoadRankPvP.h"
#include "game/menu/ManagerCase.h"
#include "game/menu/SavedKeys.h"

namespace {

using game::Chest;
using game::ManagerCase;

class ChestTest : public econtest::EconomyTest {
 protected:
  ManagerCase& chests() { return *ManagerCase::Instance; }
  void OpenBox() {
    if (!Shown(menu().obj_Card_Panel)) Press("btn_Card");
    Frames(1);  // the screen binds its buttons when it first starts
    BoardShown();
  }
  /// Runs until the menu's PvP board has had its backend answer: the board draws the other
  /// players' win rates once per run when it first shows, and an answer arriving later (a fresh
  /// data folder takes more round trips) would take the draws a test scripts for a chest.
  void BoardShown() {
    ASSERT_TRUE(RunUntil([] { return game::LoadRankPvP::begin == 1; }, 3)) << "the PvP board's answer";
  }
  /// The clock moves on `s` seconds and the screen sees it.
  void Wait(double s) {
    env.manual.Advance(s);
    Frames(1);
  }
  bool GreenFree() { return !chests().obj_Lock_Btn_Xanh->activeSelf(); }
  bool OrangeFree() { return chests().btn_Open_Free_Cam->gameObject().activeSelf(); }
  /// Runs until the prize popup shows (the end of the chest's animation).
  void Revealed() { ASSERT_TRUE(RunUntil([&] { return Shown(chests().obj_Claim); }, 3)); }
  /// The total of every piece count.
  int Pieces() {
    int n = 0;
    for (const auto& [key, v] : Ints())
      for (const char* stem : game::kPieceStems)
        if (key.rfind(stem, 0) == 0 && key.size() > std::string(stem).size() &&
            std::isdigit(static_cast<unsigned char>(key[std::string(stem).size()])))
          n += v;
    return n;
  }
  uint64_t NowTicks() { return static_cast<uint64_t>(env.manual.Now().ticks); }
};

TEST_F(ChestTest, TheDrawTablesGiveTheirPiecesAtTheirBoundaries) {
  struct Case {
    ManagerCase::Info_Gift (*draw)(int, int);
    int a, k;
    const char* stem;
    int level;
  };
  const Case cases[] = {
      {ManagerCase::GreenDraw, 0, 1, "KiemTrang", 1},      {ManagerCase::GreenDraw, 29, 2, "GayTrang", 1},
      {ManagerCase::GreenDraw, 30, 3, "ChuyTrang", 3},     {ManagerCase::GreenDraw, 49, 4, "HammerTrang", 5},
      {ManagerCase::GreenDraw, 50, 1, "NhanThuong", 1},    {ManagerCase::GreenDraw, 75, 2, "VongCoThuong", 5},
      {ManagerCase::GreenDraw, 90, 3, "KinhThuong", 5},    {ManagerCase::GreenDraw, 91, 4, "DaiLungBac", 1},
      {ManagerCase::GreenDraw, 98, 1, "NhanBac", 3},       {ManagerCase::GreenDraw, 99, 1, "NhanVang", 1},
      {ManagerCase::OrangeDraw, 199, 1, "KiemTrang", 3},   {ManagerCase::OrangeDraw, 200, 1, "KiemTrang", 5},
      {ManagerCase::OrangeDraw, 339, 2, "GayTrang", 7},    {ManagerCase::OrangeDraw, 340, 3, "ChuyLuc", 1},
      {ManagerCase::OrangeDraw, 399, 4, "HammerLuc", 3},   {ManagerCase::OrangeDraw, 400, 1, "NhanThuong", 3},
      {ManagerCase::OrangeDraw, 769, 2, "VongCoThuong", 7}, {ManagerCase::OrangeDraw, 770, 3, "KinhBac", 1},
      {ManagerCase::OrangeDraw, 964, 4, "DaiLungBac", 7},  {ManagerCase::OrangeDraw, 965, 1, "NhanVang", 1},
      {ManagerCase::OrangeDraw, 994, 1, "NhanVang", 3},    {ManagerCase::OrangeDraw, 995, 2, "VongCoBachLong", 1},
      {ManagerCase::OrangeDraw, 999, 4, "DaiLungBachLong", 1}, {ManagerCase::GoldBonus, 1, 1, "NhanVang", 1},
      {ManagerCase::GoldBonus, 2, 3, "KinhVang", 3},       {ManagerCase::GoldBonus, 3, 4, "DaiLungVang", 5},
  };
  for (const Case& c : cases) {
    ManagerCase::Info_Gift g = c.draw(c.a, c.k);
    EXPECT_EQ(g.stem, c.stem) << c.a << " " << c.k;
    EXPECT_EQ(g.level, c.level) << c.a << " " << c.k;
    EXPECT_EQ(g.sprite, engine::Sprite::Named(std::string("icon_") + c.stem));
  }
}

TEST_F(ChestTest, TheTimerTextCountsMinutesAndSecondsWithinTheHour) {
  struct Case {
    float remaining;
    const char* text;
  };
  for (Case c : {Case{65.5f, "Free In: 1:05"}, Case{0.5f, "Free In: 0:00"}, Case{545, "Free In: 9:05"},
                 Case{600, "Free In: 10:00"}, Case{3665, "Free In: 1:05"}, Case{-0.01f, "Ready!"}})
    EXPECT_EQ(Chest::TimerText(c.remaining), c.text) << c.remaining;
}

TEST_F(ChestTest, TheFirstStartBeginsBothWaitsWhichRunOnAcrossARestart) {
  for (const char* s : {"", "_Cam"}) {
    EXPECT_EQ(Int(std::string("FistChest") + s), 1);
    EXPECT_EQ(prefs().GetString(std::string("TimeChest") + s), "600000");
    EXPECT_EQ(prefs().GetString(std::string("LastChestOpenGift") + s), std::to_string(NowTicks()));
  }
  OpenBox();
  EXPECT_FALSE(GreenFree());
  EXPECT_FALSE(OrangeFree());
  Wait(545);
  EXPECT_EQ(chests().chest->chestTimer->text(), "Free In: 0:55");
  // The game closes; the wait runs on.
  LoadMenu();
  env.manual.Advance(54);
  OpenBox();
  EXPECT_FALSE(GreenFree());
  Wait(2);
  EXPECT_TRUE(GreenFree());
  EXPECT_TRUE(OrangeFree());
  EXPECT_EQ(chests().chest->chestTimer->text(), "Ready!");
  EXPECT_EQ(chests().chest_Cam->chestTimer->text(), "Ready!");
  // A later start keeps the stored starts.
  const std::string start = prefs().GetString("LastChestOpenGift");
  LoadMenu();
  EXPECT_EQ(prefs().GetString("LastChestOpenGift"), start);
}

TEST_F(ChestTest, AClockSetBackBeforeTheStartRestartsTheWaitFromNow) {
  OpenBox();
  env.manual.Advance(-3600);
  Frames(1);
  EXPECT_FALSE(GreenFree()) << "the start lies in the future: not ready";
  EXPECT_EQ(prefs().GetString("LastChestOpenGift"), std::to_string(NowTicks()));
  EXPECT_EQ(chests().chest->chestTimer->text(), "Free In: 10:00");
  Wait(599);
  EXPECT_FALSE(GreenFree());
  Wait(2);
  EXPECT_TRUE(GreenFree());
  // Set back across a restart too.
  Set("FistChest_Cam", 1);
  prefs().SetString("LastChestOpenGift_Cam", std::to_string(NowTicks() + 1'000'000'000ull));
  LoadMenu();
  OpenBox();
  EXPECT_FALSE(OrangeFree());
  EXPECT_EQ(prefs().GetString("LastChestOpenGift_Cam"), std::to_string(NowTicks()));
}

TEST_F(ChestTest, TheGreenChestPaysWithItsVideoAndShowsThePrizeAtTheAnimationsEnd) {
  OpenBox();
  Refused("btn_Open_Xanh");  // covered while the wait runs
  Wait(601);
  ASSERT_TRUE(GreenFree());
  // A video closed early pays nothing and keeps the chest ready.
  engine::Settings::Global().Set("ads.watchToEnd", false);
  auto before = Ints();
  Press("btn_Open_Xanh");
  VideoEnds();
  EXPECT_TRUE(Changed(before, Ints()).empty());
  EXPECT_TRUE(GreenFree());
  EXPECT_FALSE(Shown(chests().lock_Panel));
  engine::Settings::Global().Set("ads.watchToEnd", true);
  ASSERT_TRUE(RunUntil([&] { return facade().UnityAdsloaded(); }, 2));
  Script({{99, 0, 99}, {2, 1, 4}});  // a gold necklace
  before = Ints();
  Press("btn_Open_Xanh");
  ASSERT_TRUE(RunUntil([&] { return Int("VongCoVang1") == 1; }, 2));
  auto changed = Changed(before, Ints());
  EXPECT_EQ(changed["M_SL8"], 1);
  EXPECT_EQ(changed["VongCoVang1"], 1);
  EXPECT_FALSE(GreenFree()) << "a new wait";
  EXPECT_EQ(prefs().GetString("LastChestOpenGift"), std::to_string(NowTicks()));
  EXPECT_FALSE(Shown(chests().obj_Claim));
  Seconds(1);
  EXPECT_TRUE(chests().anim_Box_Xanh->IsInState("Open"));
  EXPECT_FALSE(Shown(chests().obj_Claim)) << "the chest still opens";
  Revealed();
  EXPECT_EQ(chests().text_Level_Xanh->text(), "1");
  EXPECT_EQ(chests().ig_Claim_Xanh->sprite()->name, "icon_VongCoVang");
  EXPECT_EQ(Ints()["VongCoVang1"], 1) << "shown, not granted again";
  Press("btn_Ok_Confirm");
  EXPECT_FALSE(Shown(chests().lock_Panel));
}

TEST_F(ChestTest, TheOrangeChestSellsOneForTwentyGemsOnlyWhileItsFreeOpeningIsUsed) {
  Set("DoLa", 20);
  OpenBox();
  Press("btn_Cam");
  Wait(601);
  ASSERT_TRUE(OrangeFree());
  auto before = Ints();
  chests().Set_Anim_Cam(1);
  EXPECT_TRUE(Changed(before, Ints()).empty()) << "the free opening shows";
  Script({{200, 0, 999}, {1, 1, 4}});
  Press("btn_Open_Free_Cam");
  VideoEnds();
  auto changed = Changed(before, Ints());
  EXPECT_EQ(changed, (std::map<std::string, int>{{"M_SL8", 1}, {"KiemTrang5", 1}}));
  EXPECT_FALSE(OrangeFree());
  Revealed();
  EXPECT_EQ(chests().text_Level_Xanh->text(), "5");
  Press("btn_Ok_Confirm");
  Script({{995, 0, 999}, {3, 1, 4}});
  before = Ints();
  Press("btn_Open_Cam");
  EXPECT_EQ(Changed(before, Ints()),
            (std::map<std::string, int>{{"DoLa", -20}, {"M_SL8", 1}, {"KinhBachLong1", 1}}));
  Refused("btn_Open_Cam");  // the screen is blocked until the popup closes
  Revealed();
  Press("btn_Ok_Confirm");
  before = Ints();
  Press("btn_Open_Cam");
  EXPECT_TRUE(Changed(before, Ints()).empty()) << "no gems left";
}

TEST_F(ChestTest, TheTenOpenPaysExactlyTheTenPiecesItShowsTheLastOneGold) {
  Set("DoLa", 199);
  OpenBox();
  Press("btn_Cam");
  auto before = Ints();
  Press("btn_Open_Cam10");
  EXPECT_TRUE(Changed(before, Ints()).empty());
  Set("DoLa", 200);
  const int pieces = Pieces();
  Press("btn_Open_Cam10");
  EXPECT_EQ(Int("DoLa"), 0);
  EXPECT_EQ(Int("M_SL8"), 10);
  EXPECT_EQ(Pieces() - pieces, 10) << "ten pieces, no unseen eleventh";
  ASSERT_EQ(chests().list_Info_Cam.size(), 10u);
  const auto& gold = chests().list_Info_Cam.back();
  EXPECT_NE(gold.stem.find("Vang"), std::string::npos);
  // Every piece shown is a piece credited.
  std::map<std::string, int> shown;
  for (const auto& g : chests().list_Info_Cam) ++shown[g.stem + std::to_string(g.level)];
  for (const auto& [key, n] : shown) EXPECT_EQ(Int(key) - before[key], n) << key;
  Revealed();
  EXPECT_TRUE(Shown(chests().obj_Claim_N2));
  EXPECT_FALSE(Shown(chests().obj_Claim_N1));
  for (size_t i = 0; i < 10; ++i) {
    engine::GameObject* picture = chests().list_Cam[i]->children()[0].get();
    EXPECT_EQ(picture->GetComponent<engine::UIImage>()->sprite(), chests().list_Info_Cam[i].sprite);
    EXPECT_EQ(picture->children()[0]->GetComponent<engine::Text>()->text(),
              std::to_string(chests().list_Info_Cam[i].level));
  }
  auto events = menutest::Events(world, "feature_gift_popup_inmain");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(std::get<std::string>(events.back().parameters.at(0).value), "click_chest_2_diamond");
}

TEST_F(ChestTest, LeavingDuringAnOpeningKeepsPaymentAndPrizeAndTheScreenUsable) {
  Set("DoLa", 40);
  OpenBox();
  Press("btn_Cam");
  Script({{0, 0, 999}, {1, 1, 4}});
  Press("btn_Open_Cam");
  Seconds(0.5f);
  // The screen closes mid-animation (it cannot be left by its buttons, but a panel switch hides it).
  menu().SetDisPanel();
  menu().Show_Card(1);
  Frames(2);
  EXPECT_FALSE(Shown(chests().lock_Panel));
  EXPECT_EQ(Int("KiemTrang3"), 1);
  EXPECT_EQ(Int("DoLa"), 20);
  Script({{0, 0, 999}, {2, 1, 4}});
  Press("btn_Open_Cam");
  Seconds(0.5f);
  // The game ends mid-animation: the store holds the gems and the piece together.
  LoadMenu();
  auto reloaded = Reloaded();
  EXPECT_EQ(reloaded->GetInt("DoLa"), 0);
  EXPECT_EQ(reloaded->GetInt("GayTrang3"), 1);
  EXPECT_EQ(reloaded->GetInt("M_SL8"), 2);
}

TEST_F(ChestTest, AVideoThatPaysWhileItsChestIsNotOnShowStillPaysAndLeavesTheScreenUsable) {
  OpenBox();
  Wait(601);
  // The orange tab was chosen while the green chest's video played: the green chest comes to the
  // front to open.
  Press("btn_Open_Xanh");
  chests().Set_Case(2);
  VideoEnds();
  EXPECT_EQ(Int("M_SL8"), 1);
  EXPECT_TRUE(Shown(chests().obj_Ig_Xanh));
  Revealed();
  Press("btn_Ok_Confirm");
  // The screen was closed while the orange chest's video played.
  Press("btn_Cam");
  Press("btn_Open_Free_Cam");
  menu().Show_Card(0);
  VideoEnds();
  EXPECT_EQ(Int("M_SL8"), 2) << "the watched video pays";
  OpenBox();
  EXPECT_FALSE(Shown(chests().lock_Panel));
  Press("btn_Cam");
  Set("DoLa", 20);
  Press("btn_Open_Cam");
  Revealed();
}

}  // namespace
