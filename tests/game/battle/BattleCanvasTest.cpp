// The battle canvas: coins and experience with their boosts and bonuses, the level-up climb, the
// combo window, pause and continue as a hold of the time scale, the weapon cycle, the play mission,
// the skill-tree fractions, the camera hand-off and the PvP set-up.
#include "BattleFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/battle/BarWave.h"
#include "game/battle/results/TimeX2.h"
#include "game/battle/standins/Tutorial_GamePlay.h"

using namespace battletest;

namespace {

// Runs whole battles on the BattleTest fixture and checks what the battle canvas does to the
// store, the clock, the hero and its own widgets. A test usually writes the store keys and level
// data first, calls Start, which reads them while it builds the battle, then calls canvas methods
// and lets time pass with Run. The store, the time scale, the random source and the ManagerMenu
// fields are global, so the order of these writes around Start matters. Expected numbers come from
// small formulas in the set-up data.
engine::Prefs& Store() { return engine::Prefs::Global(); }

class BattleCanvasTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Five identical levels, so that a level choice of 1 and one of 4 both find an entry.
    data.DLevel_Easy.assign(5, MakeLevel({{{{1, 3}}}, {{{2, 1}}}}, 1));
  }
  /// Hero levels whose thresholds rise by 100 per level; row k's statistics are k-based.
  void HeroLevels() {
    // Goes through the player instance, so the tests here call it after Start.
    auto& rows = game::Player::Instance->dPlayer.LevelPlayer;
    rows.assign(100, {});
    // The rows are indexed from 0 while the screen shows the index plus one. Every value carries
    // k, so an expected text such as "1004" tells exactly which row was read.
    for (int k = 0; k < 100; ++k) {
      rows[k].exp = 100.f * static_cast<float>(k);
      rows[k].hp = 1000.f + static_cast<float>(k);
      rows[k].dame = 50.f + static_cast<float>(k);
      rows[k].def = 10.f + static_cast<float>(k);
      rows[k].speed = 4.5f;
    }
  }
  // An unset reference gives a text that fails the comparison instead of ending the run with a
  // null access.
  std::string Text(const game::TextRef& t) { return t ? t->text() : "<none>"; }
};

TEST_F(BattleCanvasTest, CoinsEarnedAndSpentGoThroughTheWritePathWithTheirCounters) {
  Start(1, 1);
  Store().SetInt("Coin", 100);
  Store().SetInt("X2Coin", 30);
  canvas().percent_Gold = 0.15f;
  // A first argument of 1 earns and 2 spends; the 5 further down does neither. The boost applies
  // before the bonus, so the 15 % is taken from 20 and not from 10, and the mission counter gets
  // the same 23 as the purse.
  canvas().Set_Text_Coin(1, 10, false);
  EXPECT_EQ(Store().GetInt("Coin"), 123) << "10 doubled, plus 15 % of 20 = 3";
  EXPECT_EQ(Store().GetInt("M_SL5"), 23);
  EXPECT_EQ(Text(canvas().textCoin), "123");
  Store().SetInt("X2Coin", 0);
  canvas().percent_Gold = 0.15f;
  canvas().Set_Text_Coin(1, 7, false);
  EXPECT_EQ(Store().GetInt("Coin"), 131) << "7 + 1.05 truncated";
  // 131 - 500 = -369. The spending counter M_SL6 grows by the full price, apart from the earning
  // counter M_SL5.
  canvas().Set_Text_Coin(2, 500, true);
  EXPECT_EQ(Store().GetInt("Coin"), -369) << "the write path never refuses; callers check first";
  EXPECT_EQ(Store().GetInt("M_SL6"), 500);
  canvas().Set_Text_Coin(5, 40, false);
  EXPECT_EQ(Store().GetInt("Coin"), -369);
  EXPECT_TRUE(Store().dirty());
}

TEST_F(BattleCanvasTest, ExperienceCreditAndTheLevelClimb) {
  Start(1, 1);
  HeroLevels();
  // The credit: doubled by the boost, plus the skill-tree share of the doubled value.
  Store().SetInt("X2Exp", 1);
  canvas().percent_Exp = 0.1f;
  canvas().Set_Exp(10);
  EXPECT_FLOAT_EQ(Store().GetFloat("Exp"), 22.f);
  Store().SetInt("X2Exp", 0);

  // Two levels at once: index 3 -> 5.
  Store().SetInt("LevelHero", 3);
  // Thresholds are 100 * index, so 520 passes 400 and 500 but not 600, and the climb ends at index
  // 5. The bar then shows the way from 500 to 600: 20 / 100 = 0.2.
  Store().SetFloat("Exp", 520);
  canvas().Caculator_Exp();
  EXPECT_EQ(Store().GetInt("LevelHero"), 5);
  EXPECT_EQ(Store().GetInt("M_SL3"), 2);
  EXPECT_TRUE(canvas().panel_LevelUp->activeSelf());
  // The level texts span the whole climb, index 3 to 5 shown as 4 and 6, while the statistics
  // compare rows 4 and 5, the last step alone.
  EXPECT_EQ(Text(canvas().text_LevelUp_Current), "4");
  EXPECT_EQ(Text(canvas().text_LevelUp_Next), "6");
  EXPECT_EQ(Text(canvas().text_LevelUp_Hp_Current), "1004") << "the row just below the new level";
  EXPECT_EQ(Text(canvas().text_LevelUp_Hp_Next), "1005");
  EXPECT_EQ(Text(canvas().text_LevelUp_Speed_Next), "4.5");
  EXPECT_EQ(Text(canvas().textLevel_Hero), "6");
  EXPECT_FLOAT_EQ(canvas().amount_Exp->fillAmount(), 0.2f);
  canvas().btn_Exit_LevelUp->onClick.Invoke();
  EXPECT_FALSE(canvas().panel_LevelUp->activeSelf());

  // 98 with more than enough: stops at 99, shows "100" and a full bar; a second check changes nothing.
  Store().SetInt("LevelHero", 98);
  Store().SetFloat("Exp", 1e6f);
  canvas().Caculator_Exp();
  EXPECT_EQ(Store().GetInt("LevelHero"), 99);
  EXPECT_EQ(Text(canvas().textLevel_Hero), "100");
  EXPECT_FLOAT_EQ(canvas().amount_Exp->fillAmount(), 1.f);
  // The experience still exceeds every threshold, so a repeated check that counted a level again
  // would show in this counter.
  int sl3 = Store().GetInt("M_SL3");
  canvas().Caculator_Exp();
  EXPECT_EQ(Store().GetInt("LevelHero"), 99);
  EXPECT_EQ(Store().GetInt("M_SL3"), sl3);
}

TEST_F(BattleCanvasTest, EqualThresholdsShowAFullBarInsteadOfDividingByZero) {
  Start(1, 1);
  HeroLevels();
  auto& rows = game::Player::Instance->dPlayer.LevelPlayer;
  // Both thresholds are now 400, so the distance the bar divides by at index 4 is 0. With 399
  // experience the hero stays at that index.
  rows[5].exp = rows[4].exp;
  Store().SetInt("LevelHero", 4);
  Store().SetFloat("Exp", rows[4].exp - 1);  // no climb; the bar would span nothing
  canvas().Caculator_Exp();
  EXPECT_EQ(Store().GetInt("LevelHero"), 4);
  EXPECT_FLOAT_EQ(canvas().amount_Exp->fillAmount(), 1.f);
}

TEST_F(BattleCanvasTest, TheComboChainsWithinItsWindowAndKeepsTheBest) {
  Start(1, 1);
  canvas().SetCombo();
  EXPECT_TRUE(canvas().objCombo->activeSelf());
  // Each hit restarts the window. The three hits span 2.8 seconds and still chain, while a single
  // gap of 1.6 seconds further down ends the combo, so the window lies between 1.4 and 1.6
  // seconds.
  Run(1.4f);
  canvas().SetCombo();
  Run(1.4f);
  canvas().SetCombo();
  EXPECT_EQ(canvas().indexCombo, 3);
  EXPECT_EQ(Text(canvas().textCombo), "3");
  canvas().Btn_Pause();
  Run(5);
  EXPECT_EQ(canvas().indexCombo, 3) << "the window stands still while paused";
  canvas().Btn_Continue();
  Run(1.6f);
  EXPECT_EQ(canvas().indexCombo, 0);
  EXPECT_FALSE(canvas().isCombo);
  canvas().SetCombo();
  // A new combo counts from 1, while countCombo keeps the best of the earlier one, 3.
  EXPECT_EQ(canvas().indexCombo, 1);
  EXPECT_EQ(canvas().countCombo, 3);
}

TEST_F(BattleCanvasTest, PauseHoldsTheClockAcrossASlowMotionThatEndsInside) {
  Start(1, 1);
  engine::Time::SetTimeScale(0.2f);  // a skill's slow motion
  canvas().Btn_Pause();
  EXPECT_TRUE(canvas().objPause->activeSelf());
  EXPECT_FALSE(canvas().obj_ControlDown_Canvas->activeSelf());
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  canvas().Btn_Pause();  // a second press does not need a second continue
  // The new scale is remembered under the hold: the clock keeps reading 0 now and takes up 1, not
  // the earlier 0.2, when the pause ends.
  engine::Time::SetTimeScale(1);  // the slow motion's restore lands during the pause
  EXPECT_EQ(engine::Time::timeScale(), 0.f) << "the restore does not unfreeze the pause";
  canvas().Btn_Continue();
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_FALSE(canvas().objPause->activeSelf());
  EXPECT_TRUE(canvas().obj_ControlDown_Canvas->activeSelf());

  // Continue ends only the pause: another freeze (a tutorial step) stays.
  engine::Time::SetTimeScale(0.2f);
  // Holds are told apart by name, so Btn_Continue lifts the pause's own and the clock stays at 0
  // until this one is released too.
  engine::Time::Hold("tutorial");
  canvas().Btn_Continue();
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  engine::Time::Release("tutorial");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f) << "the slow motion goes on";
}

TEST_F(BattleCanvasTest, ANewBattleStartsUnfrozen) {
  // Time can be frozen by a named hold or by a scale of 0. Both are left over here, and Start has
  // to clear both, as either one alone would keep the clock at 0.
  engine::Time::Hold("revive");
  engine::Time::SetTimeScale(0);
  Start(1, 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(Store().GetInt("Tutorial_Boss2"), 0);
}

TEST_F(BattleCanvasTest, TheWeaponCycleActsOnlyOnTheGroundBetweenSwings) {
  Start(1, 1);
  auto* hero = game::Player::Instance.get();
  // The flags are set by hand and no frames are run between the calls, so the hero's own update
  // has no chance to overwrite them.
  hero->isGrounded = true;
  hero->isAttacking = false;
  // Each of these methods is named after the weapon being left, not the one taken up: this one
  // moves the hero from type 1 to 2 and shows the sword.
  canvas().ChangerWeaponsPuch();
  EXPECT_EQ(hero->typePlayer, 2);
  EXPECT_TRUE(canvas().objSword->activeSelf());
  EXPECT_FALSE(canvas().objPuch->activeSelf());
  hero->isGrounded = false;
  canvas().ChangerWeaponsSword();
  EXPECT_EQ(hero->typePlayer, 2) << "in the air";
  hero->isGrounded = true;
  hero->isAttacking = true;
  canvas().ChangerWeaponsSword();
  EXPECT_EQ(hero->typePlayer, 2) << "mid-swing";
  hero->isAttacking = false;
  // The three calls step the type from 2 to 5; the hammer's call then wraps round to 1.
  canvas().ChangerWeaponsSword();
  canvas().ChangerWeaponsChuy();
  canvas().ChangerWeaponsGay();
  EXPECT_EQ(hero->typePlayer, 5);
  EXPECT_TRUE(canvas().objHammer->activeSelf());
  canvas().ChangerWeaponsHammer();
  EXPECT_EQ(hero->typePlayer, 1);
  EXPECT_TRUE(canvas().objPuch->activeSelf());
  EXPECT_FALSE(canvas().objHammer->activeSelf());
}

TEST_F(BattleCanvasTest, TheWeaponButtonStartsOnTheEquippedFamily) {
  // The stored family 2 becomes typePlayer 3. The keys are written before Start because the weapon
  // is chosen while the battle is set up.
  Store().SetInt("TypeVuKhiHero", 2);  // a mace
  Store().SetInt("LevelVuKhiHero", 1);
  Start(1, 1);
  EXPECT_EQ(game::Player::Instance->typePlayer, 3);
  EXPECT_TRUE(canvas().objChuy->activeSelf());
  EXPECT_FALSE(canvas().objPuch->activeSelf());
}

// One row of the mission table. A slot counts when its kind equals mode - 1 and its level equals
// levelChoose - 1: in the first case mode 2 and level 4 match the slot {1, 3}.
struct MissionCase {
  const char* name;
  int typeMode;
  int mode;
  int levelChoose;
  std::vector<std::pair<int, int>> slots;  // ("ML" + i, "M" + i) of slots 0..
  int counted;                              // the "M_SL" + (mode - 1) afterwards
};

TEST_F(BattleCanvasTest, ThePlayMissionLooksAtTheFirstSlotOfItsKind) {
  const std::vector<MissionCase> cases = {
      {"first slot of the kind names this level", 0, 2, 4, {{0, 9}, {1, 3}}, 1},
      {"only the first slot of the kind is looked at", 0, 2, 4, {{0, 9}, {1, 7}, {1, 3}}, 0},
      {"no slot of the kind", 0, 3, 4, {{0, 3}, {1, 3}}, 0},
      {"survival plays no campaign level", 1, 1, 4, {{0, 3}}, 0},
      {"a difficulty outside 1..3", 0, 4, 4, {{3, 3}}, 0},
  };
  for (const MissionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once for this test, so each case tears down first and
    // starts again; counters from one case do not reach the next.
    TearDown();
    SetUp();
    data.DLevel_Normal = data.DLevel_Hard = data.DLevel_Easy;
    game::ManagerMenu::typeMode = c.typeMode;
    // No case has a kind of 9, so slots that a case does not fill cannot match.
    for (int i = 0; i < 8; ++i) Store().SetInt("ML" + std::to_string(i), 9);
    for (size_t i = 0; i < c.slots.size(); ++i) {
      Store().SetInt("ML" + std::to_string(i), c.slots[i].first);
      Store().SetInt("M" + std::to_string(i), c.slots[i].second);
    }
    Start(c.mode, c.levelChoose);
    // The clamp keeps the key among M_SL0 to M_SL2: mode 4 would give 3 and is checked on M_SL2,
    // which must stay at 0.
    EXPECT_EQ(Store().GetInt("M_SL" + std::to_string(std::clamp(c.mode - 1, 0, 2))), c.counted);
  }
}

TEST_F(BattleCanvasTest, SkillTreeFractionsAndTheFirstFightTutorial) {
  data.info_Tree_Skill.Tree.resize(5);
  for (int n = 0; n < 5; ++n)
    for (int k = 1; k <= 5; ++k) data.info_Tree_Skill.Tree[n].valueLevel.push_back({10.f * n + k, 0});
  Store().SetInt("Tree1", 2);
  Store().SetInt("Tree2", 5);
  Store().SetInt("Tree3", 1);
  Store().SetInt("Tree4", 3);
  Store().SetInt("Tree5", 4);
  // With branch 2 the second skill takes Tree5 at level 4, 40 + 4 = 44. Tree4 at level 3 would
  // have given 0.33.
  Store().SetInt("Nhanh1", 2);
  Store().SetInt("Tutorial2", 0);
  Start(1, 1);
  EXPECT_FLOAT_EQ(canvas().percent_Skill1, 0.02f);
  EXPECT_FLOAT_EQ(canvas().percent_Exp, 0.15f);
  EXPECT_FLOAT_EQ(canvas().percent_Gold, 0.21f);
  EXPECT_FLOAT_EQ(canvas().percent_Skill2, 0.44f) << "branch 2 reads node 5";
  EXPECT_TRUE(canvas().panel_Tutorial->activeSelf());
  EXPECT_TRUE(canvas().tutorial_GamePlay->enabled());
}

TEST_F(BattleCanvasTest, BoostWidgetsStartForTheirKeysOnly) {
  // X2Exp is left unset, so its widget is the one that must stay hidden.
  Store().SetInt("X2Coin", 90);
  Store().SetInt("Mang_VoCung", 5);
  Start(1, 1);
  EXPECT_TRUE(canvas().timeX2_Coin->gameObject().activeSelf());
  EXPECT_FALSE(canvas().timeX2_Exp->gameObject().activeSelf());
  EXPECT_TRUE(canvas().timeX2_Mang_VoCung->gameObject().activeSelf());
}

TEST_F(BattleCanvasTest, BossTutorialsAndTheCameraHandOff) {
  Start(1, 1);
  canvas().Open_Tutorial(4);
  EXPECT_TRUE(canvas().pannel_Tutorial_Panel->activeSelf());
  EXPECT_TRUE(canvas().panel_Tutorial_Boss2->activeSelf());
  EXPECT_FALSE(canvas().panel_Tutorial_Boss1->activeSelf());
  canvas().Open_Tutorial(9);  // the container alone
  canvas().pannel_Tutorial_Panel->SetActive(false);  // a shown dialogue holds the fight

  // Switched off by hand so that the hand-off is seen to switch it on. The two runs place that
  // moment between 0.45 and 0.55 seconds after FollowPlayer.
  camera().SetEnabled(false);
  canvas().FollowPlayer();
  Run(0.45f);
  EXPECT_FALSE(camera().enabled());
  Run(0.1f);
  EXPECT_TRUE(camera().enabled());
  EXPECT_TRUE(camera().isSmonth);
  EXPECT_TRUE(canvas().objGo->activeSelf());
}

TEST_F(BattleCanvasTest, PvPPlacesBothFightersAndHidesTheCampaignHud) {
  // The opponent's template has to be registered before Start, which places the fighter made from
  // it.
  world.RegisterTemplate("Prefab/Player2", [](engine::GameObject& root) { root.tag = "Player2"; });
  game::ManagerMenu::typeMode = 2;
  game::ManagerMenu::nameEnemyAI = "Rival";
  Store().SetString("Name", "Me");
  // A one-enemy level draws no bonus coin; the director draws the background first, then the
  // canvas its three icons in [0, 3): the first shows at 0, the second at 1, the third at 2.
  data.DLevel_Easy = {MakeLevel({{{{1, 1}}}}, 1)};
  // The values are used up in order, so one more or one fewer draw would shift the icons. After
  // the background's 0.0, the icons draw 0, 0 and 0.9 * 3 = 2.7, cut to 2: the first and third
  // match their own index, the second does not.
  Start(1, 1, [] { engine::Random::Current().Script({0.0, 0.0, 0.0, 0.9}); });
  // At x -6 and 6, each on the ground line of its template (the stub opponent's is 0).
  EXPECT_FLOAT_EQ(canvas().player->transform().position().x, -6);
  EXPECT_NEAR(canvas().player->transform().position().y, content::GroundTop() + 0.05f, 0.05f);
  ASSERT_TRUE(canvas().player_pvp);
  EXPECT_EQ(canvas().player_pvp->transform().position(), (engine::Vec3{6, 0, 0}));
  EXPECT_TRUE(canvas().itemEne_AI[0]->activeSelf());
  EXPECT_FALSE(canvas().itemEne_AI[1]->activeSelf());
  EXPECT_TRUE(canvas().itemEne_AI[2]->activeSelf());
  EXPECT_FALSE(canvas().btnPause->activeSelf());
  EXPECT_FALSE(canvas().barWave->gameObject().activeSelf());
  EXPECT_TRUE(canvas().infoEne_PvP->activeSelf());
  EXPECT_EQ(Text(canvas().txtNamePl), "Me");
  EXPECT_EQ(Text(canvas().txtNameEne_AI), "Rival");
  // The name is a static field that outlives this battle, so it is emptied for the tests that
  // follow.
  game::ManagerMenu::nameEnemyAI.clear();
}

}  // namespace
