// The daily gift through the menu scene: every day's present claimed plain, doubled by the video at
// once, or doubled after a plain claim; day 7's chest of pieces in its three ways, granted at the
// press and shown after the chest's animation; the refusals.
#include "EconomyFixture.h"
#include "game/menu/DaillyGift.h"

namespace {

using game::DaillyGift;

class DailyGiftTest : public econtest::EconomyTest {
 protected:
  DaillyGift& gift() { return *menu().dailygiftPanel; }
  /// Shows the panel on gift day `day` with today's state `state`.
  void Open(int day, int state) {
    Set("dailygift", day);
    Set("claimdailygift", state);
    gift().gameObject().SetActive(false);
    gift().gameObject().SetActive(true);
    Frames(1);
  }
  void Double() {
    Press("btnClaimX2");
    VideoEnds();
  }
  std::string Label() { return gift().txtnumberGift->text(); }
  /// The chest's animation has played and the popup shows.
  void ChestShown() { ASSERT_TRUE(RunUntil([&] { return Shown(gift().giftPanel); }, 3)); }
};

TEST_F(DailyGiftTest, EachDayPaysItsPresentPlainDoubledOrDoubledAfterThePlainClaim) {
  struct Day {
    int day;
    const char* key;
    int amount;
  };
  const Day days[] = {{1, "Coin", 5000},       {2, "DoLa", 20}, {3, "Lam_TamGiac", 10},
                      {4, "DoLa", 30},         {5, "Luc_TamGiac", 20}, {6, "DoLa", 50}};
  // The coin boost and the skill-tree share do not touch the gift, nor does it count as coins earned.
  Set("X2Coin", 100);
  menu().percent_Gold = 0.5f;
  for (const Day& d : days) {
    SCOPED_TRACE(d.day);
    // Plain.
    Open(d.day, 0);
    auto before = Ints();
    Press("btnClaim");
    EXPECT_EQ(Changed(before, Ints()), (std::map<std::string, int>{{d.key, d.amount}, {"claimdailygift", 1}}));
    EXPECT_EQ(Label(), "+" + std::to_string(d.amount));
    EXPECT_TRUE(Shown(gift().giftPanel));
    EXPECT_TRUE(gift().maskClaim[d.day - 1]->activeSelf());
    Press("btnConfirmGift");
    Refused("btnClaim");
    // Doubled after the plain claim: the plain amount again.
    before = Ints();
    Double();
    EXPECT_EQ(Changed(before, Ints()), (std::map<std::string, int>{{d.key, d.amount}, {"claimdailygift", 1}}));
    EXPECT_EQ(Label(), "+" + std::to_string(d.amount));
    Press("btnConfirmGift");
    Refused("btnClaimX2");
    // Doubled at once: twice the present.
    Open(d.day, 0);
    before = Ints();
    Double();
    EXPECT_EQ(Changed(before, Ints()), (std::map<std::string, int>{{d.key, 2 * d.amount}, {"claimdailygift", 2}}));
    EXPECT_EQ(Label(), "+" + std::to_string(2 * d.amount));
    Press("btnConfirmGift");
    Refused("btnClaim");
    Refused("btnClaimX2");
  }
  EXPECT_EQ(Int("M_SL5"), 0);
  auto completes = menutest::Events(world, "ads_all_game");
  int doubled = 0;
  for (const auto& e : completes)
    if (e.parameters.at(0).name == "click_ads_complete" &&
        std::get<std::string>(e.parameters.at(0).value) == "click_ads_dailygift")
      ++doubled;
  EXPECT_EQ(doubled, 12);
}

TEST_F(DailyGiftTest, DaySevenGrantsItsPiecesAtThePressAndShowsThemAfterTheChest) {
  struct Case {
    const char* way;
    std::vector<econtest::EconomyTest::Draw> draws;
    std::function<void()> claim;
    std::map<std::string, int> pieces;
  };
  const Case cases[] = {
      {"plain", {{3, 0, 7}}, [&] { Press("btnClaim"); }, {{"VongCoBac1", 1}}},
      // Piece 4 (a common belt) and its partner, glasses of grade 2.
      {"doubled", {{4, 0, 7}, {1, 0, 1}}, [&] { Double(); }, {{"DaiLungThuong1", 1}, {"KinhBac1", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    Open(7, 0);
    for (const Draw& d : c.draws) Script({d});
    auto before = Ints();
    c.claim();
    auto changed = Changed(before, Ints());
    std::map<std::string, int> expected = c.pieces;
    expected["claimdailygift"] = c.pieces.size() == 1 ? 1 : 2;
    EXPECT_EQ(changed, expected) << "granted at the press";
    EXPECT_FALSE(Shown(gift().giftPanel));
    EXPECT_TRUE(Shown(engine::Ref<engine::GameObject>(&gift().allAnim->gameObject())));
    ChestShown();
    EXPECT_EQ(Changed(before, Ints()), expected) << "shown, not granted again";
    EXPECT_EQ(Label(), "+1");
    EXPECT_EQ(gift().imngGift->sprite()->name, "icon_" + c.pieces.begin()->first.substr(0, c.pieces.begin()->first.size() - 1));
    Press("btnConfirmGift");
  }
  // Doubled after the plain claim: the partner of a newly drawn piece only.
  Open(7, 0);
  Script({{0, 0, 7}});
  Press("btnClaim");
  ChestShown();
  Press("btnConfirmGift");
  Script({{6, 0, 7}, {0, 0, 1}});
  auto before = Ints();
  Double();
  EXPECT_EQ(Changed(before, Ints()), (std::map<std::string, int>{{"DaiLungThuong1", 1}, {"claimdailygift", 1}}));
  ChestShown();
  EXPECT_FALSE(gift().imngGift->gameObject().activeSelf());
  EXPECT_TRUE(gift().imngGift2->gameObject().activeSelf());
  EXPECT_EQ(gift().imngGift2->sprite()->name, "icon_DaiLungThuong");
}

TEST_F(DailyGiftTest, LeavingDuringTheChestKeepsTheClaimAndItsPiece) {
  Open(7, 0);
  Script({{5, 0, 7}});
  Press("btnClaim");
  Seconds(0.5f);
  LoadMenu();
  EXPECT_EQ(Int("DaiLungBac1"), 1);
  EXPECT_EQ(Int("claimdailygift"), 1);
  auto reloaded = Reloaded();
  EXPECT_EQ(reloaded->GetInt("DaiLungBac1"), 1);
  EXPECT_EQ(reloaded->GetInt("claimdailygift"), 1);
}

TEST_F(DailyGiftTest, ClaimsAreRefusedOnceMadeAndOutsideTheCycle) {
  // A doubled day, after the menu loads again: both buttons stay off.
  Open(2, 2);
  LoadMenu();
  Open(2, 2);
  Refused("btnClaim");
  Refused("btnClaimX2");
  // Whatever the button shows, a day already claimed pays nothing more; a second doubling neither.
  auto before = Ints();
  gift().BtnClaim();
  gift().RewardX2();
  EXPECT_TRUE(Changed(before, Ints()).empty());
  Open(0, 0);
  before = Ints();
  Press("btnClaim");
  Double();
  EXPECT_TRUE(Changed(before, Ints()).empty()) << "day 0 is outside the cycle";
}

}  // namespace
