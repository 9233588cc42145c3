// Data files: the asset set written and read back, and the errors of a damaged file.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempFolder.h"
#include "game/data/AssetFile.h"
#include "game/data/GameData.h"

namespace game {
namespace {

// Binary mode keeps the bytes as given, with no line-end translation. The temporary stream closes
// at the end of the statement, so the file is complete before a test loads it.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// Builds a set that is awkward to write but valid to load. The floats include a tiny value, the
// largest float, a negative zero and 16777217, which is 2^24 + 1 and rounds to 16777216 as a
// float. The texts need escapes and non-ASCII letters, and the first normal level keeps its
// defaults.
GameData Sample() {
  GameData data;
  data.dA1.Level = {{120, 23.5f, 2.2f, 1.3f, 0.4f}, {0.1f, 1e-7f, 3.4028235e38f, -0.0f, 16777217.0f}};
  data.dA1.design = data.dA1.Level.back();
  data.dPlayer.avatar_Player = "hero \"one\"\n";
  data.DLevel_Normal.resize(2);
  data.DLevel_Normal[1].wave2 = {{3, {{1, 2, 11, 13}, {4, 1, 12, 12}}}};
  data.dMission_List[13].Loai1 = {{3, "Chia sẻ trò chơi", 0, 0, 0, 0, 5, 0, 0, 0}};
  data.dTutorial_Dialogue[5].Anh = {"a", "b", "c"};
  data.dControlData.ignoreTutorial = true;
  // Every row starts with a pecent of 0; rows 3 and 15 then add 60 and 40, giving the 100 that the
  // loader demands over 16 rows.
  data.dChest.Level.assign(16, {10, 0});
  data.dChest.Level[3].pecent = 60;
  data.dChest.Level[15].pecent = 40;
  return data;
}

TEST(DataFiles, TheMegaChestMustCoverEveryDrawOfOneToAHundred) {
  struct Case {
    int rows, shift;
    const char* error;  // nullptr: loads
  };
  for (Case c : {Case{16, 0, nullptr}, Case{16, -1, "add up to 99, not 100"}, Case{16, 1, "add up to 101"},
                 Case{15, 0, "16 prize rows, not 15"}}) {
    TempFolder folder;
    GameData data = Sample();
    data.dChest.Level.resize(c.rows);
    // A shift of -1 turns 60 into 59 and the sum into 99. Cutting the list to 15 rows also drops
    // the last 40, yet the error expected there is the one about the row count.
    data.dChest.Level[3].pecent += c.shift;
    // Writing does not refuse a bad chest; the rule is applied on loading.
    WriteGameData(data, folder.path());
    if (!c.error) {
      EXPECT_NO_THROW(LoadGameData(folder.path()));
      continue;
    }
    try {
      LoadGameData(folder.path());
      ADD_FAILURE() << "loaded a chest of " << c.rows << " rows shifted by " << c.shift;
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST(DataFiles, WriteThenLoadGivesTheSameAssetsAndTheSameText) {
  TempFolder folder;
  GameData data = Sample();
  WriteGameData(data, folder.path());
  GameData loaded = LoadGameData(folder.path());

  // Comparing the written text covers all the fields of a table at once; the checks below then pin
  // single values, so an error made alike in both texts would still show.
  EXPECT_EQ(AssetText(loaded.dA1), AssetText(data.dA1));
  ASSERT_EQ(loaded.dA1.Level.size(), 2u);
  EXPECT_EQ(loaded.dA1.Level[0].dmg, 23.5f);
  EXPECT_EQ(loaded.dA1.Level[1].hp, 0.1f);
  // Exact equality is meant: the written form must read back as the very same float.
  EXPECT_EQ(loaded.dA1.Level[1].dmg, 1e-7f);
  EXPECT_EQ(loaded.dA1.Level[1].speedMove, 3.4028235e38f);
  EXPECT_EQ(loaded.dPlayer.avatar_Player, "hero \"one\"\n");
  EXPECT_EQ(AssetText(loaded.DLevel_Normal), AssetText(data.DLevel_Normal));
  // at() throws on an empty list, so a lost row fails the test instead of reading out of bounds.
  EXPECT_EQ(loaded.dMission_List[13].Loai1.at(0).text, "Chia sẻ trò chơi");
  EXPECT_EQ(loaded.dTutorial_Dialogue[5].Anh.size(), 3u);
  EXPECT_TRUE(loaded.dControlData.ignoreTutorial);
  // Kind 12 has no file and stays empty.
  EXPECT_TRUE(loaded.dMission_List[12].Loai1.empty());
}

TEST(DataFiles, FloatsAreWrittenInTheirShortestForm) {
  DA6 table;
  table.Level = {{0.1f, 2.5f, 120}};
  // 0.1f must be shortened as a float: widened to a double it would print as 0.10000000149011612.
  // The text also fixes the layout, with one row to a line and a newline at the end.
  EXPECT_EQ(AssetText(table),
            "{\n  \"Level\": [\n    {\"hp\": 0.1, \"dmg\": 2.5, \"speedMove\": 120}\n  ],\n"
            "  \"design\": {\"hp\": 0, \"dmg\": 0, \"speedMove\": 0}\n}\n");
}

TEST(DataFiles, DamagedFilesAreReportedWithTheirNameAndPlace) {
  struct Case {
    const char* name;
    std::string text;  // the new content of DManager.json, or empty to delete it
    const char* expect;
  };
  // Each text breaks one rule. 1.5 is a number but not a whole one, and 1e300 fits a double but
  // not a float.
  const Case cases[] = {
      {"missing file", "", "DManager.json"},
      {"syntax error", "{\"level\": 1,", "DManager.json"},
      {"wrong kind", "{\"level\": 1.5, \"timeMoveHit\": 0.2, \"speedMoveHit\": 3}", "DManager.json: level"},
      {"missing field", "{\"level\": 1, \"timeMoveHit\": 0.2}", "DManager.json: speedMoveHit: missing"},
      {"unknown field", "{\"level\": 1, \"timeMoveHit\": 0.2, \"speedMoveHit\": 3, \"speed\": 1}",
       "DManager.json: speed: unknown field"},
      {"float out of range", "{\"level\": 1, \"timeMoveHit\": 1e300, \"speedMoveHit\": 3}",
       "DManager.json: timeMoveHit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    // A full set is written anew for each case and then only DManager.json is damaged. A case
    // passes only if the error names that file, so a refusal caused by another file would not
    // count.
    WriteGameData(GameData{}, folder.path());
    if (c.text.empty()) {
      std::filesystem::remove(folder.path() / "DManager.json");
    } else {
      WriteText(folder.path() / "DManager.json", c.text);
    }
    try {
      LoadGameData(folder.path());
      ADD_FAILURE() << "loaded a damaged file";
    } catch (const DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
}

TEST(DataFiles, NestedErrorsNameThePath) {
  std::vector<DLevel> levels;
  try {
    // The path gives list positions in brackets and field names after dots. The enemy entry holds
    // nothing but indexType, so its wrong kind must be reported ahead of the fields that are
    // absent.
    ReadAssetText(
        R"([{"timerDelayWave": 4, "wave1": [{"controlAmount": 2, "AmountEnemy": [{"indexType": "x"}]}]}])",
        "DLevel_Easy.json", levels);
    ADD_FAILURE();
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("DLevel_Easy.json: [0].wave1[0].AmountEnemy[0].indexType"),
              std::string::npos)
        << e.what();
  }
}

TEST(DataFiles, TheReaderTakesWhatJsonAllowsAndTheRecordSays) {
  // DManager: level (whole number), timeMoveHit and speedMoveHit (floats).
  auto manager = [](const std::string& level, const std::string& time) {
    // Both values go in as raw text, so a case can supply a malformed number or another kind of
    // value.
    return "{\"level\": " + level + ", \"timeMoveHit\": " + time + ", \"speedMoveHit\": 3}";
  };
  struct Case {
    std::string text;
    const char* error;  // nullptr: it reads
    int level = 0;
    float time = 0;
  };
  // The lowest int is spelled -2147483647 - 1 because 2147483648 alone does not fit an int. For
  // whole numbers the spelling counts: 1.0 and 1e2 are refused although their values are whole.
  // Floats may be written as integers and may sink to zero, but -1e39 lies beyond the float range
  // of about 3.4e38.
  const Case cases[] = {
      {manager("-2147483648", "0.25"), nullptr, -2147483647 - 1, 0.25f},
      {manager("-0", "2.5e-1"), nullptr, 0, 0.25f},
      {manager("7", "1e-400"), nullptr, 7, 0.f},  // below a double: zero
      {manager("7", "-0." + std::string(400, '0') + "1"), nullptr, 7, -0.f},
      {manager("7", "12"), nullptr, 7, 12.f},
      {" \r\n\t" + manager("7", "1E1") + "\n", nullptr, 7, 10.f},
      {manager("2147483648", "0"), "level: expected a 32-bit whole number, found 2147483648"},
      {manager("1.0", "0"), "level: expected a 32-bit whole number"},
      {manager("1e2", "0"), "level: expected a 32-bit whole number"},
      {manager("\"1\"", "0"), "level: expected a 32-bit whole number, found \"1\""},
      {manager("true", "0"), "level: expected a 32-bit whole number, found true"},
      {manager("7", "null"), "timeMoveHit: expected a number, found null"},
      {manager("7", "-1e39"), "timeMoveHit: expected a number"},
      {manager("01", "0"), "syntax error"},
      {manager("7", "1."), "syntax error"},
      {manager("7", "0") + " {}", "syntax error"},
      {"{\"level\": 1, \"level\": 2, \"timeMoveHit\": 0, \"speedMoveHit\": 3}", "level: given twice"},
      {"{\"level\": 1, \"timeMoveHit\": 0, \"speedMoveHit\": 3,}", "syntax error"},
      {"[1]", "(top): expected an object, found array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A new record for each case, so no value from an earlier one can make a check pass.
    DManager m;
    try {
      ReadAssetText(c.text, "DManager.json", m);
      EXPECT_EQ(c.error, nullptr) << "read";
      EXPECT_EQ(m.level, c.level);
      // Negative and positive zero compare equal, so the sign of a zero is not checked here.
      EXPECT_EQ(m.timeMoveHit, c.time);
    } catch (const DataError& e) {
      // Stops the test before a null error is turned into a std::string below, which is undefined
      // behaviour.
      ASSERT_NE(c.error, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::string("DManager.json: ") + c.error), std::string::npos)
          << e.what();
    }
  }
}

TEST(DataFiles, TextsDecodeTheirEscapesAndMustBeUtf8) {
  struct Case {
    std::string json;   // the text of firstName_Txt as written in the file
    const char* value;  // nullptr: refused
  };
  // A surrogate pair joins into one character: d83d and de00 give 0x10000 + 0x3d * 0x400 + 0x200 =
  // 0x1F600, four bytes in UTF-8. Half a pair is refused, both as an escape and as raw bytes. So
  // are a bare tab and C3 followed by 28, which is not a continuation byte.
  const Case cases[] = {
      {R"("a\"b\\c\/d\n\t")", "a\"b\\c/d\n\t"},
      {R"("\u00e9t\u00C9")", "\xC3\xA9t\xC3\x89"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {"\"Chia s\xE1\xBA\xBB\"", "Chia s\xE1\xBA\xBB"},
      {R"("\ud83d")", nullptr},
      {R"("\x")", nullptr},
      {"\"tab\there\"", nullptr},
      {"\"\xC3\x28\"", nullptr},
      {"\"\xED\xA0\x80\"", nullptr},  // an encoded surrogate
      {"\"open", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    DName name;
    // The case brings its own quotes. The unclosed one therefore runs on to the quote that opens
    // lastName_Txt, and the bare word after it breaks the syntax.
    std::string text =
        "{\"FirstName\": [], \"LastName\": [], \"firstName_Txt\": " + c.json + ", \"lastName_Txt\": \"\"}";
    try {
      ReadAssetText(text, "DName.json", name);
      // Must end the test here, since the next line would compare a string with a null pointer.
      ASSERT_NE(c.value, nullptr) << "read a bad text";
      EXPECT_EQ(name.firstName_Txt, c.value);
    } catch (const DataError& e) {
      // For a refused text any DataError will do; its wording is not checked.
      EXPECT_EQ(c.value, nullptr) << e.what();
    }
  }
}

}  // namespace
}  // namespace game
