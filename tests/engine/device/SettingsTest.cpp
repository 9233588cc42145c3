/*
 * Checks how Settings combines a JSON file with built-in defaults. Load reports whether the file
 * was created, read, damaged or unreadable, and in the last two cases the defaults still answer
 * while the file stays untouched. Dotted names such as "ads.appId" lead through nested objects.
 * The Get calls fall back to the default and note the trouble in problems(), once per setting,
 * while the Find calls stay quiet. Set changes only the object in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../storage/TempDir.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// A file that cannot be opened reads as no text, so a missing file shows up as a failed
// comparison, not an error.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so a Load
// that follows sees the whole text.
void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(Settings, TheDefaultsAreWrittenOnFirstRunAndEditsAreReadBack) {
  TempDir tmp;
  Settings settings;
  // Given a DataFolder, Load picks the file name settings.json itself; further down it is given a
  // full file path.
  EXPECT_EQ(settings.Load(DataFolder(tmp.path())), Settings::LoadResult::kCreated);
  EXPECT_EQ(settings.path(), tmp / "settings.json");
  EXPECT_TRUE(settings.problems().empty());
  // Compares parsed values, so indentation in the written file does not matter.
  EXPECT_EQ(Settings::Json::parse(ReadAll(tmp / "settings.json")), Settings::Defaults());

  // A person edits the file; the next run reads the edit.
  Settings::Json edited = Settings::Defaults();
  // The edit starts from the full defaults, so no setting is missing and problems() must stay
  // empty.
  edited["ads"]["appId"] = "my-app";
  edited["services"]["latencyFrames"] = 4;
  Write(tmp / "settings.json", edited.dump(2));
  Settings next;
  EXPECT_EQ(next.Load(tmp / "settings.json"), Settings::LoadResult::kLoaded);
  EXPECT_EQ(next.GetString("ads.appId"), "my-app");
  EXPECT_EQ(next.GetInt("services.latencyFrames"), 4);
  EXPECT_TRUE(next.problems().empty());

  // Set changes memory only.
  next.Set("ads.fill", false);
  EXPECT_FALSE(next.GetBool("ads.fill"));
  EXPECT_EQ(Settings::Json::parse(ReadAll(tmp / "settings.json")), edited);
}

TEST(Settings, EveryIdentifierAndKeyHasAUsableDefault) {
  // Nothing is loaded here, so each answer comes from the built-in defaults.
  Settings settings;
  for (const char* key : {"ads.appId", "ads.rewardedUnitId", "ads.interstitialUnitId", "backend.titleId",
                          "gameServices.leaderboardPower", "gameServices.leaderboardGems",
                          "gameServices.leaderboardCoins", "attribution.apiKey"})
    EXPECT_FALSE(settings.GetString(key).empty()) << key;
  for (const char* key :
       {"links.storePage", "links.likePage", "links.joinGroup", "links.instagram", "links.twitter"})
    EXPECT_TRUE(Device::IsOpenableUrl(settings.GetString(key))) << key;
  const std::string apiKey = settings.GetString("attribution.apiKey");
  EXPECT_EQ(apiKey.size(), 32u);
  // npos means that no character falls outside capitals and digits.
  EXPECT_EQ(apiKey.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos);
  for (int slot = 1; slot <= 3; ++slot) {
    // Names are built per slot, so slot 2 needs remote.Enable2, remote.Code2 and remote.Coin2,
    // each readable as its own type.
    const std::string n = std::to_string(slot);
    EXPECT_TRUE(settings.FindBool("remote.Enable" + n)) << slot;
    EXPECT_TRUE(settings.FindString("remote.Code" + n)) << slot;
    EXPECT_TRUE(settings.FindInt("remote.Coin" + n)) << slot;
  }
  EXPECT_TRUE(settings.GetBool("ads.fill"));
  EXPECT_TRUE(settings.GetBool("ads.watchToEnd"));
  EXPECT_GE(settings.GetInt("services.latencyFrames"), 1);
  EXPECT_TRUE(settings.problems().empty());
}

TEST(Settings, AMissingOrMistypedSettingIsNamedOnceAndTheDefaultUsed) {
  TempDir tmp;
  Settings::Json partial = Settings::Defaults();
  // Two kinds of trouble in one file: a setting that is absent and one of the wrong type, text
  // where a bool belongs.
  partial["ads"].erase("appId");
  partial["ads"]["fill"] = "yes";
  Write(tmp / "settings.json", partial.dump());
  Settings settings;
  ASSERT_EQ(settings.Load(tmp / "settings.json"), Settings::LoadResult::kLoaded);

  EXPECT_EQ(settings.GetString("ads.appId"), Settings::Defaults()["ads"]["appId"]);
  // Read a second time on purpose: the default comes back again, but the count of problems below
  // stays at 2.
  EXPECT_EQ(settings.GetString("ads.appId"), Settings::Defaults()["ads"]["appId"]);
  EXPECT_TRUE(settings.GetBool("ads.fill"));
  ASSERT_EQ(settings.problems().size(), 2u);
  // The / binds tighter than the +, so the path is built first and then joined to the message.
  EXPECT_NE(settings.problems()[0].find("\"ads.appId\" is missing from " + tmp / "settings.json"),
            std::string::npos)
      << settings.problems()[0];
  EXPECT_NE(settings.problems()[1].find("\"ads.fill\""), std::string::npos);
  EXPECT_NE(settings.problems()[1].find("\"yes\""), std::string::npos);

  try {
    // A name without a default has nothing to fall back on, so it throws; a misspelled name in
    // code then fails at once. The try block is used to look at the message, which must quote the
    // name.
    settings.GetString("ads.appIdd");
    FAIL() << "an unknown setting must throw";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("\"ads.appIdd\""), std::string::npos) << e.what();
  }
  // The quiet reads used by remote settings report nothing.
  EXPECT_FALSE(settings.FindInt("remote.Nothing"));
  // The setting exists but holds "yes", so a quiet read of the wrong type counts as not found.
  EXPECT_FALSE(settings.FindInt("ads.fill"));
  EXPECT_EQ(settings.problems().size(), 2u);
}

TEST(Settings, ADamagedFileIsReportedAndKeptWhileTheDefaultsAreUsed) {
  TempDir tmp;
  // Covers text cut off midway and valid JSON that is not an object. 3E333 and 1e400 are
  // well-formed too, but exceed the largest double, about 1.8e308, so number overflow must also
  // end as damage and not as an escaping exception.
  for (const std::string text : {"{\"ads\": {\"appId\": \"mine\",", "[1, 2]", "", "3E333",
                                 "{\"services\": {\"latencyFrames\": 1e400}}"}) {
    SCOPED_TRACE(text);
    Write(tmp / "settings.json", text);
    // A new object each round, so problems() starts empty.
    Settings settings;
    EXPECT_EQ(settings.Load(tmp / "settings.json"), Settings::LoadResult::kDamaged);
    EXPECT_EQ(settings.GetString("ads.appId"), Settings::Defaults()["ads"]["appId"]);
    // Still one entry after the read above: a damaged file is reported as a whole, not again for
    // each setting that falls back.
    ASSERT_EQ(settings.problems().size(), 1u);
    EXPECT_NE(settings.problems()[0].find(tmp / "settings.json"), std::string::npos);
    EXPECT_EQ(ReadAll(tmp / "settings.json"), text);  // left for the person to mend
  }

  // A file that cannot be read (here a folder) is not written over either.
  std::filesystem::create_directory(tmp / "folder.json");
  Settings settings;
  // The path exists, so it must not be taken for a first run, which would write the defaults
  // there.
  EXPECT_EQ(settings.Load(tmp / "folder.json"), Settings::LoadResult::kUnreadable);
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "folder.json"));
  EXPECT_TRUE(settings.GetBool("ads.fill"));
}

TEST(Settings, BoundedNumbersOutsideTheirRangeUseTheBuiltInValue) {
  Settings settings;
  struct Case {
    int64_t stored;
    int32_t read;
  };
  // Values outside the range give the built-in 1 and are not clamped: 2147483647 reads as 1, not
  // 3600. The bounds are inclusive, so 3600 itself is kept.
  for (const Case& c : {Case{2147483647, 1}, Case{-5, 1}, Case{0, 1}, Case{3600, 3600}, Case{7, 7}}) {
    SCOPED_TRACE(c.stored);
    settings.Set("services.latencyJitterFrames", c.stored);
    EXPECT_EQ(settings.GetIntInRange("services.latencyJitterFrames", 1, 3600), c.read);
  }
  // Three stored values were refused through the same object, and the Set calls between them did
  // not bring a second report.
  ASSERT_EQ(settings.problems().size(), 1u);  // named once, not at every read
  EXPECT_NE(settings.problems()[0].find("\"services.latencyJitterFrames\""), std::string::npos);
  EXPECT_NE(settings.problems()[0].find("outside 1 to 3600"), std::string::npos) << settings.problems()[0];
}

}  // namespace
}  // namespace engine
