// The blacksmith through the upgrade screen: putting a piece in, stones, bought percent, the attempt
// and its result sequences, the refunds when a slot is emptied, and the slot kept across restarts
// and interruptions.
#include "tests/game/equipment/EquipmentFixture.h"

namespace {

using equiptest::MenuTest;
using game::ItemInventory;

/// The shipped blacksmith table: stones needed and base percent of a piece of level L.
int WeaponNeed(int level) { return content::BattleGameData().dUpgrade.Weapon_Stone[level - 1].lam; }
// Rows count from zero, so level 1 reads row 0 and a level below 1 has no row. The tests take
// their expected numbers from this table rather than fixing them.
int WeaponBase(int level) { return content::BattleGameData().dUpgrade.Weapon_Stone[level - 1].percent; }
// Accessories take their stones from the luc column, weapons from lam, so an accessory test must
// also press objLuc_TamGiac instead of the default store.
int ItemNeed(int level) { return content::BattleGameData().dUpgrade.Item_Stone[level - 1].luc; }

// Each test writes its keys first and then loads the menu. The keys outlive a second LoadMenu,
// which is how a restart is played.
class BlacksmithTest : public MenuTest {
 protected:
  /// Owns the piece, opens the weapon smith and puts the piece in.
  void PutWeapon(const std::string& stem, int level, const std::string& id) {
    // Raises a missing count to 1 but keeps a larger one, so a test that already owns two still
    // owns two.
    prefs().SetInt(game::CountKey(stem, level), std::max(1, Count(stem, level)));
    LoadMenu();
    OpenUpgrade("btnWeapon");
    // The id is the type, the small type and the level run together: GayTrang at level 5 is 315,
    // that is type 3, small type 1, level 5.
    Press("SmithWeapon" + id);
  }
  // One press places at most one stone. n counts presses, so going past the need places fewer than
  // n.
  void AddStones(int n, const char* store = "objLam_TamGiac") {
    for (int i = 0; i < n; ++i) Press(store);
  }
  /// Scripts the attempt's draw: r = 1 + floor(u * 100).
  void Draw(int r) { world.random().Script({(r - 1 + 0.5) / 100.0}); }
  // FindAny also finds hidden objects, which this needs, because a cover that is off must still be
  // found to be reported as not shown.
  bool Covered(const char* cover) { return Shown(game::ManagerDataItem::ObjRef(world.FindAny(cover))); }
  std::string Text(const game::ManagerDataItem::TextRef& t) { return TextOf(t); }
};

TEST_F(BlacksmithTest, ALevelFiveWeaponTakesItsStonesThenSellsTenPercentAtFiveGemsAPoint) {
  prefs().SetInt("Lam_TamGiac", 20);
  prefs().SetInt("DoLa", 100);
  const int need = WeaponNeed(5), base = WeaponBase(5);
  PutWeapon("GayTrang", 5, "315");
  EXPECT_EQ(Int("TypeVuKhiUpgrade"), 3);
  EXPECT_EQ(Int("TypeSmallVuKhiUpgrade"), 1);
  EXPECT_EQ(Int("LevelVuKhiUpgrade"), 5);
  // The base percent is stored as soon as the piece goes in, while the label stays at 0% until the
  // last needed stone is placed. The key and the label are therefore checked apart.
  EXPECT_EQ(Int("CurrentPercent"), base);
  EXPECT_EQ(Text(items().textPercent), "0%");
  EXPECT_EQ(Text(items().text_Stone_VuKhi_Lam), "0/" + std::to_string(need));
  EXPECT_EQ(Text(items().text_Dola_VuKhi), "5");
  // This label shows the level the attempt would lead to, one above the piece's 5.
  EXPECT_EQ(Text(items().textEnchantSucess), "6");
  EXPECT_EQ(items().igUpgrade_VuKhi->sprite(), items().gayTrang);
  EXPECT_FALSE(world.FindAny("SmithWeapon315")->activeSelf());  // its cell stands in the slot
  // The slot is filled but holds 0 stones of the need, which alone keeps the attempt closed.
  Refused("btnEnchant_VuKhi");
  AddStones(need);
  EXPECT_EQ(Text(items().text_Stone_VuKhi_Lam), std::to_string(need) + "/" + std::to_string(need));
  EXPECT_EQ(Text(items().textPercent), std::to_string(base) + "%");
  // Stones leave the store when they are placed, not when the attempt is made, so emptying the
  // slot has something to give back.
  EXPECT_EQ(Int("Lam_TamGiac"), 20 - need);
  EXPECT_FALSE(Covered("objBlurEnchant_VuKhi"));
  // One stone more neither takes a stone nor changes the position.
  Press("objLam_TamGiac");
  EXPECT_EQ(Int("Lam_TamGiac"), 20 - need);
  EXPECT_EQ(Int("AmountStoneVuKhi_Lam"), need);
  // Each press buys one point for 5 gems: ten presses take 100 down to 50 and lift the percent
  // from base to base + 10.
  for (int i = 0; i < 10; ++i) Press("btnPlusPercent_VuKhi");
  EXPECT_EQ(Int("DoLa"), 50);
  EXPECT_EQ(Int("CurrentPercent"), base + 10);
  EXPECT_EQ(Text(items().textPercent), std::to_string(base + 10) + "%");
  // The eleventh point is refused by the limit of ten and not for want of gems, since 50 are left
  // and a point costs 5.
  Refused("btnPlusPercent_VuKhi");
  EXPECT_EQ(Int("DoLa"), 50);
  // A stone taken back re-covers the attempt; put back, it opens again.
  Press("btnStoneLam_VuKhi");
  // The store had 20 - need; the returned stone makes it 21 - need.
  EXPECT_EQ(Int("Lam_TamGiac"), 21 - need);
  EXPECT_TRUE(Covered("objBlurEnchant_VuKhi"));
  Press("objLam_TamGiac");
  EXPECT_FALSE(Covered("objBlurEnchant_VuKhi"));
}

TEST_F(BlacksmithTest, EmptyingTheSlotGivesBackTheStonesAndTheBoughtPercent) {
  prefs().SetInt("Lam_TamGiac", 10);
  prefs().SetInt("DoLa", 200);
  const int need = WeaponNeed(6);
  PutWeapon("ChuyLuc", 6, "226");
  AddStones(need);
  for (int i = 0; i < 7; ++i) Press("btnPlusPercent_VuKhi");
  EXPECT_EQ(Int("DoLa"), 130);  // ten gems a point from level 6
  // Choosing the other side (its tab) empties this one.
  Press("btnEquip");
  // The seven points cost 70 gems, and all of them return: 130 + 70 = 200.
  EXPECT_EQ(Int("DoLa"), 200);
  EXPECT_EQ(Int("Lam_TamGiac"), 10);
  EXPECT_EQ(Int("TypeVuKhiUpgrade"), 0);
  EXPECT_EQ(Int("LevelVuKhiUpgrade"), 0);
  EXPECT_EQ(Int("AmountStoneVuKhi_Lam"), 0);
  // The accessory side then takes its own piece, and closing the screen empties that one too.
  prefs().SetInt("Luc_TamGiac", 3);
  items().Set_Reset();
  Grant("VongCoVang", 2);
  // Accessory ids follow the same pattern, here type 2, small type 3, level 2, and the first digit
  // is what TypeItemUpgrade receives.
  Press("SmithItem232");
  EXPECT_EQ(Int("TypeItemUpgrade"), 2);
  Press("objLuc_TamGiac");
  EXPECT_EQ(Int("Luc_TamGiac"), 2);
  Press("btnUpgrade_Back");
  EXPECT_EQ(Int("TypeItemUpgrade"), 0);
  EXPECT_EQ(Int("Luc_TamGiac"), 3);
  // No percent was bought for the accessory, so closing the screen must leave the gems as they
  // were.
  EXPECT_EQ(Int("DoLa"), 200);
}

TEST_F(BlacksmithTest, AnAttemptNeedsTwoThousandCoinsAndARefusedOneLeavesNothingUp) {
  prefs().SetInt("Lam_TamGiac", 5);
  PutWeapon("KiemTrang", 1, "111");
  AddStones(WeaponNeed(1));
  // Set once the stones are in, so that the coins, one short of the price, are the only thing that
  // can stop the attempt.
  prefs().SetInt("Coin", 1999);
  Press("btnEnchant_VuKhi");
  EXPECT_EQ(Int("Coin"), 1999);
  EXPECT_FALSE(Shown(items().mask_Panel));
  EXPECT_FALSE(Shown(items().panel_Lock_Enchant));
  EXPECT_FALSE(items().AttemptRunning());
  EXPECT_EQ(Int("LevelVuKhiUpgrade"), 1);
  Press("btnUpgrade_Back");  // nothing blocks the screen
  OpenUpgrade("btnWeapon");
  // Leaving the screen emptied the slot, so the piece and its stones have to go in again before
  // the second try.
  Press("SmithWeapon111");
  AddStones(WeaponNeed(1));
  // Exactly the price is enough and leaves 0.
  prefs().SetInt("Coin", 2000);
  Press("btnEnchant_VuKhi");
  EXPECT_EQ(Int("Coin"), 0);
  EXPECT_TRUE(Shown(items().panel_Lock_Enchant));
  EXPECT_TRUE(Shown(items().mask_Panel));
  // While the result shows, the lock takes every press of the screen.
  Refused("btnUpgrade_Back");
  Refused("btnHero");
  // No draw is scripted here, so the lock and the mask must be gone after four seconds whether the
  // attempt succeeded or failed.
  Seconds(4);
  EXPECT_FALSE(Shown(items().panel_Lock_Enchant));
  EXPECT_FALSE(Shown(items().mask_Panel));
}

TEST_F(BlacksmithTest, TheDrawSucceedsExactlyAtOrBelowThePercent) {
  struct Case {
    int percent;
    int r;
    bool success;
  };
  // The draw runs from 1 to 100, so 0 percent can never succeed and 100 always does. Draw(42)
  // scripts 0.415, which gives 1 + floor(41.5) = 42: a success at 42 percent, while 43 fails.
  for (Case c : {Case{100, 100, true}, Case{100, 1, true}, Case{0, 1, false}, Case{0, 100, false},
                 Case{42, 42, true}, Case{42, 43, false}}) {
    SCOPED_TRACE(testing::Message() << c.percent << " % drawing " << c.r);
    prefs().SetInt("Lam_TamGiac", 5);
    prefs().SetInt("Coin", 5000);
    // Both counts are set again in each pass, because a success moves a piece from level 2 to
    // level 3 and would spoil the next count.
    prefs().SetInt("KiemTrang2", 1);
    prefs().SetInt("KiemTrang3", 0);
    PutWeapon("KiemTrang", 2, "112");
    AddStones(WeaponNeed(2));
    // Must follow PutWeapon, which stores the base percent of the piece and would overwrite this
    // value. The attempt reads the key, not the label.
    prefs().SetInt("CurrentPercent", c.percent);
    Draw(c.r);
    Press("btnEnchant_VuKhi");
    EXPECT_EQ(Count("KiemTrang", 3), c.success ? 1 : 0);
    // The sequence has to end first, since its lock would swallow the press that leaves the
    // screen.
    Seconds(4.5f);
    world.random().ClearScript();
    // A failed piece stays in the slot; closing the screen empties it, so the next case starts
    // clear.
    Press("btnUpgrade_Back");
  }
}

TEST_F(BlacksmithTest, ASuccessOnTheWornSwordCommitsAtThePressAndKeepsItWornAtTheNewLevel) {
  prefs().SetInt("KiemTrang3", 1);
  // The worn keys name the same piece that goes into the slot as 113: type 1, small type 1, level
  // 3.
  prefs().SetInt("TypeVuKhiHero", 1);
  prefs().SetInt("TypeSmallVuKhiHero", 1);
  prefs().SetInt("LevelVuKhiHero", 3);
  prefs().SetInt("Lam_TamGiac", 10);
  prefs().SetInt("Coin", 3000);
  PutWeapon("KiemTrang", 3, "113");
  AddStones(WeaponNeed(3));
  // Taken before the press, while the level-3 sword still counts in the total; the check at the
  // end starts from it.
  const float level3Dame = menu().defaultDame;
  Draw(1);
  Press("btnEnchant_VuKhi");
  // Everything is in the store with the payment, before the sequence shows it.
  EXPECT_EQ(Int("Coin"), 1000);
  EXPECT_EQ(Count("KiemTrang", 3), 0);
  EXPECT_EQ(Count("KiemTrang", 4), 1);
  // The worn level has to move with the piece, or it would name a level-3 sword of which none is
  // left.
  EXPECT_EQ(Int("LevelVuKhiHero"), 4);
  EXPECT_EQ(Int("TypeVuKhiUpgrade"), 0);
  EXPECT_EQ(Int("LevelVuKhiUpgrade"), 0);
  EXPECT_EQ(Int("CurrentPercent"), 0);
  EXPECT_EQ(Int("AmountStoneVuKhi_Lam"), 0);
  EXPECT_EQ(Int("Lam_TamGiac"), 10 - WeaponNeed(3));
  EXPECT_TRUE(prefs().dirty());
  Seconds(3.0f);
  // The sequence has stages: after three seconds obj_Up shows but the success button does not, and
  // a second later the button does.
  EXPECT_TRUE(Shown(items().obj_Up));
  EXPECT_FALSE(Shown(items().obj_Btn_Sucess_Enchant));
  Seconds(1.0f);
  // The result: the success frame and the preview stand for the level-4 sword.
  EXPECT_TRUE(Shown(items().obj_Btn_Sucess_Enchant));
  EXPECT_TRUE(items().igEnchantSucess->gameObject().activeSelf());
  EXPECT_EQ(items().igEnchantSucess->sprite(), items().kiemTrang);
  EXPECT_EQ(Text(items().textEnchantSucess), "4");
  EXPECT_FALSE(items().igUpgrade_VuKhi->gameObject().activeSelf());
  EXPECT_EQ(Text(items().textPercent), "0%");
  // (The new save's own level-1 sword stays listed beside it.)
  EXPECT_EQ(Identities(items().transParrentUpgrade_VuKhi), (std::vector<std::string>{"111", "114"}));
  // The new sword's cell stays hidden while the result display stands for it; the level-1 sword's
  // cell is unaffected.
  EXPECT_TRUE(Cells(items().transParrentUpgrade_VuKhi)[0]->gameObject().activeSelf());
  EXPECT_FALSE(Cells(items().transParrentUpgrade_VuKhi)[1]->gameObject().activeSelf());
  // The inventory marks the worn sword at its new level, and the total follows.
  EXPECT_EQ(Identities(items().transParrentVuKhi), (std::vector<std::string>{"111", "114"}));
  EXPECT_TRUE(Shown(Cells(items().transParrentVuKhi)[1]->text_Selected));
  EXPECT_FALSE(Shown(Cells(items().transParrentVuKhi)[0]->text_Selected));
  EXPECT_EQ(Text(items().textLevelEquipVuKhi), "4");
  // Rows count from zero, so row 2 is level 3 and row 3 is level 4. The total must change by
  // exactly the difference between them.
  const auto& sword = content::BattleGameData().dKiem;
  EXPECT_FLOAT_EQ(menu().defaultDame, level3Dame - sword.LevelTrang[2].dame + sword.LevelTrang[3].dame);
  // The next piece put in clears the success display.
  Grant("KiemLuc", 1);
  Press("SmithWeapon121");
  EXPECT_FALSE(Shown(items().obj_Btn_Sucess_Enchant));
  // Only the piece now in the slot is hidden, so the level-4 sword's cell has come back to the
  // list.
  for (ItemInventory* c : Cells(items().transParrentUpgrade_VuKhi))
    EXPECT_EQ(c->gameObject().activeSelf(), c->stringValue != "121") << c->stringValue;
}

TEST_F(BlacksmithTest, ASuccessOnAPieceNotWornLeavesTheWornKeys) {
  // Two pieces at level 5, while the worn one is of the same type at level 4. Only the level tells
  // them apart, so this catches a comparison by type alone.
  prefs().SetInt("DaiLungBac5", 2);
  prefs().SetInt("TypeDaiLungHero", 2);
  prefs().SetInt("LevelDaiLungHero", 4);
  prefs().SetInt("Luc_TamGiac", 10);
  prefs().SetInt("Coin", 3000);
  LoadMenu();
  OpenUpgrade("btnEquip");
  Press("SmithItem325");
  AddStones(ItemNeed(5), "objLuc_TamGiac");
  Draw(1);
  Press("btnEnchant_Item");
  // One of the two level-5 pieces is used up and becomes the single level-6 one.
  EXPECT_EQ(Count("DaiLungBac", 5), 1);
  EXPECT_EQ(Count("DaiLungBac", 6), 1);
  EXPECT_EQ(Int("TypeDaiLungHero"), 2);
  EXPECT_EQ(Int("LevelDaiLungHero"), 4);
  Seconds(4);
  EXPECT_TRUE(Shown(items().obj_Btn_Sucess_Enchant_Item));
}

TEST_F(BlacksmithTest, AFailureKeepsThePieceAtItsBasePercentAndLosesTheStonesAndGems) {
  prefs().SetInt("Lam_TamGiac", 10);
  prefs().SetInt("DoLa", 100);
  prefs().SetInt("Coin", 3000);
  const int need = WeaponNeed(4), base = WeaponBase(4);
  PutWeapon("HammerTrang", 4, "414");
  AddStones(need);
  for (int i = 0; i < 3; ++i) Press("btnPlusPercent_VuKhi");
  // The highest draw fails at any percent below 100, so the three bought points cannot save the
  // attempt.
  Draw(100);
  Press("btnEnchant_VuKhi");
  // Back to the base: the three bought points are gone from the key at the press, before the
  // sequence has played.
  EXPECT_EQ(Int("CurrentPercent"), base);
  EXPECT_EQ(Int("AmountStoneVuKhi_Lam"), 0);
  // The placed count is already 0, while this second key still holds the number of stones the
  // attempt took.
  EXPECT_EQ(Int("SaveStoneVuKhi_Lam"), need);
  EXPECT_EQ(Int("LevelVuKhiUpgrade"), 4);
  EXPECT_EQ(Count("HammerTrang", 4), 1);
  Seconds(4);
  EXPECT_TRUE(items().igUpgrade_VuKhi->gameObject().activeSelf());
  EXPECT_EQ(Text(items().text_Stone_VuKhi_Lam), "0/" + std::to_string(need));
  // The stored percent is the base again, but with no stones placed the label shows 0%.
  EXPECT_EQ(Text(items().textPercent), "0%");
  EXPECT_TRUE(Covered("objBlurEnchant_VuKhi"));
  EXPECT_FALSE(Shown(items().panel_Lock_Enchant));
  // Emptying now gives back nothing: the stones and the bought percent went with the failure.
  Press("btnHero");
  EXPECT_EQ(Int("Lam_TamGiac"), 10 - need);
  // Three points at 5 gems each took 15 of the 100, and they are not returned.
  EXPECT_EQ(Int("DoLa"), 85);
}

TEST_F(BlacksmithTest, ALevelTenPieceIsRefusedAndALevelNineOneCanReachTen) {
  prefs().SetInt("KiemTrang10", 1);
  prefs().SetInt("KiemTrang9", 1);
  prefs().SetInt("Lam_TamGiac", 20);
  prefs().SetInt("Coin", 3000);
  LoadMenu();
  OpenUpgrade("btnWeapon");
  // The level is the tail of the id and may take two digits: type 1, small type 1, level 10.
  Press("SmithWeapon1110");
  EXPECT_TRUE(Shown(items().objPanelWarning));
  // The warning panel holds two texts. The level limit shows this one, and a stone pressed with an
  // empty slot shows objText_Level.
  EXPECT_TRUE(Shown(items().objText_Warning));
  EXPECT_FALSE(Shown(items().objText_Level));
  EXPECT_EQ(Int("TypeVuKhiUpgrade"), 0);
  Press("btnWarningClose");
  Press("SmithWeapon119");
  AddStones(WeaponNeed(9));
  Draw(1);
  Press("btnEnchant_VuKhi");
  // One level-10 sword was owned from the start and the success adds another.
  EXPECT_EQ(Count("KiemTrang", 10), 2);
  EXPECT_EQ(Count("KiemTrang", 9), 0);
  Seconds(4);
}

TEST_F(BlacksmithTest, AStonePressedWithAnEmptySlotWarnsAndPlacesNothing) {
  prefs().SetInt("Lam_TamGiac", 2);
  LoadMenu();
  // Calls the handler directly with the label of the stone store, because the upgrade screen is
  // not open in this test.
  items().Btn_Add_Stone_VuKhi(items().objLam_TamGiac->children()[1]->GetComponent<engine::Text>());
  // With the screen closed the panel may be switched on without being visible, so its own active
  // flag is enough.
  EXPECT_TRUE(Shown(items().objPanelWarning) || items().objPanelWarning->activeSelf());
  EXPECT_TRUE(items().objText_Level->activeSelf());
  EXPECT_EQ(Int("Lam_TamGiac"), 2);
}

TEST_F(BlacksmithTest, ARestartShowsAFilledSlotAsItWas) {
  prefs().SetInt("Lam_TamGiac", 10);
  prefs().SetInt("DoLa", 100);
  const int need = WeaponNeed(2), base = WeaponBase(2);
  PutWeapon("GayLuc", 2, "322");
  AddStones(need);
  Press("btnPlusPercent_VuKhi");
  LoadMenu();  // the game starts again with the slot kept
  OpenUpgrade("btnWeapon");
  EXPECT_TRUE(items().obj_Bg_Upgrade_Weapon->activeInHierarchy());
  EXPECT_TRUE(items().igUpgrade_VuKhi->gameObject().activeInHierarchy());
  EXPECT_EQ(items().igUpgrade_VuKhi->sprite(), items().gayLuc);
  EXPECT_EQ(Text(items().textUpgrade_VuKhi), "2");
  EXPECT_EQ(Text(items().textEnchantSucess), "3");
  EXPECT_EQ(Text(items().text_Stone_VuKhi_Lam), std::to_string(need) + "/" + std::to_string(need));
  // The bought point survives the restart along with the stones, so the label is base + 1 and not
  // the base.
  EXPECT_EQ(Text(items().textPercent), std::to_string(base + 1) + "%");
  EXPECT_FALSE(Covered("objBlurEnchant_VuKhi"));
  EXPECT_FALSE(Covered("objBlurPlusPercent_VuKhi"));
  EXPECT_FALSE(world.FindAny("SmithWeapon322")->activeSelf());
  EXPECT_EQ(items().cellUpgrade_VuKhi->stringValue, "322");
}

TEST_F(BlacksmithTest, AnAttemptInterruptedMidSequenceKeepsItsPaymentAndItsResult) {
  // Success runs first and empties the slot. The failure pass leaves its piece there, which is
  // what the checks after the restart tell apart.
  for (bool success : {true, false}) {
    SCOPED_TRACE(success ? "success" : "failure");
    prefs().SetInt("Lam_TamGiac", 10);
    prefs().SetInt("Coin", 2500);
    prefs().SetInt("GayTrang3", 1);
    prefs().SetInt("GayTrang4", 0);
    PutWeapon("GayTrang", 3, "313");
    AddStones(WeaponNeed(3));
    Draw(success ? 1 : 100);
    Press("btnEnchant_VuKhi");
    Seconds(2);         // the sequence is half way
    // Writes the keys out half way through the sequence, so the restart finds what the press
    // committed and not what the animation had shown.
    ASSERT_TRUE(prefs().SaveNow());
    LoadMenu();         // and the game starts again
    EXPECT_EQ(Int("Coin"), 500);
    EXPECT_EQ(Int("Lam_TamGiac"), 10 - WeaponNeed(3));
    EXPECT_EQ(Count("GayTrang", 3), success ? 0 : 1);
    EXPECT_EQ(Count("GayTrang", 4), success ? 1 : 0);
    // A success clears the slot keys; a failure keeps the level-3 piece with its base percent and
    // no stones.
    EXPECT_EQ(Int("LevelVuKhiUpgrade"), success ? 0 : 3);
    EXPECT_EQ(Int("CurrentPercent"), success ? 0 : WeaponBase(3));
    EXPECT_EQ(Int("AmountStoneVuKhi_Lam"), 0);
    EXPECT_FALSE(Shown(items().panel_Lock_Enchant));
    OpenUpgrade("btnWeapon");
    EXPECT_EQ(items().igUpgrade_VuKhi->gameObject().activeInHierarchy(), !success);
    if (!success) EXPECT_EQ(Text(items().text_Stone_VuKhi_Lam), "0/" + std::to_string(WeaponNeed(3)));
    // Holds for both outcomes, since neither an empty slot nor a piece without stones can be
    // attempted.
    EXPECT_TRUE(Covered("objBlurEnchant_VuKhi"));
    world.random().ClearScript();
    Press("btnUpgrade_Back");
  }
}

TEST_F(BlacksmithTest, AKeptSlotWhosePieceIsSoldGivesItsStonesBack) {
  prefs().SetInt("Lam_TamGiac", 10);
  PutWeapon("ChuyTrang", 2, "212");
  AddStones(1);
  LoadMenu();  // the slot is kept; the upgrade screen is not opened
  OpenInventory();
  Press("Weapon212");
  Press("obj_Btn_Sell");
  Press("btn_Ok_Sell_PopUp");
  EXPECT_EQ(Count("ChuyTrang", 2), 0);
  // The only ChuyTrang of level 2 was sold, so the slot cannot go on naming it and is emptied.
  EXPECT_EQ(Int("TypeVuKhiUpgrade"), 0);
  // One stone was in the slot and nine in the store; the sale brings the store back to ten.
  EXPECT_EQ(Int("Lam_TamGiac"), 10);
}

}  // namespace
