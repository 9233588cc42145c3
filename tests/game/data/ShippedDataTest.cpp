// The shipped balance data: content/data/ is what the import makes of content/sheets/, and every
// row that any reader can ask for exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "TempFolder.h"
#include "game/data/AssetFile.h"
#include "game/data/GameData.h"
#include "game/data/ImportSheets.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Checks the content folder in two ways. The ShippedSheets tests run the importer on the sheets
// and compare its files with content/data byte for byte. The ShippedData tests load content/data
// once, share that copy read-only, and check table sizes, value ranges and links between tables.
// For the campaign, MapOfLevel, kTags and RowsOfRun work out which table and rows a run can ask
// for, and Rows tells whether they exist.
const fs::path kContent = fs::path(BRAWLER_SOURCE_DIR) / "content";

class ShippedData : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the files are not loaded again for each one. The
  // object lives on the heap behind a static pointer until TearDownTestSuite deletes it.
  static void SetUpTestSuite() { data_ = new GameData(LoadGameData(kContent / "data")); }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  // The const reference keeps one test from changing the data that the next one reads.
  static const GameData& data() { return *data_; }

 private:
  static GameData* data_;
};
GameData* ShippedData::data_ = nullptr;

// ---- The data is what the import produces -----------------------------------------------------

TEST(ShippedSheets, ImportGivesExactlyTheShippedData) {
  ImportResult result = ImportSheets(kContent / "sheets");
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(result.warnings.empty()) << result.warnings.front();
  TempFolder folder;
  // Goes to a temporary folder, so the shipped files stay as they are while being compared.
  WriteGameData(result.data, folder.path());

  // Directory iteration has no set order; sorted sets make the two listings comparable and cover
  // files missing on either side.
  std::set<std::string> produced, shipped;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    produced.insert(entry.path().filename().string());
  for (const auto& entry : fs::directory_iterator(kContent / "data"))
    shipped.insert(entry.path().filename().string());
  EXPECT_EQ(produced, shipped) << "content/data/ holds files the import does not write, or lacks some";
  for (const std::string& name : produced) {
    // A missing file was already reported by the set comparison, and there is nothing to read for
    // it.
    if (!shipped.count(name)) continue;
    // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not the full
    // contents of both files.
    EXPECT_TRUE(ReadWholeFile(folder.path() / name) == ReadWholeFile(kContent / "data" / name))
        << name << " differs from the import's output; run build/import_sheets content/sheets content/data";
  }
}

TEST(ShippedSheets, UseLineFeedsOnlyAndEndWithOne) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kContent / "sheets")) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::string text = ReadWholeFile(entry.path());
    // A carriage return would end up in the last column's text, where the importer keeps it.
    EXPECT_EQ(text.find('\r'), std::string::npos) << entry.path() << " holds a carriage return";
    // The emptiness test comes first because back() must not be called on an empty string. Without
    // the final line feed the importer would drop the last line.
    EXPECT_TRUE(!text.empty() && text.back() == '\n') << entry.path() << " does not end with a line feed";
  }
  // Without a lower bound, a nearly empty folder would pass, since the loop would have little or
  // nothing to check.
  EXPECT_GT(files, 70);
}

// ---- Campaign levels: every row the spawner can pick exists -----------------------------------

// The tag of enemy type t (1..10) on spawner map m (1..4), as a table name.
const std::array<std::array<const char*, 10>, 4> kTags = {{
    {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10"},
    {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"},
    {"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10"},
    {"A2", "C3", "E4", "A8", "C5", "E6", "E7", "E8", "C10", "E9"},
}};

// Each table has its own type, so the map pairs a name with a small function that returns that
// table's row count. The map is static and built on the first call. An unknown name makes at()
// throw, so callers must check the name first.
size_t Rows(const GameData& d, const std::string& code) {
  static const std::map<std::string, size_t (*)(const GameData&)> rows = {
      {"A1", [](const GameData& g) { return g.dA1.Level.size(); }},
      {"A2", [](const GameData& g) { return g.dA2.Level.size(); }},
      {"A3", [](const GameData& g) { return g.dA3.Level.size(); }},
      {"A4", [](const GameData& g) { return g.dA4.Level.size(); }},
      {"A5", [](const GameData& g) { return g.dA5.Level.size(); }},
      {"A6", [](const GameData& g) { return g.dA6.Level.size(); }},
      {"A7", [](const GameData& g) { return g.dA7.Level.size(); }},
      {"A8", [](const GameData& g) { return g.dA8.Level.size(); }},
      {"A9", [](const GameData& g) { return g.dA9.Level.size(); }},
      {"A10", [](const GameData& g) { return g.dA10.Level.size(); }},
      {"C1", [](const GameData& g) { return g.dC1.Level.size(); }},
      {"C2", [](const GameData& g) { return g.dC2.Level.size(); }},
      {"C3", [](const GameData& g) { return g.dC3.Level.size(); }},
      {"C4", [](const GameData& g) { return g.dC4.Level.size(); }},
      {"C5", [](const GameData& g) { return g.dC5.Level.size(); }},
      {"C6", [](const GameData& g) { return g.dC6.Level.size(); }},
      {"C7", [](const GameData& g) { return g.dC7.Level.size(); }},
      {"C8", [](const GameData& g) { return g.dC8.Level.size(); }},
      {"C9", [](const GameData& g) { return g.dC9.Level.size(); }},
      {"C10", [](const GameData& g) { return g.dC10.Level.size(); }},
      {"E1", [](const GameData& g) { return g.dE1.Level.size(); }},
      {"E2", [](const GameData& g) { return g.dE2.Level.size(); }},
      {"E3", [](const GameData& g) { return g.dE3.Level.size(); }},
      {"E4", [](const GameData& g) { return g.dE4.Level.size(); }},
      {"E5", [](const GameData& g) { return g.dE5.Level.size(); }},
      {"E6", [](const GameData& g) { return g.dE6.Level.size(); }},
      {"E7", [](const GameData& g) { return g.dE7.Level.size(); }},
      {"E8", [](const GameData& g) { return g.dE8.Level.size(); }},
      {"E9", [](const GameData& g) { return g.dE9.Level.size(); }},
      {"E10", [](const GameData& g) { return g.dE10.Level.size(); }},
      {"E11", [](const GameData& g) { return g.dE11.Level.size(); }},
  };
  return rows.at(code)(d);
}

/// The spawner's row rule: which rows a run can give its enemies on a map and difficulty.
struct RowSpan {
  // Zero-based row indexes, both inclusive.
  int low, high;
};
// Turns a run's one-based level range into row indexes. With the offset, the range 1..2 gives rows
// 0..1 in mode 1, 3..4 in mode 2 and 5..6 in mode 3. Callers pass map 1..4 and mode 1..3.
RowSpan RowsOfRun(const DLevel::InfoEnemy& run, int map, int mode) {
  const int levelMode = mode == 1 ? 0 : mode == 2 ? 3 : 5;
  int low = run.minLevel, high = run.maxLevel;
  // The lower bound alone decides whether both are capped at 3, so a run of 8..12 becomes 3..3
  // while 11..12 stays as it is.
  if (low <= 10) {
    low = std::min(low, 3);
    high = std::min(high, 3);
  }
  // The pairs are {map, enemy type}. The types listed here take no difficulty offset at any level.
  static const std::set<std::pair<int, int>> plainAlways = {{1, 9}, {1, 10}};
  static const std::set<std::pair<int, int>> plainWhenHigh = {{1, 2}, {1, 8}, {2, 3}, {2, 5},
                                                              {3, 4}, {3, 6}, {3, 7}, {3, 8}};
  bool offset = true;
  if (map == 4 || plainAlways.count({map, run.indexType})) offset = false;
  // Capping leaves low at 3 or less, so this applies only to runs that started above 10. In mode 3
  // on map 1, a run of 12..14 gives rows 11..13 for type 2 but 16..18 for type 3.
  if (plainWhenHigh.count({map, run.indexType}) && low > 10) offset = false;
  // The -1 turns a one-based level into a zero-based row and applies with or without the offset.
  // The shift is therefore -1, 2 or 4 by mode, and -1 where the offset is off.
  const int shift = offset ? levelMode - 1 : -1;
  // Equal bounds pick the upper one; otherwise the draw is in [low, high].
  if (low == high) return {high + shift, high + shift};
  return {low + shift, high + shift};
}

// Fifteen levels to a map: level 15 is on map 1, level 16 on map 2 and level 60 on map 4.
int MapOfLevel(int level) { return level <= 15 ? 1 : level <= 30 ? 2 : level <= 45 ? 3 : 4; }

// Returns a reference into `d`, so `d` must outlive it. Any mode other than 1 or 2 gives the hard
// list.
const std::vector<DLevel>& LevelList(const GameData& d, int mode) {
  return mode == 1 ? d.DLevel_Easy : mode == 2 ? d.DLevel_Normal : d.DLevel_Hard;
}

// The area index counts from 0, while the messages in the tests print a + 1.
const std::vector<DLevel::InfoWave>& Area(const DLevel& level, int a) {
  return a == 0 ? level.wave1 : a == 1 ? level.wave2 : a == 2 ? level.wave3 : level.wave4;
}

// Adds up the amounts of the runs in the four areas; controlAmount plays no part. Two runs of 2
// and 3 enemies count as 5.
int EnemyCount(const DLevel& level) {
  int count = 0;
  for (int a = 0; a < 4; ++a) {
    for (const auto& group : Area(level, a)) {
      for (const auto& run : group.AmountEnemy) count += run.amount;
    }
  }
  return count;
}

TEST_F(ShippedData, EveryLevelIsPlayableAndEveryRowItCanAskForExists) {
  for (int mode = 1; mode <= 3; ++mode) {
    const auto& levels = LevelList(data(), mode);
    // ASSERT, because levels[level - 1] below relies on the sixty entries.
    ASSERT_EQ(levels.size(), 60u) << "mode " << mode;
    for (int level = 1; level <= 60; ++level) {
      SCOPED_TRACE("mode " + std::to_string(mode) + " level " + std::to_string(level));
      const DLevel& record = levels[level - 1];
      const int map = MapOfLevel(level);
      ASSERT_FALSE(record.wave1.empty()) << "no first area";
      // Becomes true at the first empty area. A filled area after that fails, as it would never be
      // reached.
      bool ended = false;
      for (int a = 0; a < 4; ++a) {
        const auto& area = Area(record, a);
        if (area.empty()) {
          ended = true;
          continue;
        }
        EXPECT_FALSE(ended) << "area " << a + 1 << " follows an empty area and is never reached";
        EXPECT_LE(area.size(), 4u) << "the wave bar lays out at most four groups per area";
        // Only the first group of an area is held to this minimum.
        EXPECT_GE(area.front().controlAmount, 1) << "area " << a + 1 << " lets no enemy in";
        int sent = 0;
        for (const auto& group : area) {
          for (const auto& run : group.AmountEnemy) {
            EXPECT_GE(run.amount, 1) << "area " << a + 1;
            EXPECT_GE(run.indexType, 1);
            EXPECT_LE(run.indexType, 10);
            EXPECT_GE(run.minLevel, 1);
            EXPECT_LE(run.minLevel, run.maxLevel);
            // EXPECT does not stop the loop, so without this a bad type would index outside kTags.
            if (run.indexType < 1 || run.indexType > 10) continue;
            // Map and type count from 1 and the array from 0: map 4 with type 2 gives "C3".
            const std::string code = kTags[map - 1][run.indexType - 1];
            RowSpan rows = RowsOfRun(run, map, mode);
            // A minLevel of 0 with a shift of -1 would land on row -1.
            EXPECT_GE(rows.low, 0) << code;
            // The high row is itself read, so it must be strictly below the row count: row 9 needs
            // ten rows. The cast avoids comparing signed with unsigned.
            EXPECT_LT(rows.high, static_cast<int>(Rows(data(), code)))
                << code << " row " << rows.high << " missing (run " << run.minLevel << ".." << run.maxLevel
                << ")";
            // Counted after the type check, so runs with an invalid type do not help an area reach
            // the minimum of one enemy.
            sent += run.amount;
          }
        }
        EXPECT_GE(sent, 1) << "area " << a + 1 << " sends nobody";
      }
      // Coins are shared over 40 % of the kills: fewer than three enemies would divide by zero.
      EXPECT_GE(EnemyCount(record), 3);
    }
  }
}

TEST_F(ShippedData, HarderDifficultiesNeverAskForWeakerRows) {
  for (int level = 1; level <= 60; ++level) {
    // Below any valid row, so the first mode always passes and only sets the mark for the next.
    int previous = -1;
    for (int mode = 1; mode <= 3; ++mode) {
      // Far above any real row, so the first run found replaces it.
      int lowest = 1 << 30;
      for (int a = 0; a < 4; ++a) {
        for (const auto& group : Area(LevelList(data(), mode)[level - 1], a)) {
          for (const auto& run : group.AmountEnemy)
            lowest = std::min(lowest, RowsOfRun(run, MapOfLevel(level), mode).low);
        }
      }
      // Equal rows are allowed, because map 4 and some enemy types take no offset. A level whose
      // weakest run starts at 1 with the offset gives 0, 3 and 5 over the three modes.
      EXPECT_GE(lowest, previous) << "level " << level << " mode " << mode;
      previous = lowest;
    }
  }
}

TEST_F(ShippedData, FixedRowReadsExist) {
  // The hero reads the hook damage at row "Mode"; summoned minions take row "Mode" + 1; survival
  // enemies take their timings from row 0.
  EXPECT_GE(data().dA9.Level.size(), 4u);
  // Row "Mode" + 1 is 4 in mode 3, so five rows are the least that works; reading row "Mode"
  // itself needs four.
  EXPECT_GE(data().dE11.Level.size(), 5u);
  EXPECT_GE(data().dE2.Level.size(), 5u);
  for (int mode = 1; mode <= 3; ++mode) EXPECT_GT(data().dA9.Level[mode].dmgQuangXich, 0);
  for (const auto& row : data().dE11.Level) EXPECT_GT(row.hp, 0);
}

TEST_F(ShippedData, EnemiesGrowWithLevelAndBossesOutclassTheRest) {
  // Generic because the tables have different types; it needs only a Level list whose rows have
  // hp. A failed ASSERT leaves the lambda and not the test, so the remaining tables are still
  // checked.
  auto rising = [](const auto& table, const char* name) {
    ASSERT_FALSE(table.Level.empty()) << name;
    // Starts at 1 because each row is compared with the one before it. Equal hp is accepted, a
    // drop is not.
    for (size_t r = 1; r < table.Level.size(); ++r) {
      EXPECT_GE(table.Level[r].hp, table.Level[r - 1].hp) << name << " row " << r;
    }
    // Together with the rising order, a positive first row means that no row has zero hp.
    EXPECT_GT(table.Level.front().hp, 0) << name;
  };
  const GameData& d = data();
  rising(d.dA1, "DA1"), rising(d.dA2, "DA2"), rising(d.dA3, "DA3"), rising(d.dA4, "DA4"),
      rising(d.dA5, "DA5");
  rising(d.dA6, "DA6"), rising(d.dA7, "DA7"), rising(d.dA8, "DA8"), rising(d.dA9, "DA9"),
      rising(d.dA10, "DA10");
  rising(d.dC1, "DC1"), rising(d.dC2, "DC2"), rising(d.dC3, "DC3"), rising(d.dC4, "DC4"),
      rising(d.dC5, "DC5");
  rising(d.dC6, "DC6"), rising(d.dC7, "DC7"), rising(d.dC8, "DC8"), rising(d.dC9, "DC9"),
      rising(d.dC10, "DC10");
  rising(d.dE1, "DE1"), rising(d.dE2, "DE2"), rising(d.dE3, "DE3"), rising(d.dE4, "DE4"),
      rising(d.dE5, "DE5");
  rising(d.dE6, "DE6"), rising(d.dE7, "DE7"), rising(d.dE8, "DE8"), rising(d.dE9, "DE9"),
      rising(d.dE10, "DE10");
  rising(d.dE11, "DE11");
  // The row count of dA1 bounds the index for the other tables too, so they need at least as many
  // rows. The first check on each map asks for strictly more than four times the hp: against 100,
  // a boss needs more than 400.
  for (size_t r = 0; r < d.dA1.Level.size(); ++r) {
    EXPECT_GT(d.dA9.Level[r].hp, 4 * d.dA3.Level[r].hp) << r;
    EXPECT_GT(d.dA10.Level[r].hp, d.dA9.Level[r].hp) << r;
    EXPECT_GT(d.dC9.Level[r].hp, 4 * d.dC3.Level[r].hp) << r;
    EXPECT_GT(d.dC10.Level[r].hp, d.dC9.Level[r].hp) << r;
    EXPECT_GT(d.dE9.Level[r].hp, 4 * d.dE8.Level[r].hp) << r;
    EXPECT_GT(d.dE10.Level[r].hp, d.dE9.Level[r].hp) << r;
  }
}

// ---- Per-level tables -------------------------------------------------------------------------

TEST_F(ShippedData, LevelTablesHaveARowForEveryLevel) {
  const GameData& d = data();
  for (const auto* rewards :
       {&d.dCoinMission.Easy_Level, &d.dCoinMission.Normal_Level, &d.dCoinMission.Hard_Level}) {
    // These lists are read by level number, so a short one must stop the test before its rows are
    // trusted.
    ASSERT_EQ(rewards->size(), 60u);
    for (const auto& row : *rewards) {
      EXPECT_GE(row.coin, 1);
      for (auto [type, level, percent] : {std::tuple{row.typeItem1, row.levelItem1, row.percent1},
                                          std::tuple{row.typeItem2, row.levelItem2, row.percent2}}) {
        // An item slot with no chance is unused, and its type and level may hold anything.
        if (percent <= 0) continue;
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 28);
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 10);
      }
    }
  }
  ASSERT_EQ(d.dInfoComplete.Level.size(), 60u);
  for (const auto& row : d.dInfoComplete.Level)
    EXPECT_FALSE(row.c1.empty() || row.c2.empty() || row.c3.empty());
  ASSERT_EQ(d.dFinish.Level.size(), 60u);
  for (int mode = 1; mode <= 3; ++mode) {
    const auto& drops = mode == 1   ? d.dItemDrop.Easy_Level
                        : mode == 2 ? d.dItemDrop.Normal_Level
                                    : d.dItemDrop.Hard_Level;
    ASSERT_EQ(drops.size(), 60u);
    for (int level = 1; level <= 60; ++level) {
      const auto& row = drops[level - 1];
      EXPECT_GE(row.min, 0);
      EXPECT_LE(row.min, row.max);
      // One stone per chosen kill: never more stones than the level has enemies.
      int most = row.min < row.max ? row.max - 1 : row.min;
      // When the bounds differ, max itself is not drawn: 1 and 4 allow at most 3 stones. Equal
      // bounds mean a fixed number, so 2 and 2 give 2.
      EXPECT_LE(most, EnemyCount(LevelList(d, mode)[level - 1])) << "mode " << mode << " level " << level;
    }
  }
  EXPECT_GT(d.dManager.timeMoveHit, 0);
  EXPECT_GT(d.dManager.speedMoveHit, 0);
  EXPECT_FALSE(d.dControlData.reset || d.dControlData.unlockLevel || d.dControlData.ignoreTutorial);
}

// ---- Hero and equipment -----------------------------------------------------------------------

TEST_F(ShippedData, HeroLevelsAndTheCampaignExperience) {
  const auto& levels = data().dPlayer.LevelPlayer;
  // One entry per hero level, with index 0 for level 1. Their exp is a running total, not the cost
  // of a single step, which is why it can be compared with the campaign's sum below.
  ASSERT_EQ(levels.size(), 100u);
  // With a threshold of 0, the walk below can start at the first entry whatever the total is.
  EXPECT_EQ(levels[0].exp, 0);
  for (size_t k = 1; k < levels.size(); ++k) {
    // Strictly rising thresholds are what allow the walk below to stop at the first one it cannot
    // pay.
    EXPECT_GT(levels[k].exp, levels[k - 1].exp) << k;
    EXPECT_GT(levels[k].hp, levels[k - 1].hp) << k;
    EXPECT_GT(levels[k].dame, levels[k - 1].dame) << k;
    EXPECT_GE(levels[k].def, levels[k - 1].def) << k;
  }
  // The first-time star experience of the whole campaign takes the hero to about level 50.
  double total = 0;
  for (const auto* list : {&data().dCoinMission.Easy_Level, &data().dCoinMission.Normal_Level,
                           &data().dCoinMission.Hard_Level}) {
    // Counts all three stars of each level once, over the three difficulties.
    for (const auto& row : *list) total += row.expStar1 + row.expStar2 + row.expStar3;
  }
  // Index of the last entry whose threshold the total covers. With thresholds 0, 100 and 300 and a
  // total of 250 it ends at 1. The walk checks the list's end before it reads the next entry.
  size_t reached = 0;
  while (reached + 1 < levels.size() && levels[reached + 1].exp <= total) ++reached;
  // The bounds are indexes, so 45 to 55 means hero levels 46 to 56.
  EXPECT_GE(reached, 45u);
  EXPECT_LE(reached, 55u);
}

TEST_F(ShippedData, UpgradeWeaponAccessoryAndSkillRowsExist) {
  const GameData& d = data();
  for (const auto* list : {&d.dUpgradeHero.HpLevel, &d.dUpgradeHero.AtkLevel, &d.dUpgradeHero.DefLevel,
                           &d.dUpgradeHero.SpeedLevel}) {
    ASSERT_GE(list->size(), 99u);
    for (const auto& row : *list) {
      EXPECT_GT(row.coin, 0);
      EXPECT_GT(row.valuePlus, 0);
    }
  }
  for (const DDataWeapon* weapon : {&d.dKiem, &d.dSongChuy, &d.dGay, &d.dRiuBua}) {
    ASSERT_EQ(weapon->LevelTrang.size(), 10u);
    ASSERT_EQ(weapon->LevelLuc.size(), 10u);
    // Starts at 1 because dame is compared with the row before. The second check puts LevelLuc
    // above LevelTrang at the same row.
    for (size_t r = 1; r < 10; ++r) {
      EXPECT_GT(weapon->LevelTrang[r].dame, weapon->LevelTrang[r - 1].dame);
      EXPECT_GT(weapon->LevelLuc[r].dame, weapon->LevelTrang[r].dame);
    }
  }
  // Ten weapon rows have nine steps between them, and nine rows is the minimum here.
  ASSERT_GE(d.dUpgrade.Weapon_Stone.size(), 9u);
  ASSERT_GE(d.dUpgrade.Item_Stone.size(), 9u);
  for (const auto& row : d.dUpgrade.Weapon_Stone)
    EXPECT_TRUE(row.lam >= 1 && row.percent > 0 && row.percent <= 100);
  for (const auto& row : d.dUpgrade.Item_Stone)
    EXPECT_TRUE(row.luc >= 1 && row.percent > 0 && row.percent <= 100);
  const Inventory& inv = d.inventory;
  // Four kinds of item with five lists each. The loop sees just the sizes, so a failure shows the
  // wrong size but not which list has it.
  for (size_t size : {inv.NhanThuong.size(),        inv.NhanBac.size(),         inv.NhanVang.size(),
                      inv.NhanBachLong.size(),      inv.NhanPhuongHoang.size(), inv.VongCoThuong.size(),
                      inv.VongCoBac.size(),         inv.VongCoVang.size(),      inv.VongCoBachLong.size(),
                      inv.VongCoPhuongHoang.size(), inv.DaiLungThuong.size(),   inv.DaiLungBac.size(),
                      inv.DaiLungVang.size(),       inv.DaiLungBachLong.size(), inv.DaiLungPhuongHoang.size(),
                      inv.KinhThuong.size(),        inv.KinhBac.size(),         inv.KinhVang.size(),
                      inv.KinhBachLong.size(),      inv.KinhPhuongHoang.size()}) {
    EXPECT_EQ(size, 10u);
  }
  // A higher grade is better at every level.
  for (size_t r = 0; r < 10; ++r) EXPECT_GT(inv.NhanPhuongHoang[r].hp, inv.NhanThuong[r].hp);
  ASSERT_GE(d.info_Tree_Skill.Tree.size(), 13u);
  for (const auto& node : d.info_Tree_Skill.Tree) {
    // Five levels per node; the node's benefit text in the message tells which one is wrong.
    ASSERT_EQ(node.valueLevel.size(), 5u) << node.benefit;
    for (const auto& level : node.valueLevel) EXPECT_TRUE(level.value > 0 && level.coin > 0) << node.benefit;
  }
}

// ---- Survival ---------------------------------------------------------------------------------

TEST_F(ShippedData, SurvivalRowsCoverEveryWaveTheRunCanReach) {
  // The highest base row is 294, as 295 already wraps, and 294 + 3 is 297. Counting from row 0,
  // that makes 298 rows.
  const auto& rows = data().survival_mod.Level;
  // The base row moves one on per wave and wraps to [50, 250) when it would reach 295; a wave
  // reads base .. base + 3, so rows up to 297 are read (wave 40 already reads 39 .. 42).
  ASSERT_GE(rows.size(), 298u);
  std::set<std::string> codes;
  for (const char* map : {"A", "C", "E"}) {
    // Builds the thirty names A1 to A10, C1 to C10 and E1 to E10. E11 is left out although Rows
    // knows it, so a survival row that names it fails.
    for (int i = 1; i <= 10; ++i) codes.insert(map + std::to_string(i));
  }
  for (size_t r = 0; r < rows.size(); ++r) {
    EXPECT_TRUE(codes.count(rows[r].nameEne))
        << "row " << r << " names no enemy: \"" << rows[r].nameEne << "\"";
    EXPECT_GT(rows[r].hp, 0);
    EXPECT_GT(rows[r].atk, 0);
    // Rows throws on a name it does not know. The check above has already reported such a row, so
    // the lookup is skipped and the loop goes on.
    if (codes.count(rows[r].nameEne)) {
      EXPECT_GE(Rows(data(), rows[r].nameEne), 1u) << "row 0 gives the timings";
    }
  }
  const auto& miles = data().miles_survival.Level;
  ASSERT_EQ(miles.size(), 20u);
  // Strictly rising, so two entries for the same wave fail.
  for (size_t i = 1; i < miles.size(); ++i) EXPECT_GT(miles[i].crrwave, miles[i - 1].crrwave);
  // An empty list would let the loop below pass without checking a single row.
  ASSERT_FALSE(data().reward_survival.Level.empty());
  for (const auto& row : data().reward_survival.Level) EXPECT_TRUE(row.gold >= 0 && row.diamond >= 0);
}

// ---- Menu -------------------------------------------------------------------------------------

TEST_F(ShippedData, MenuTablesHoldWhatTheMenuReads) {
  const GameData& d = data();
  // The list is indexed by mission kind, so its length must equal the number of kinds before the
  // loop reads it.
  ASSERT_EQ(d.dMission_List.size(), static_cast<size_t>(kMissionKindCount));
  for (int kind = 0; kind < kMissionKindCount; ++kind) {
    // This entry may therefore be empty or hold incomplete variants.
    if (kind == 12) continue;  // never drawn
    const auto& variants = d.dMission_List[kind].Loai1;
    ASSERT_FALSE(variants.empty()) << "mission kind " << kind;
    for (size_t v = 0; v < variants.size(); ++v) {
      const auto& m = variants[v];
      EXPECT_GE(m.amount, 1) << kind;
      EXPECT_FALSE(m.text.empty()) << kind;
      // One kind of reward is enough; a variant with none at all fails.
      EXPECT_TRUE(m.coin > 0 || m.dola > 0 || m.exp > 0 || m.daCam > 0 || m.daXanh > 0 || m.stamina > 0)
          << kind;
      // For the first three kinds the variant's position stands for a campaign level: index 0
      // means level 1, so a 61st variant would name a level that does not exist.
      if (kind <= 2) {
        EXPECT_LE(v + 1, 60u) << "a campaign mission names level variant + 1";
      }
    }
  }
  ASSERT_EQ(d.dChest.Level.size(), 16u);
  int weights = 0;
  // The weights are shares of one draw. With a sum of 99, a draw of 100 would match no prize; with
  // 101, the last share could not be drawn in full.
  for (const auto& row : d.dChest.Level) weights += row.pecent;
  EXPECT_EQ(weights, 100) << "a draw of 1..100 must always land on a prize";
  EXPECT_GE(d.dName.FirstName.size(), 300u);
  EXPECT_GE(d.dName.LastName.size(), 300u);
  EXPECT_GE(d.dTutorial.VietNam.size(), 20u);
  // Both languages need the same number of lines, so that one index finds the same line in either.
  EXPECT_EQ(d.dTutorial.VietNam.size(), d.dTutorial.Anh.size());
  for (const DTutorial& dialogue : d.dTutorial_Dialogue) {
    // Each dialogue is checked by itself, so an extra line in one cannot hide a missing line in
    // another.
    EXPECT_GE(dialogue.VietNam.size(), 3u);
    EXPECT_EQ(dialogue.VietNam.size(), dialogue.Anh.size());
  }
  EXPECT_EQ(d.intro.VietNam.size(), 4u);
  EXPECT_EQ(d.intro.Anh.size(), 4u);
}

}  // namespace
}  // namespace game
