// The survival rewards and bests, the bonus offers and the exits' plans.
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/battle/results/ResultRules.h"
#include "gtest/gtest.h"

namespace resultstest {
namespace {

using game::Exit;

// Checks the plain functions behind the results screen, which need no world or scene. They work on
// numbers handed in, a preference store made by the test and a random generator whose draws can be
// scripted. The reward and best functions write into what they are given, while PlanExit just
// returns a plan that names the scene and what to save, spend or open.
TEST(ResultRulesTest, SurvivalRowsPayOnlyBelowTheWavesReached) {
  game::CSV_RewardSurvival rewards;
  rewards.Level = {{5, 10.9f, 1.5f}, {10, 20, 2}, {15, 30, 3}};
  int coin = 0, dola = 0;
  game::AddSurvivalWaveRewards(rewards, 10, coin, dola);
  EXPECT_EQ(coin, 10) << "gold truncated, and the row of wave 10 is not paid at 10 waves";
  EXPECT_EQ(dola, 1);
  // Both totals go back to zero so the second sum stands alone: at 11 waves the rows of 5 and 10
  // count, giving 10.9 + 20 as 30 gold and 1.5 + 2 as 3.
  coin = dola = 0;
  game::AddSurvivalWaveRewards(rewards, 11, coin, dola);
  EXPECT_EQ(coin, 30);
  EXPECT_EQ(dola, 3);
}

TEST(ResultRulesTest, SurvivalBestsOnlyWhenBeaten) {
  engine::Prefs prefs;
  prefs.SetInt("bestgoldsurvival", 100);
  prefs.SetInt("bestdiamondsurvival", 5);
  prefs.SetInt("besttimesurvival", 300);
  prefs.SetInt("beststagesurvival", 12);
  // The arguments are gold, diamonds, time and stage, and each is compared on its own. Diamonds 6
  // over 5 and stage 13 over 12 are stored, while a time of 200 leaves the 300 in place.
  game::StoreSurvivalBests(prefs, 100, 6, 200, 13);
  EXPECT_EQ(prefs.GetInt("bestgoldsurvival"), 100);
  EXPECT_EQ(prefs.GetInt("bestdiamondsurvival"), 6);
  EXPECT_EQ(prefs.GetInt("besttimesurvival"), 300);
  EXPECT_EQ(prefs.GetInt("beststagesurvival"), 13);
  EXPECT_TRUE(prefs.dirty());
}

TEST(ResultRulesTest, BonusOffers) {
  engine::Random random(9);
  // Offers for 8 stay within 3 to 7, so the full amount is not offered. Amounts of 5 and 0 come
  // back unchanged.
  for (int i = 0; i < 200; ++i) {
    int v = game::CampaignBonusOffer(8, random);
    EXPECT_GE(v, 3);
    EXPECT_LE(v, 7);
  }
  EXPECT_EQ(game::CampaignBonusOffer(5, random), 5);
  EXPECT_EQ(game::CampaignBonusOffer(0, random), 0);
  // Scripted draws replace the random ones at both ends and the middle: 0.0 gives 80 percent of
  // the 100, 1.0 gives 120 percent and 0.5 gives the amount itself.
  random.Script({0.0, 1.0, 0.5});
  EXPECT_EQ(game::SurvivalBonusOffer(100, random), 80);
  EXPECT_EQ(game::SurvivalBonusOffer(100, random), 120);
  EXPECT_EQ(game::SurvivalBonusOffer(100, random), 100);
  random.Script({0.5});
  EXPECT_EQ(game::SurvivalBonusOffer(0, random), 0);
}

// One row of the exits table: the button pressed with the state it is pressed in, then the
// expected fields of the plan.
struct ExitCase {
  const char* what;
  Exit exit;
  // The modes in the table are 0 for the campaign, 1 for survival and 2 for PvP.
  int typeMode, stamina, levelChoose, unlocked;
  const char* scene;
  int saveDir;  // -1: not written
  bool spend, next, pvp;
};

TEST(ResultRulesTest, ExitsTable) {
  // The rows pin the edges. A campaign retry fails at 4 stamina and passes at 5. From level 15
  // with 15 unlocked, level 16 is locked and the plan falls back to the menu, as it does from 60,
  // the last level.
  const ExitCase cases[] = {
      {"retry survival is free", Exit::BtnRetry, 1, 0, 1, 1, "GamePlay", -1, false, false, false},
      {"retry PvP is free", Exit::BtnRetry, 2, 0, 1, 1, "GamePlay", -1, false, false, false},
      {"retry campaign without stamina", Exit::BtnRetry, 0, 4, 3, 3, "FadeMenu", 1, false, false, false},
      {"retry campaign", Exit::BtnRetry, 0, 5, 3, 3, "GamePlay", -1, true, false, false},
      {"next without stamina", Exit::NextLevel, 0, 4, 3, 10, "FadeMenu", 1, false, false, false},
      {"next level", Exit::NextLevel, 0, 10, 3, 10, "FadeGamePlay", -1, true, true, false},
      {"next past level 30", Exit::NextLevel, 0, 10, 30, 40, "FadeGamePlay", -1, true, true, false},
      {"next from the last level", Exit::NextLevel, 0, 10, 60, 60, "FadeMenu", 1, false, false, false},
      {"next to a locked level", Exit::NextLevel, 0, 10, 15, 15, "FadeMenu", 1, false, false, false},
      {"menu from the campaign", Exit::Btn_Menu, 0, 0, 1, 1, "FadeMenu", 1, false, false, false},
      {"menu from survival restarts the run", Exit::Btn_Menu, 1, 0, 1, 1, "GamePlay", 1, false, false, false},
      {"menu from PvP reopens the lobby", Exit::Btn_Menu, 2, 0, 1, 1, "FadeMenu", -1, false, false, true},
      {"start panel", Exit::Btn_Start, 1, 0, 1, 1, "FadeMenu", 0, false, false, false},
      {"reload", Exit::Btn_ReLoad, 0, 0, 1, 1, "GamePlay", -1, false, false, false},
      {"upgrades", Exit::Btn_Upgrade, 0, 0, 1, 1, "FadeMenu", 2, false, false, false},
  };
  for (const ExitCase& c : cases) {
    game::ExitPlan p = game::PlanExit(c.exit, c.typeMode, c.stamina, c.levelChoose, c.unlocked);
    EXPECT_EQ(p.scene, c.scene) << c.what;
    // The plan leaves saveDir empty when nothing is to be stored, and value_or turns that into the
    // table's -1.
    EXPECT_EQ(p.saveDir.value_or(-1), c.saveDir) << c.what;
    EXPECT_EQ(p.spendStamina, c.spend) << c.what;
    EXPECT_EQ(p.nextLevel, c.next) << c.what;
    EXPECT_EQ(p.pvpPanel, c.pvp) << c.what;
  }
}

}  // namespace
}  // namespace resultstest
