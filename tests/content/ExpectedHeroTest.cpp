// The expected hero of the campaign: the road of star experience, the hero built on it, and the mark
// of the levels meant to be hard.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "content/ExpectedHero.h"
#include "content/scenes/GamePlay.h"
#include "game/data/GameData.h"

namespace {

using content::ExpectedHeroAt;
using content::RoadHeroLevel;

TEST(ExpectedHero, TheRoadsStarsBuyHeroLevelFiftyAndItsDifficultiesEndAtSeventeenAndThirtyFour) {
  // The sum runs over the whole road, with n counting from 0 across the difficulties, and must
  // equal the experience that hero level 50 costs.
  double total = 0;
  for (int n = 0; n < content::Road::kLevels; ++n) total += content::LevelStarExperience(n);
  EXPECT_NEAR(total, content::ExperienceAt(50), 1e-6);
  // A fractional level must survive the way to experience and back, since the road's levels are
  // not whole.
  EXPECT_NEAR(content::HeroLevelOf(content::ExperienceAt(23.5)), 23.5, 1e-9);
  EXPECT_EQ(RoadHeroLevel(0, 1), 0);
  EXPECT_NEAR(RoadHeroLevel(1, 1), 17.2, 0.05);  // Easy done
  EXPECT_NEAR(RoadHeroLevel(2, 1), 33.6, 0.05);  // Normal done
  // Starts below 0 because the first road level is exactly 0 and the check is strict. It is not
  // reset per difficulty, so 1:1 must also lie above 0:60.
  double before = -1;
  for (int d = 0; d < 3; ++d)
    for (int level = 1; level <= 60; ++level) {
      EXPECT_GT(RoadHeroLevel(d, level), before) << d << ":" << level;
      before = RoadHeroLevel(d, level);
    }
}

TEST(ExpectedHero, IsTheReferenceHeroInStoredKeys) {
  const game::GameData& data = content::BattleGameData();
  struct Case {
    int difficulty, level;
    int heroLevel, steps, weapon;
  };
  // Hero level: the road's, rounded down; upgrades: 80 % of it; the sword: one level per five.
  for (const Case& c : {Case{0, 1, 0, 0, 1}, Case{1, 1, 17, 13, 4}, Case{2, 30, 41, 33, 9}, Case{2, 60, 49, 39, 10}}) {
    // Row 1:1 traced: road level 17.2 gives hero level 17, 0.8 * 17.2 = 13.76 gives 13 steps, and
    // 1 + 17 / 5 gives weapon level 4. The steps follow the unrounded road level: at 2:30, 0.8 *
    // 41 would be only 32.8, yet 33 are expected.
    content::ExpectedHero hero = ExpectedHeroAt(c.difficulty, c.level, data);
    EXPECT_EQ(hero.heroLevel, c.heroLevel) << c.difficulty << ":" << c.level;
    EXPECT_EQ(hero.upgradeSteps, c.steps) << c.difficulty << ":" << c.level;
    EXPECT_EQ(hero.weaponLevel, c.weapon) << c.difficulty << ":" << c.level;
    const auto stored = hero.StoredKeys();
    // Looking up a missing key in this map yields 0, which fails each check below that expects 1
    // or more.
    std::map<std::string, int> keys(stored.begin(), stored.end());
    EXPECT_EQ(keys["LevelHero"], c.heroLevel);
    EXPECT_EQ(keys["HpUpgrade"], 1 + c.steps);  // upgrade level 1 is nothing bought
    EXPECT_EQ(keys["SpeedUpgrade"], 1 + c.steps);
    EXPECT_EQ(keys["TypeVuKhiHero"], 1);  // the sword,
    EXPECT_EQ(keys["TypeSmallVuKhiHero"], 1);  // white
    EXPECT_EQ(keys["LevelVuKhiHero"], c.weapon);
  }
  // The accessories stay within the reference shares: the ring's health, the belt's defence.
  for (int d = 0; d < 3; ++d)
    for (int level = 1; level <= 60; ++level) {
      content::ExpectedHero hero = ExpectedHeroAt(d, level, data);
      double h = hero.roadHeroLevel;
      double hp = data.dPlayer.LevelPlayer[hero.heroLevel].hp;
      // Health before accessories: the table value of the whole hero level plus the first
      // upgradeSteps increments, so 13 steps add entries 0 to 12.
      for (int r = 0; r < hero.upgradeSteps; ++r) hp += data.dUpgradeHero.HpLevel[r].valuePlus;
      // Grade 0 means no ring is worn; skipping it also keeps the grade - 1 index below from going
      // negative.
      if (hero.ring.grade > 0) {
        const std::vector<game::Inventory::InfoNhan>* rings[] = {
            &data.inventory.NhanThuong, &data.inventory.NhanBac, &data.inventory.NhanVang,
            &data.inventory.NhanBachLong, &data.inventory.NhanPhuongHoang};
        // Grades and levels count from 1, the tables from 0: grade 2, level 3 reads entry 2 of the
        // second table. The order of the tables must therefore match the grades.
        EXPECT_LE((*rings[hero.ring.grade - 1])[hero.ring.level - 1].hp,
                  content::ReferenceRules::kHpSharePerLevel * h * hp);
      }
      if (hero.belt.grade > 0) {
        const std::vector<game::Inventory::InfoDaiLung>* belts[] = {
            &data.inventory.DaiLungThuong, &data.inventory.DaiLungBac, &data.inventory.DaiLungVang,
            &data.inventory.DaiLungBachLong, &data.inventory.DaiLungPhuongHoang};
        // The share is a fraction and def is on a scale of 100: a share of 0.01 per level would
        // allow 20 at road level 20.
        EXPECT_LE((*belts[hero.belt.grade - 1])[hero.belt.level - 1].def,
                  100 * content::ReferenceRules::kDefSharePerLevel * h);
      }
    }
  // By the end of Hard the hero wears both.
  content::ExpectedHero last = ExpectedHeroAt(2, 60, data);
  // The loops above skip a hero without accessories, so this makes sure that both limits were
  // tested at least once.
  EXPECT_GT(last.ring.grade, 0);
  EXPECT_GT(last.belt.grade, 0);
}

TEST(ExpectedHero, TheLevelsMeantToBeHardAreTheBossLevelsAndTheSoakAddsThreeLevelsThere) {
  const game::GameData& data = content::BattleGameData();
  for (int d = 0; d < 3; ++d)
    for (int level = 1; level <= 60; ++level) {
      bool hard = level == 15 || level == 30 || level == 45 || level == 60;
      EXPECT_EQ(content::MeantToBeHard(d, level), hard) << d << ":" << level;
      content::ExpectedHero soak = content::SoakHero(d, level, data);
      EXPECT_EQ(soak.bonus, hard ? 3 : 0);
      // The bonus goes in before the hero is built, so the rest of the hero is derived from the
      // raised level.
      EXPECT_EQ(soak.heroLevel, ExpectedHeroAt(d, level, data, soak.bonus).heroLevel);
      EXPECT_NEAR(soak.roadHeroLevel, RoadHeroLevel(d, level) + soak.bonus, 1e-12);
    }
}

}  // namespace
