// The comma-separated import: the format, cell parsing, the setters and the stage-map setter.

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "game/data/Load_CSV.h"

namespace game {

// Feeds Load_CSV sheets built in memory and checks the records, errors and target tables that come
// out. The order is fixed: Before_Data turns a sheet into one record per column in tool.list, a
// setter reads those records into the table its pointer names, and Clear_Data empties the scratch
// lists. ErrorOf turns a thrown ImportError into a value, so success and failure cases can share
// one table. StageFixture does the same work for the stage map, with fifteen levels it owns. This
// operator stands in namespace game, not in the unnamed one, because comparing vectors of
// InfoEnemy finds it by argument-dependent lookup.
bool operator==(const DLevel::InfoEnemy& a, const DLevel::InfoEnemy& b) {
  return a.indexType == b.indexType && a.amount == b.amount && a.minLevel == b.minLevel &&
         a.maxLevel == b.maxLevel;
}

namespace {

using Kind = ImportError::Kind;
using Columns = std::vector<std::vector<std::string>>;

// Copies the cell texts out of the records so that a whole parse can be compared with one nested
// list. The outer index is the sheet's column and the inner one its data line: "h\n1,2\n3,4\n"
// gives {{"1","3"},{"2","4"}}.
Columns ColumnsOf(const Load_CSV& tool) {
  Columns out;
  for (const auto& record : tool.list) out.push_back(record.list_Child_I);
  return out;
}

/// Runs `fn` and returns the kind of ImportError it threw, or nothing; keeps the message.
template <class Fn>
std::optional<Kind> ErrorOf(Fn&& fn, std::string* message = nullptr) {
  // Exceptions of other types are not caught here; they leave the helper and fail the test that
  // called it.
  try {
    fn();
  } catch (const ImportError& e) {
    // The message stays as the caller left it when nothing is thrown, so a later search for text
    // in an empty string fails as it should.
    if (message) *message = e.what();
    return e.kind;
  }
  return std::nullopt;
}

// ---- The format ------------------------------------------------------------------------------

struct FormatCase {
  const char* name;
  std::string text;
  Columns columns;  // expected records when it parses
  int warnings;     // warnings expected
  // Empty means the text must parse; only then are the columns compared.
  std::optional<Kind> error;
};

TEST(SheetFormat, TextBecomesOneRecordPerColumn) {
  // The first data line sets the number of records. In "1,2" followed by "3,4,5" the width is 2,
  // so the 5 is dropped, while "4,5" under "1,2,3" lacks a third cell and gives OutOfRange. A last
  // line without a line feed is dropped with a warning instead of an error.
  const FormatCase cases[] = {
      {"two lines", "h\n1,2,3\n4,5,6\n", {{"1", "4"}, {"2", "5"}, {"3", "6"}}, 0, {}},
      {"no final line feed drops the last line", "h\n1,2,3\n4,5,6", {{"1"}, {"2"}, {"3"}}, 1, {}},
      {"empty middle cell", "h\n1,,3\n", {{"1"}, {""}, {"3"}}, 0, {}},
      {"comma at the end gives an empty last cell", "h\n1,2,\n", {{"1"}, {"2"}, {""}}, 0, {}},
      {"an empty line is one empty cell", "h\n1\n\n2\n", {{"1", "", "2"}}, 0, {}},
      {"cells are not trimmed", "h\n a ,b\n", {{" a "}, {"b"}}, 0, {}},
      {"carriage returns stay in the last cell", "h\r\n1,x\r\n2,y\r\n", {{"1", "2"}, {"x\r", "y\r"}}, 0, {}},
      {"cells beyond the first line's count are ignored", "h\n1,2\n3,4,5\n", {{"1", "3"}, {"2", "4"}}, 0, {}},
      {"a shorter later line", "h\n1,2,3\n4,5\n", {}, 0, Kind::OutOfRange},
      {"header only", "h\n", {}, 0, Kind::OutOfRange},
      {"no line feed at all", "h,1,2", {}, 1, Kind::OutOfRange},
      {"empty text", "", {}, 0, Kind::OutOfRange},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(c.name);
    Load_CSV tool;
    TextAsset sheet{"s.csv", c.text};
    std::optional<Kind> error = ErrorOf([&] { tool.Before_Data(&sheet); });
    EXPECT_EQ(error, c.error);
    // Warnings are counted even when the parse threw: "h,1,2" must record its warning before it
    // fails for want of a data line.
    EXPECT_EQ(static_cast<int>(tool.warnings.size()), c.warnings);
    if (!c.error) {
      EXPECT_EQ(ColumnsOf(tool), c.columns);
      // The tool keeps the sheet's address, so the sheet has to stay alive while setters and
      // messages still use it.
      EXPECT_EQ(tool.textAsset_Current, &sheet);
    }
  }
}

TEST(SheetFormat, MissingLineFeedWarningNamesSheetAndLine) {
  Load_CSV tool;
  TextAsset sheet{"A1.csv", "h\n1\n2"};
  tool.Before_Data(&sheet);
  ASSERT_EQ(tool.warnings.size(), 1u);
  EXPECT_NE(tool.warnings[0].find("A1.csv"), std::string::npos);
  EXPECT_NE(tool.warnings[0].find("line 3"), std::string::npos);
}

TEST(SheetFormat, ClearDataEmptiesTheScratchLists) {
  Load_CSV tool;
  TextAsset sheet{"s.csv", "h\n1,2\n"};
  tool.Before_Data(&sheet);
  tool.Clear_Data();
  EXPECT_TRUE(tool.list.empty());
  EXPECT_TRUE(tool.list_Info_Hang.empty());
  // Parsing the same sheet again must give exactly two records; anything left from the first parse
  // would show up as extra columns.
  tool.Before_Data(&sheet);
  EXPECT_EQ(ColumnsOf(tool), (Columns{{"1"}, {"2"}}));
}

TEST(SheetFormat, ShortLineErrorNamesTheLine) {
  Load_CSV tool;
  TextAsset sheet{"C3.csv", "h\n1,2,3\n4,5,6\n7\n"};
  std::string message;
  EXPECT_EQ(ErrorOf([&] { tool.Before_Data(&sheet); }, &message), Kind::OutOfRange);
  EXPECT_NE(message.find("C3.csv, line 4"), std::string::npos) << message;
}

// ---- Cells -----------------------------------------------------------------------------------

TEST(SheetCells, FloatsParseTheSameInEveryLocale) {
  struct Case {
    // A std::string, not a pointer, because some cells are built at run time with 400 zeros.
    std::string cell;
    float value;
    std::optional<Kind> error;
  };
  // Results are judged by the final value, not by how the digits look: "0.001e400" is 1e397 and
  // overflows, while "0.0000001e-330" is 1e-337 and becomes zero. Between the two types, 1e-50
  // fits a double but is zero as a float, and 1e40 fits a double but exceeds the largest float,
  // about 3.4e38.
  const Case cases[] = {
      {"3", 3, {}},
      {" 3 ", 3, {}},
      {"+2.5", 2.5f, {}},
      {"-1e2", -100, {}},
      {"2.5\r", 2.5f, {}},
      {"\t0.125\n", 0.125f, {}},
      {".5", 0.5f, {}},
      {"5.", 5, {}},
      {"1e-50", 0, {}},
      // Below a double too: still a zero, never "too large".
      {"1e-400", 0, {}},
      {"-1e-99999999999", 0, {}},
      {"0." + std::string(400, '0') + "1", 0, {}},
      {"0.0000001e-330", 0, {}},
      {"1" + std::string(400, '0'), 0, Kind::Overflow},
      {"0.001e400", 0, Kind::Overflow},
      {"", 0, Kind::Format},
      {"  ", 0, Kind::Format},
      {"abc", 0, Kind::Format},
      {"1.5.2", 0, Kind::Format},
      {"2 5", 0, Kind::Format},
      {"+-1", 0, Kind::Format},
      {"inf", 0, Kind::Format},
      {"nan", 0, Kind::Format},
      {"1e", 0, Kind::Format},
      {"0x10", 0, Kind::Format},
      {"1e40", 0, Kind::Overflow},
      {"-1e39", 0, Kind::Overflow},
  };
  // A global locale with a decimal comma must not change how sheets read.
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Grouping is given as character values, so "\3" means groups of three digits, not the digit
    // 3.
    std::string do_grouping() const override { return "\3"; }
  };
  // The new locale takes ownership of the facet, so nothing deletes it here. The call returns the
  // old global locale, which is needed to restore it after the loop.
  std::locale previous = std::locale::global(std::locale(std::locale::classic(), new Comma));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // No case expects -7, so a value that was never assigned cannot pass the comparison.
    float value = -7;
    EXPECT_EQ(ErrorOf([&] { value = ParseCellFloat(c.cell, {"s.csv", 2, 1}); }), c.error);
    if (!c.error) {
      // Minus zero equals zero here, so the tiny negative cells pass with either sign.
      EXPECT_EQ(value, c.value);
    }
  }
  // The loop uses EXPECT, which does not return early, so this line is reached after failed cases
  // too. An ASSERT there would leave the decimal comma in force for later tests.
  std::locale::global(previous);
}

TEST(SheetCells, IntegersAreDecimalWithinThirtyTwoBits) {
  struct Case {
    const char* cell;
    int value;
    std::optional<Kind> error;
  };
  // Both ends of the 32-bit range parse and the next value beyond each overflows. The lowest value
  // is written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is
  // applied. Exponents and fractions are format errors even where the value would be whole, as in
  // "1e3".
  const Case cases[] = {
      {"3", 3, {}},
      {" -7 ", -7, {}},
      {"+4", 4, {}},
      {"3\r", 3, {}},
      {"2147483647", 2147483647, {}},
      {"-2147483648", -2147483647 - 1, {}},
      {"2147483648", 0, Kind::Overflow},
      {"-2147483649", 0, Kind::Overflow},
      {"99999999999999999999999", 0, Kind::Overflow},
      {"2.5", 0, Kind::Format},
      {"", 0, Kind::Format},
      {"1e3", 0, Kind::Format},
      {"1 000", 0, Kind::Format},
      {"-", 0, Kind::Format},
      {"x", 0, Kind::Format},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    int value = -7;
    EXPECT_EQ(ErrorOf([&] { value = ParseCellInt(c.cell, {"s.csv", 2, 1}); }), c.error);
    if (!c.error) {
      EXPECT_EQ(value, c.value);
    }
  }
}

TEST(SheetCells, ErrorNamesSheetLineAndColumn) {
  std::string message;
  // The braces give sheet, line and column in that order. The returned kind is ignored, since the
  // message alone is under test.
  ErrorOf([] { ParseCellFloat("x", {"A4.csv", 5, 12}); }, &message);
  EXPECT_NE(message.find("A4.csv, line 5, column 12"), std::string::npos) << message;
}

// ---- Setters ---------------------------------------------------------------------------------

/// Parses `text`, runs `setter`, clears: one step of the import.
template <class Setter>
void RunStep(Load_CSV& tool, const TextAsset& sheet, Setter setter) {
  // Clear_Data is not reached when the setter throws. The tests that expect a fault therefore call
  // Before_Data and the setter themselves.
  tool.Before_Data(&sheet);
  setter();
  tool.Clear_Data();
}

// Each data line is one field and each column one level. The second column, for example, reads hp
// 200, dmg 20, speedMove 2, timeDelayAttack 0.25 and timeDelayHit 2.5. The fractions are exact in
// binary, so plain equality works on them.
const char* kEnemySheet =
    "hp/dmg/speed/attack/hit\n"
    "100,200,300\n"
    "10,20,30\n"
    "1,2,3\n"
    "0.5,0.25,0.125\n"
    "2,2.5,3\n";

TEST(Setters, ColumnsBecomeRowsAndDesignKeepsTheLastColumn) {
  Load_CSV tool;
  DA1 table;
  // The table belongs to the test and the tool only points at it. The pointer must be set before
  // the setter runs, or the setter throws MissingReference.
  tool.dA1 = &table;
  TextAsset sheet{"A1.csv", kEnemySheet};
  RunStep(tool, sheet, [&] { tool.Set_A1(); });
  // ASSERT, because the lines below index the rows and must not run on a shorter list.
  ASSERT_EQ(table.Level.size(), 3u);
  EXPECT_EQ(table.Level[0].hp, 100);
  EXPECT_EQ(table.Level[0].dmg, 10);
  EXPECT_EQ(table.Level[0].speedMove, 1);
  EXPECT_EQ(table.Level[0].timeDelayAttack, 0.5f);
  EXPECT_EQ(table.Level[0].timeDelayHit, 2);
  EXPECT_EQ(table.Level[2].hp, 300);
  EXPECT_EQ(table.design.hp, 300);
  EXPECT_EQ(table.design.timeDelayHit, 3);

  // A second run rewrites the list instead of adding to it.
  RunStep(tool, sheet, [&] { tool.Set_A1(); });
  EXPECT_EQ(table.Level.size(), 3u);
}

TEST(Setters, C8RowsTakeTheDesignKnifeDamageAndIgnoreExtraLines) {
  Load_CSV tool;
  DC8 table;
  // The sheet contains no 42, and its sixth data line holds 999. A setter that read the knife
  // damage from that line would give itself away.
  table.design.dmg_Knife = 42;
  tool.dC8 = &table;
  TextAsset sheet{"C8.csv", std::string(kEnemySheet) + "999,999,999\n"};
  RunStep(tool, sheet, [&] { tool.Set_C8(); });
  ASSERT_EQ(table.Level.size(), 3u);
  for (const auto& row : table.Level) EXPECT_EQ(row.dmg_Knife, 42);
  EXPECT_EQ(table.Level[1].speedMove, 2);
  EXPECT_EQ(table.Level[1].timeDelayHit, 2.5f);
}

TEST(Setters, CarriageReturnStaysInTextAndNumbersStillParse) {
  Load_CSV tool;
  DMission mission;
  TextAsset sheet{
      "Mission_Video.csv",
      "h\r\n5,10\r\nWatch a,Watch b\r\n0,0\r\n0,0\r\n0,0\r\n100,200\r\n0,0\r\n0,0\r\n1,0\r\n0,1\r\n"};
  // The second column yields "10\r", "Watch b\r" and so on, since the carriage return sticks to
  // the last cell. Number parsing trims it, so amount is 10, but the text field keeps it. The
  // first column has none.
  RunStep(tool, sheet, [&] { tool.Set_Mission(&mission); });
  ASSERT_EQ(mission.Loai1.size(), 2u);
  EXPECT_EQ(mission.Loai1[0].text, "Watch a");
  EXPECT_EQ(mission.Loai1[1].text, "Watch b\r");
  EXPECT_EQ(mission.Loai1[1].amount, 10);
  EXPECT_EQ(mission.Loai1[1].coin, 200);
  EXPECT_EQ(mission.Loai1[1].hesoExp, 1);
}

TEST(Setters, NameListsStayTheSameLength) {
  Load_CSV tool;
  DName names;
  // The old name must be gone afterwards; a setter that appended would leave four first names.
  names.FirstName = {"old"};
  tool.dName = &names;
  TextAsset sheet{"Name.csv", "h\nAn,Binh,Chi\nLe,Tran,Vo\n"};
  RunStep(tool, sheet, [&] { tool.Set_Name(); });
  EXPECT_EQ(names.FirstName, (std::vector<std::string>{"An", "Binh", "Chi"}));
  EXPECT_EQ(names.LastName, (std::vector<std::string>{"Le", "Tran", "Vo"}));
  EXPECT_EQ(names.firstName_Txt, "Chi");
  EXPECT_EQ(names.lastName_Txt, "Vo");
}

TEST(Setters, MilesRewardReadsTheNestedItems) {
  Load_CSV tool;
  CSV_MilesRewardSurvival miles;
  tool.miles_rewardSurival = &miles;
  // One column makes one row. The seventh and eighth data lines, 21 and 9, go to the nested
  // ListItems.
  TextAsset sheet{"MilesRewardSurvival.csv", "h\n4\n5\n500\n10\n2\n0\n21\n9\n"};
  RunStep(tool, sheet, [&] { tool.Set_MilesRewardSurvival(); });
  ASSERT_EQ(miles.Level.size(), 1u);
  EXPECT_EQ(miles.Level[0].crrwave, 4);
  EXPECT_EQ(miles.Level[0].gold, 500);
  EXPECT_EQ(miles.Level[0].ListItems.typeItem, 21);
  EXPECT_EQ(miles.Level[0].ListItems.levelItem, 9);
}

TEST(Setters, FaultsStopWithTheirKindAndKeepTheRowsBeforeTheFault) {
  struct Case {
    const char* name;
    std::string text;
    Kind kind;
    size_t rowsLeft;    // rows of the target after the fault
    const char* where;  // expected in the message
  };
  const Case cases[] = {
      {"empty cell in a float field", "h\n1,,3\n1,2,3\n1,2,3\n1,2,3\n1,2,3\n", Kind::Format, 1,
       "line 2, column 2"},
      {"letters", "h\n1,2\n1,2\n1,x\n1,2\n1,2\n", Kind::Format, 1, "line 4, column 2"},
      {"too few data lines", "h\n1,2\n1,2\n1,2\n1,2\n", Kind::OutOfRange, 0, "line 6, column 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load_CSV tool;
    DA2 table;
    // Seven old rows make it visible that the setter empties the list before it reads: none of
    // them may survive the fault.
    table.Level.resize(7);
    tool.dA2 = &table;
    TextAsset sheet{"A2.csv", c.text};
    // Parsed outside ErrorOf, so an error raised here fails the test instead of passing for the
    // setter's own.
    tool.Before_Data(&sheet);
    std::string message;
    EXPECT_EQ(ErrorOf([&] { tool.Set_A2(); }, &message), c.kind);
    EXPECT_EQ(table.Level.size(), c.rowsLeft);
    EXPECT_NE(message.find(std::string("A2.csv, ") + c.where), std::string::npos) << message;
  }
}

TEST(Setters, IntegerFieldsRefuseFractionsAndOverflow) {
  const std::pair<const char*, Kind> cases[] = {{"2.5", Kind::Format}, {"2147483648", Kind::Overflow}};
  for (const auto& [cell, kind] : cases) {
    SCOPED_TRACE(cell);
    Load_CSV tool;
    DUpgradeHero upgrades;
    tool.dUpgradeHero = &upgrades;
    TextAsset sheet{"Upgrade_Hp.csv", std::string("h\n100,") + cell + "\n1,1\n"};
    tool.Before_Data(&sheet);
    EXPECT_EQ(ErrorOf([&] { tool.Set_Upgrade_Hero_Hp(); }), kind);
    // The bad cell is in the second column, so the row made from the first column is already
    // stored.
    EXPECT_EQ(upgrades.HpLevel.size(), 1u);
  }
}

TEST(Setters, MissingTargetsAndInputsAreMissingReferences) {
  Load_CSV tool;
  TextAsset sheet{"A1.csv", kEnemySheet};
  tool.Before_Data(&sheet);
  // No target was assigned, so a valid parsed sheet is still refused.
  EXPECT_EQ(ErrorOf([&] { tool.Set_A1(); }), Kind::MissingReference);
  EXPECT_EQ(ErrorOf([&] { tool.Before_Data(nullptr); }), Kind::MissingReference);
  std::string message;
  Load_CSV empty;
  EXPECT_EQ(ErrorOf([&] { empty.LoadCSV(); }, &message), Kind::MissingReference);
  EXPECT_NE(message.find("csv_Player"), std::string::npos) << message;
}

// ---- Stage map -------------------------------------------------------------------------------

/// A stage sheet whose level columns (2, 5, 8, ...) hold the given five cells each; other
/// columns hold filler that the setter must pass over.
std::string StageSheet(const std::vector<std::vector<std::string>>& levels, size_t columns = 0) {
  // The last level column is 2 + 3 * (n - 1), counted from 0, and the width is one more: one level
  // needs 3 columns, six need 18. A larger `columns` widens the sheet with filler.
  size_t width = std::max(columns, levels.empty() ? 0 : 2 + 3 * (levels.size() - 1) + 1);
  size_t lines = 0;
  for (const auto& level : levels) lines = std::max(lines, level.size());
  std::string text = "stage sheet\n";
  for (size_t k = 0; k < lines; ++k) {
    for (size_t j = 0; j < width; ++j) {
      if (j) text += ',';
      // Columns 2, 5 and 8 map to levels 0, 1 and 2. The test j >= 2 has to come first, because j
      // is unsigned and j - 2 would wrap round for 0 and 1.
      bool levelColumn = j >= 2 && (j - 2) % 3 == 0 && (j - 2) / 3 < levels.size();
      if (levelColumn) {
        const auto& cells = levels[(j - 2) / 3];
        // A level with fewer cells than the longest one is padded with empty cells, so the lines
        // stay equally wide.
        text += k < cells.size() ? cells[k] : "";
      } else {
        text += "note";
      }
    }
    text += '\n';
  }
  return text;
}

struct StageFixture {
  Load_CSV tool;
  // The tool's slots point into this vector, so it must keep its size and the fixture must not be
  // copied.
  std::vector<DLevel> levels = std::vector<DLevel>(15);
  StageFixture() {
    // Holds the addresses of the slot members, so that index k fills easy_(k + 1).
    DLevel** slots[15] = {&tool.easy_1,  &tool.easy_2,  &tool.easy_3,  &tool.easy_4,  &tool.easy_5,
                          &tool.easy_6,  &tool.easy_7,  &tool.easy_8,  &tool.easy_9,  &tool.easy_10,
                          &tool.easy_11, &tool.easy_12, &tool.easy_13, &tool.easy_14, &tool.easy_15};
    for (size_t k = 0; k < 15; ++k) *slots[k] = &levels[k];
  }
  std::optional<Kind> Run(const std::string& text, std::string* message = nullptr) {
    TextAsset sheet{"Map1.csv", text};
    auto error = ErrorOf(
        [&] {
          tool.Before_Data(&sheet);
          tool.SetMap();
        },
        message);
    // Runs after an error as well, so the fixture can be used again. The tool's warnings survive
    // it, and a test below reads them after Run.
    tool.Clear_Data();
    return error;
  }
};

TEST(StageMap, RunsAreReadPositionByPosition) {
  using Runs = std::vector<DLevel::InfoEnemy>;
  struct Case {
    const char* name;
    std::vector<std::string> cells;  // controlAmount, then lines 1 to 4
    std::optional<Kind> error;
    int controlAmount;
    Runs runs;
  };
  const Case cases[] = {
      {"an empty position then one run", {"2", "_3", "_2", "_1", "_4"}, {}, 2, {{3, 2, 1, 4}}},
      {"two runs side by side", {"3", "12", "31", "11", "23"}, {}, 3, {{1, 3, 1, 2}, {2, 1, 1, 3}}},
      {"control amount with spaces", {" 3 ", "1", "1", "1", "1"}, {}, 3, {{1, 1, 1, 1}}},
      {"characters beyond line 1 are ignored", {"1", "1", "19", "18", "17"}, {}, 1, {{1, 1, 1, 1}}},
      {"empty line 1 gives a group with no runs", {"4", "", "", "", ""}, {}, 4, {}},
      {"underscore mixed with digits", {"1", "1", "_", "1", "1"}, Kind::Format, 0, {}},
      {"a space in a run", {"1", "1", " ", "1", "1"}, Kind::Format, 0, {}},
      {"a letter in a run", {"1", "a", "1", "1", "1"}, Kind::Format, 0, {}},
      {"a fractional control amount", {"2.5", "1", "1", "1", "1"}, Kind::Format, 0, {}},
      {"line 2 shorter than line 1", {"1", "12", "3", "11", "11"}, Kind::OutOfRange, 0, {}},
      {"only the control amount line", {"1"}, Kind::OutOfRange, 0, {}},
      {"line 1 but no lines 2 to 4", {"1", "1"}, Kind::OutOfRange, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StageFixture fixture;
    EXPECT_EQ(fixture.Run(StageSheet({c.cells})), c.error);
    if (c.error) continue;
    ASSERT_EQ(fixture.levels[0].wave3.size(), 1u);
    EXPECT_EQ(fixture.levels[0].wave3[0].controlAmount, c.controlAmount);
    EXPECT_EQ(fixture.levels[0].wave3[0].AmountEnemy, c.runs);
  }
}

TEST(StageMap, CarriageReturnInARunIsAFormatError) {
  StageFixture fixture;
  std::string message;
  EXPECT_EQ(fixture.Run("h\r\n,,1\r\n,,1\r\n,,1\r\n,,1\r\n,,1\r\n", &message), Kind::Format);
  EXPECT_NE(message.find("Map1.csv"), std::string::npos);
}

TEST(StageMap, FillsOnlyTheThirdAreaAndRewritesItOnEveryRun) {
  StageFixture fixture;
  DLevel& level = fixture.levels[4];
  level.timerDelayWave = 4;
  level.wave1 = {{2, {{1, 2, 1, 1}}}};
  level.wave2 = {{1, {{2, 1, 1, 2}}}};
  // Two stale groups, so that both a setter that appends and one that overwrites only the first
  // group would fail the size check.
  level.wave3 = {{9, {{9, 9, 9, 9}}}, {9, {}}};
  level.wave4 = {{3, {{3, 3, 3, 3}}}};
  std::vector<std::vector<std::string>> columns(15, {"2", "1", "1", "1", "1"});
  columns[4] = {"3", "_5", "_2", "_2", "_3"};
  const std::string sheet = StageSheet(columns);
  // The second pass must end in the same state as the first: one group with the run {5,2,2,3}, not
  // two.
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(fixture.Run(sheet), std::nullopt);
    ASSERT_EQ(level.wave3.size(), 1u);
    EXPECT_EQ(level.wave3[0].controlAmount, 3);
    EXPECT_EQ(level.wave3[0].AmountEnemy, (std::vector<DLevel::InfoEnemy>{{5, 2, 2, 3}}));
  }
  EXPECT_EQ(level.timerDelayWave, 4);
  EXPECT_EQ(level.wave1.size(), 1u);
  EXPECT_EQ(level.wave2[0].AmountEnemy[0].indexType, 2);
  EXPECT_EQ(level.wave4[0].controlAmount, 3);
  // The scratch fields keep the last level and run written.
  EXPECT_EQ(fixture.levels[14].design.controlAmount, 2);
  EXPECT_EQ(fixture.levels[4].inforEne.indexType, 5);
}

TEST(StageMap, ANarrowSheetFillsOnlyTheSlotsItReaches) {
  StageFixture fixture;
  // Each slot starts with one group, so a size of 0 proves that the setter emptied the list of a
  // slot beyond the sheet's reach instead of leaving it alone.
  for (DLevel& level : fixture.levels) level.wave3 = {{1, {}}};
  // Twenty cells on the first line reach the level columns 2, 5, 8, 11, 14 and 17.
  std::vector<std::vector<std::string>> columns(6, {"1", "1", "1", "1", "1"});
  ASSERT_EQ(fixture.Run(StageSheet(columns, 20)), std::nullopt);
  for (size_t k = 0; k < 15; ++k)
    EXPECT_EQ(fixture.levels[k].wave3.size(), k < 6 ? 1u : 0u) << "slot " << k + 1;
  ASSERT_EQ(fixture.tool.warnings.size(), 1u);
  EXPECT_NE(fixture.tool.warnings[0].find("easy_7 .. easy_15"), std::string::npos)
      << fixture.tool.warnings[0];
}

TEST(StageMap, AnUnsetSlotIsAMissingReference) {
  StageFixture fixture;
  fixture.tool.easy_9 = nullptr;
  std::string message;
  // This sheet is three columns wide and reaches easy_1 alone, yet the empty easy_9 is reported:
  // slots are checked whether or not the sheet has data for them.
  EXPECT_EQ(fixture.Run(StageSheet({{"1", "1", "1", "1", "1"}}), &message), Kind::MissingReference);
  EXPECT_NE(message.find("easy_9"), std::string::npos) << message;
}

}  // namespace
}  // namespace game
