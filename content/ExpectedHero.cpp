#include "content/ExpectedHero.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/data/GameData.h"

namespace content {

namespace {

constexpr const char* kUpgradeKeys[] = {"HpUpgrade", "AtkUpgrade", "DefUpgrade", "SpeedUpgrade"};

/// The operations keep the order the balance generator used when it computed the road itself, so
/// that the levels it builds from these values stay the same to the last bit.
double EarnedBefore(int n) {
  return Road::kFirstLevelExp * n + ExpStep() * n * (n - 1) / 2;
}

/// The hero's health before accessories: the level row and the health upgrade steps bought.
double BaseHealth(const game::GameData& data, int heroLevel, int steps) {
  double hp = 0;
  const auto& rows = data.dPlayer.LevelPlayer;
  if (!rows.empty()) hp = rows[std::min<size_t>(heroLevel, rows.size() - 1)].hp;
  const auto& upgrades = data.dUpgradeHero.HpLevel;
  for (int r = 0; r < steps && r < static_cast<int>(upgrades.size()); ++r) hp += upgrades[r].valuePlus;
  return hp;
}

/// The strongest piece (by `value`) whose value does not pass `limit`; the lower grade on a tie.
template <class Info, class Value>
Accessory Strongest(const std::array<const std::vector<Info>*, 5>& grades, double limit, Value value) {
  Accessory best;
  double bestValue = 0;
  for (int g = 0; g < 5; ++g)
    for (int row = 0; row < static_cast<int>(grades[g]->size()); ++row) {
      double v = value((*grades[g])[row]);
      if (v <= limit && v > bestValue) {
        bestValue = v;
        best = {g + 1, row + 1};
      }
    }
  return best;
}

}  // namespace

double ExperienceAt(double k) { return Road::kExpPerLevel * k * (k + Road::kExpOffset); }

double HeroLevelOf(double experience) {
  const double b = Road::kExpOffset;
  return (-b + std::sqrt(b * b + 4 * experience / Road::kExpPerLevel)) / 2;
}

double ExpStep() {
  return (ExperienceAt(Road::kHeroLevelAtEnd) - Road::kLevels * Road::kFirstLevelExp) /
         ((Road::kLevels - 1) * Road::kLevels / 2.0);
}

double LevelStarExperience(int n) { return Road::kFirstLevelExp + ExpStep() * n; }

double RoadHeroLevel(int difficulty, int level) {
  return HeroLevelOf(EarnedBefore(Road::kLevelsPerDifficulty * difficulty + level - 1));
}

bool MeantToBeHard(int difficulty, int level) { return level % 15 == 0; }

std::vector<std::pair<std::string, int>> ExpectedHero::StoredKeys() const {
  std::vector<std::pair<std::string, int>> keys;
  keys.emplace_back("LevelHero", heroLevel);
  for (const char* key : kUpgradeKeys) keys.emplace_back(key, 1 + upgradeSteps);  // level 1: none bought
  keys.emplace_back("TypeVuKhiHero", 1);       // the sword
  keys.emplace_back("TypeSmallVuKhiHero", 1);  // white
  keys.emplace_back("LevelVuKhiHero", weaponLevel);
  keys.emplace_back("TypeNhanHero", ring.grade);
  keys.emplace_back("LevelNhanHero", ring.level);
  keys.emplace_back("TypeDaiLungHero", belt.grade);
  keys.emplace_back("LevelDaiLungHero", belt.level);
  return keys;
}

ExpectedHero ExpectedHeroAt(int difficulty, int level, const game::GameData& data, int bonus) {
  using R = ReferenceRules;
  ExpectedHero hero;
  hero.difficulty = difficulty;
  hero.level = level;
  hero.bonus = bonus;
  const double h = RoadHeroLevel(difficulty, level) + bonus;
  hero.roadHeroLevel = h;
  // A tiny margin, so that a road level a rounding error short of a whole level counts as reached.
  const double reached = h + 1e-9;
  hero.heroLevel = std::clamp(static_cast<int>(std::floor(reached)), 0, 99);
  hero.upgradeSteps = std::clamp(static_cast<int>(std::floor(R::kUpgradeShare * reached)), 0, 98);
  hero.weaponLevel = std::min(R::kWeaponLevelMax, 1 + static_cast<int>(std::floor(reached / R::kWeaponLevelEvery)));

  const double hp = BaseHealth(data, hero.heroLevel, hero.upgradeSteps);
  const game::Inventory& inv = data.inventory;
  hero.ring = Strongest<game::Inventory::InfoNhan>(
      {&inv.NhanThuong, &inv.NhanBac, &inv.NhanVang, &inv.NhanBachLong, &inv.NhanPhuongHoang},
      R::kHpSharePerLevel * h * hp, [](const game::Inventory::InfoNhan& r) { return r.hp; });
  // A belt's defence is a percent of the hero's defence.
  hero.belt = Strongest<game::Inventory::InfoDaiLung>(
      {&inv.DaiLungThuong, &inv.DaiLungBac, &inv.DaiLungVang, &inv.DaiLungBachLong, &inv.DaiLungPhuongHoang},
      R::kDefSharePerLevel * h * 100, [](const game::Inventory::InfoDaiLung& r) { return r.def; });
  return hero;
}

ExpectedHero SoakHero(int difficulty, int level, const game::GameData& data) {
  return ExpectedHeroAt(difficulty, level, data, MeantToBeHard(difficulty, level) ? kMeantToBeHardBonus : 0);
}

}  // namespace content
