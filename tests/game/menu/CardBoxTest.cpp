// The card box through the menu scene: the draw of each card at its boundaries, the badge prices
// and the refusals, one card at a time, and the piece credited with the badges at the press.
#include <algorithm>

#include "EconomyFixture.h"
#include "engine/audio/Audio.h"
#include "game/menu/ManagerCard.h"

namespace {

using game::ManagerCard;

// Plays the card box as a player would: a test sets the badge count, scripts the random draws,
// presses buttons by name and lets game time pass, then compares two snapshots of the saved
// integers to see what was charged and credited. The table test needs none of that and calls Draw
// with chosen numbers.
class CardBoxTest : public econtest::EconomyTest {
 protected:
  ManagerCard& cards() { return *menu().managerCard; }
  void OpenBox() {
    if (!Shown(menu().obj_Card_Panel)) Press("btn_Card");
    Frames(1);  // the screen binds its buttons when it first starts
  }
  // Searches every clip recorded since the last Clear, so a check for silence must come after a
  // Clear and before any press that does sound the notice.
  bool NoticeSounded() {
    auto clips = world.Get<engine::Audio>().recording()->clipsPlayed();
    return std::find(clips.begin(), clips.end(), "show_ThongBao") != clips.end();
  }
};

TEST_F(CardBoxTest, EachCardDrawsItsGradesAndLevelsAtTheirBoundaries) {
  struct Case {
    int card, r1, r2, r3, r4, c;
    const char* stem;
    int level;
  };
  // Rows sit on either side of a limit. For card 1, r3 of 79 gives level 1 and 80 gives level 2;
  // 94 is still level 2 and 95 is level 3. For card 3 with r1 = 1, c picks the grade: 89 Vang, 90
  // and 96 BachLong, 97 PhuongHoang.
  const Case cases[] = {
      {1, 2, 1, 79, 1, 1, "NhanThuong", 1},       {1, 1, 2, 80, 1, 1, "VongCoThuong", 2},
      {1, 2, 3, 94, 1, 1, "KinhThuong", 2},       {1, 1, 4, 95, 1, 1, "DaiLungThuong", 3},
      {2, 2, 1, 85, 1, 1, "KiemTrang", 1},        {2, 2, 2, 86, 1, 1, "GayTrang", 2},
      {2, 1, 3, 95, 84, 1, "KinhBac", 2},         {2, 1, 4, 96, 85, 1, "DaiLungVang", 3},
      {3, 2, 3, 87, 1, 1, "ChuyLuc", 1},          {3, 2, 4, 88, 1, 1, "HammerLuc", 2},
      {3, 1, 1, 97, 1, 89, "NhanVang", 2},        {3, 1, 2, 98, 1, 90, "VongCoBachLong", 3},
      {3, 1, 3, 1, 1, 96, "KinhBachLong", 1},     {3, 1, 4, 100, 1, 97, "DaiLungPhuongHoang", 3},
  };
  for (const Case& c : cases) {
    ManagerCard::Piece p = ManagerCard::Draw(c.card, c.r1, c.r2, c.r3, c.r4, c.c);
    EXPECT_EQ(p.stem, c.stem) << "card " << c.card << " r3 " << c.r3;
    EXPECT_EQ(p.level, c.level) << "card " << c.card << " r3 " << c.r3;
  }
}

TEST_F(CardBoxTest, TenBadgesBuyCardOneOnceThenTheNoticesSay) {
  Set("HuyHieu", 10);
  OpenBox();
  EXPECT_EQ(cards().text_HuyHieu->text(), "10");
  // Card 1: r1, r2 = 3 (glasses), r3 = 80 (level 2), r4, c.
  Script({{1, 1, 2}, {3, 1, 4}, {80, 1, 100}, {1, 1, 100}, {1, 1, 100}});
  auto before = Ints();
  Press("btn_Card1");
  // The whole map is compared, so a change to any other saved integer fails here too.
  EXPECT_EQ(Changed(before, Ints()), (std::map<std::string, int>{{"HuyHieu", -10}, {"KinhThuong2", 1}}))
      << "the badges and the piece at the press";
  EXPECT_EQ(cards().text_HuyHieu->text(), "0");
  EXPECT_EQ(cards().textLevel[0]->text(), "Level 2");
  EXPECT_EQ(cards().sprite[0]->sprite()->name, "icon_KinhThuong");
  EXPECT_TRUE(cards().isCardRotating);
  // 20 badges would pay for card 2, so the refusal comes from the open card and not from the
  // price.
  Set("HuyHieu", 20);
  Refused("btn_Card2");  // covered while a card is open
  Press("btn_Card_Exit");
  EXPECT_TRUE(Shown(menu().obj_Card_Panel)) << "the screen stays while a card turns";
  // The two waits bracket the reveal: no claim popup after 1.9 seconds, shown by 2.1.
  Seconds(1.9f);
  EXPECT_FALSE(Shown(cards().obj_Claim));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(cards().obj_Claim));
  EXPECT_EQ(cards().igClaim->sprite()->name, "icon_KinhThuong");
  Press("btn_Claim_Card");
  EXPECT_FALSE(Shown(cards().obj_Claim));
  EXPECT_TRUE(cards().isCardRotating) << "the card turns back";
  Seconds(1.4f);
  EXPECT_FALSE(cards().isCardRotating);
  EXPECT_FALSE(cards().objLock[1]->activeSelf());
  EXPECT_EQ(Ints()["KinhThuong2"], before["KinhThuong2"] + 1) << "shown, not granted again";

  // Too few badges: nothing bought; card 2 without the sound, card 1 with it.
  Set("HuyHieu", 19);
  world.Get<engine::Audio>().recording()->Clear();
  before = Ints();
  Press("btn_Card2");
  EXPECT_TRUE(Shown(cards().obj_ThongBao));
  EXPECT_FALSE(NoticeSounded());
  Press("btn_ThongBao_Card_Ok");
  Set("HuyHieu", 9);
  Press("btn_Card1");
  EXPECT_TRUE(NoticeSounded());
  Press("btn_ThongBao_Card_Ok");
  Press("btn_Card3");
  EXPECT_TRUE(Shown(cards().obj_ThongBao));
  // The test itself lowered the badges from 19 to 9 after the snapshot, so the snapshot is
  // adjusted to leave only changes the presses made.
  before["HuyHieu"] = 9;
  EXPECT_EQ(Changed(before, Ints()), (std::map<std::string, int>{}));
  Press("btn_ThongBao_Card_Ok");
  Press("btn_Card_Exit");
  EXPECT_FALSE(Shown(menu().obj_Card_Panel));
}

TEST_F(CardBoxTest, LeavingDuringTheTurnKeepsTheBadgesPaidAndThePiece) {
  Set("HuyHieu", 50);
  OpenBox();
  // r2 = 1, r3 = 1 and c = 97 make NhanPhuongHoang at level 1, saved under the stem followed by
  // the level.
  Script({{1, 1, 2}, {1, 1, 4}, {1, 1, 100}, {1, 1, 100}, {97, 1, 100}});
  Press("btn_Card3");
  Seconds(0.5f);
  LoadMenu();
  auto reloaded = Reloaded();
  EXPECT_EQ(reloaded->GetInt("HuyHieu"), 0);
  EXPECT_EQ(reloaded->GetInt("NhanPhuongHoang1"), 1);
  OpenBox();
  EXPECT_FALSE(cards().isCardRotating);
  EXPECT_FALSE(cards().objLock[0]->activeSelf());
}

}  // namespace
