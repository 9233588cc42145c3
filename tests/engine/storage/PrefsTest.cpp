#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "TempDir.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
}

class PrefsTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path = dir / "prefs.json";
  PrefRegistry registry;
};

// Counts the files each store write opens.
struct CountingOps : FileOps {
  int opens = 0;
  int OpenForWrite(const std::string& p, int* fd) override {
    ++opens;
    return FileOps::OpenForWrite(p, fd);
  }
};

TEST_F(PrefsTest, ValuesRoundTripExactlyThroughTheFile) {
  const std::vector<float> floats = {0.1f,
                                     123.45678f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  const std::vector<std::string> strings = {"",
                                            "plain",
                                            "quote \" and 'single' and \\ backslash",
                                            "line\nbreak\r\n\ttab",
                                            std::string("nul\0byte", 8),
                                            "Tiếng Việt — 日本語 😀",
                                            "3155378975999999999",
                                            "18446744073709551615",
                                            "0.1000000000000000055511151231257827",
                                            "{\"t\": \"int\", \"v\": 1}",
                                            "\xff\xfe not utf-8 \xc0\xaf",
                                            std::string(100000, 'x')};
  const std::vector<int32_t> ints = {0, 1, -1, std::numeric_limits<int32_t>::max(),
                                     std::numeric_limits<int32_t>::min()};
  {
    Prefs prefs(path);
    for (size_t i = 0; i < ints.size(); ++i) prefs.SetInt("i" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < strings.size(); ++i) prefs.SetString("s" + std::to_string(i), strings[i]);
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetInt("key with \"quotes\"\n and ünïcode", 7);
    ASSERT_TRUE(prefs.SaveNow());
  }
  Prefs back(path);
  EXPECT_EQ(back.size(), ints.size() + floats.size() + strings.size() + 2);
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(back.GetInt("i" + std::to_string(i)), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(back.GetFloat("f" + std::to_string(i))),
              std::bit_cast<uint32_t>(floats[i]))
        << "float " << floats[i];
  }
  for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(back.GetString("s" + std::to_string(i)), strings[i]);
  EXPECT_TRUE(std::isnan(back.GetFloat("nan")));
  EXPECT_EQ(back.GetInt("key with \"quotes\"\n and ünïcode"), 7);
}

TEST_F(PrefsTest, MissingKeysReadDefaultsWithoutBeingCreated) {
  Prefs prefs;
  EXPECT_EQ(prefs.GetInt("none"), 0);
  EXPECT_EQ(prefs.GetFloat("none2"), 0.0f);
  EXPECT_EQ(prefs.GetString("none3"), "");
  EXPECT_EQ(prefs.GetInt("none", 5), 5);
  EXPECT_EQ(prefs.GetFloat("none", 2.5f), 2.5f);
  EXPECT_EQ(prefs.GetString("none", "dflt"), "dflt");
  EXPECT_FALSE(prefs.HasKey("none"));
  EXPECT_EQ(prefs.size(), 0u);
  prefs.SetInt("zero", 0);
  EXPECT_TRUE(prefs.HasKey("zero"));
  EXPECT_EQ(prefs.GetInt("zero", 5), 0);
}

// Expects `f` to throw std::logic_error whose message names `key`.
template <typename F>
void ExpectTypeError(F f, const std::string& key) {
  try {
    f();
    ADD_FAILURE() << "no type error for " << key;
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"" + key + "\""), std::string::npos) << e.what();
  }
}

TEST_F(PrefsTest, AKeyKeepsTheTypeOfItsFirstWrite) {
  Prefs prefs;
  prefs.SetInt("Coin", 10);
  prefs.SetFloat("Exp", 1.5f);
  prefs.SetString("username", "A");
  ExpectTypeError([&] { prefs.GetFloat("Coin"); }, "Coin");
  ExpectTypeError([&] { prefs.GetString("Coin"); }, "Coin");
  ExpectTypeError([&] { prefs.GetInt("Exp"); }, "Exp");
  ExpectTypeError([&] { prefs.GetInt("username"); }, "username");
  ExpectTypeError([&] { prefs.SetFloat("Coin", 1.0f); }, "Coin");
  ExpectTypeError([&] { prefs.SetString("Exp", "1.5"); }, "Exp");
  ExpectTypeError([&] { prefs.SetInt("username", 1); }, "username");
  EXPECT_EQ(prefs.GetInt("Coin"), 10);  // a refused write changes nothing
  EXPECT_EQ(prefs.GetFloat("Exp"), 1.5f);

  prefs.DeleteKey("Coin");  // an undeclared key that is gone may come back with another type
  prefs.SetString("Coin", "x");
  EXPECT_EQ(prefs.GetString("Coin"), "x");
}

TEST_F(PrefsTest, DeclaredKeysRefuseOtherTypesEvenWhenMissing) {
  registry.Declare("Exp", PrefType::kFloat, "ManagerMenu");
  registry.Declare("elo", PrefType::kInt);
  registry.Declare("elo", PrefType::kInt);  // the same declaration twice is fine
  ExpectTypeError([&] { registry.Declare("elo", PrefType::kFloat); }, "elo");

  Prefs prefs(&registry);
  ExpectTypeError([&] { prefs.GetInt("Exp"); }, "Exp");
  ExpectTypeError([&] { prefs.GetFloat("elo"); }, "elo");
  ExpectTypeError([&] { prefs.SetInt("Exp", 3); }, "Exp");
  ExpectTypeError([&] { prefs.SetString("elo", "3"); }, "elo");
  EXPECT_FALSE(prefs.HasKey("Exp"));
  prefs.SetFloat("Exp", 3.0f);
  prefs.SetInt("elo", 1200);
  EXPECT_EQ(prefs.GetFloat("Exp"), 3.0f);
  EXPECT_EQ(prefs.GetInt("elo"), 1200);

  // A file written before the declaration with another type is caught on read too.
  Prefs old(path);
  old.SetInt("winrating", 3);
  ASSERT_TRUE(old.SaveNow());
  registry.Declare("winrating", PrefType::kFloat);
  Prefs loaded(path, &registry);
  ExpectTypeError([&] { loaded.GetFloat("winrating"); }, "winrating");
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
  Prefs prefs(path);
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.SetString("c", "3");
  prefs.DeleteKey("b");
  prefs.DeleteKey("never-there");
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(prefs.GetInt("b"), 0);
  ASSERT_TRUE(prefs.SaveNow());
  EXPECT_EQ(Prefs(path).Keys(), (std::vector<std::string>{"a", "c"}));

  prefs.DeleteAll();
  EXPECT_EQ(prefs.size(), 0u);
  EXPECT_EQ(Prefs(path).size(), 2u);  // nothing is written before the save
  ASSERT_TRUE(prefs.SaveNow());
  EXPECT_EQ(Prefs(path).size(), 0u);
}

TEST_F(PrefsTest, SaveMarksDirtyAndTheFlushWritesOnce) {
  CountingOps ops;
  Prefs prefs(path, nullptr, &ops);
  for (int i = 0; i < 600; ++i) {
    prefs.SetInt("k" + std::to_string(i), i);
    prefs.Save();
  }
  EXPECT_EQ(ops.opens, 0);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(prefs.dirty());

  EXPECT_TRUE(prefs.FlushIfDirty());
  EXPECT_EQ(ops.opens, 1);
  EXPECT_FALSE(prefs.dirty());
  EXPECT_TRUE(prefs.FlushIfDirty());  // clean: nothing to write
  EXPECT_EQ(ops.opens, 1);
  EXPECT_EQ(Prefs(path).size(), 600u);

  prefs.SetInt("k0", 99);  // a write without Save stays in memory until the next save
  EXPECT_TRUE(prefs.FlushIfDirty());
  EXPECT_EQ(ops.opens, 1);
  EXPECT_TRUE(prefs.SaveNow());  // pause, focus loss and quit write whatever the flag
  EXPECT_EQ(ops.opens, 2);
  EXPECT_EQ(Prefs(path).GetInt("k0"), 99);
  EXPECT_EQ(prefs.write_count(), 2);
}

TEST_F(PrefsTest, DumpListsSortedKeysWithTypesAndTexts) {
  Prefs prefs;
  prefs.SetFloat("b_float", 123.45678f);
  prefs.SetInt("a_int", -3);
  prefs.SetString("c_string", "two\nlines\tand \\");
  prefs.SetFloat("d_float", 30.0f);
  EXPECT_EQ(prefs.Dump(),
            "a_int\tint\t-3\n"
            "b_float\tfloat\t123.4568\n"
            "c_string\tstring\ttwo\\nlines\\tand \\\\\n"
            "d_float\tfloat\t30\n");
  std::vector<Prefs::Entry> entries = prefs.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[2].value, "two\nlines\tand \\");  // entries hold the raw text
  EXPECT_EQ(entries[2].type, PrefType::kString);
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndReported) {
  std::string valid;
  {
    Prefs p;
    for (int i = 0; i < 20; ++i) p.SetString("key" + std::to_string(i), "value " + std::to_string(i));
    valid = p.Serialize();
  }
  const std::vector<std::string> damaged = {
      "",
      "{",
      valid.substr(0, valid.size() / 2),
      "not json at all",
      "[1, 2]",
      R"({"a": 5})",
      R"({"a": {"v": 5}})",
      R"({"a": {"t": "bool", "v": true}})",
      R"({"a": {"t": "int", "v": "5"}})",
      R"({"a": {"t": "int", "v": 1.5}})",
      R"({"a": {"t": "int", "v": 3000000000}})",
      R"({"a": {"t": "float", "v": "1.5x"}})",
      R"({"a": {"t": "float", "v": 1.5}})",
      R"({"a": {"t": "string", "x": "abc"}})",
      R"({"a": {"t": "string"}})",
  };
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    WriteAll(path, content);
    ::testing::internal::CaptureStderr();
    Prefs prefs;
    Prefs::LoadResult result = prefs.Load(path);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, Prefs::LoadResult::kDamaged);
    EXPECT_EQ(prefs.size(), 0u);
    EXPECT_EQ(prefs.Load(path), Prefs::LoadResult::kNoFile);  // gone from the store's place

    const std::string aside = path + ".damaged-1";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadAll(aside), content);  // kept byte for byte
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_NE(err.find(aside), std::string::npos) << err;
    EXPECT_NE(err.find("starts empty"), std::string::npos) << err;
    fs::remove(aside);
  }
}

TEST_F(PrefsTest, DamagedFilesNeverOverwriteEachOther) {
  WriteAll(path, "first damage");
  ::testing::internal::CaptureStderr();
  Prefs prefs(path);
  EXPECT_EQ(prefs.damaged_path(), path + ".damaged-1");
  EXPECT_EQ(prefs.size(), 0u);
  prefs.SetInt("fresh", 1);
  ASSERT_TRUE(prefs.SaveNow());
  WriteAll(path, "second damage");
  EXPECT_EQ(prefs.Load(path), Prefs::LoadResult::kDamaged);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(prefs.damaged_path(), path + ".damaged-2");
  EXPECT_EQ(ReadAll(path + ".damaged-1"), "first damage");
  EXPECT_EQ(ReadAll(path + ".damaged-2"), "second damage");
}

TEST_F(PrefsTest, AnUnreadableFileIsNeverWrittenOver) {
  fs::create_directory(path);  // something in the store's place that cannot be read as a file
  ::testing::internal::CaptureStderr();
  Prefs prefs(path);
  prefs.SetInt("a", 1);
  prefs.Save();
  EXPECT_FALSE(prefs.FlushIfDirty());
  EXPECT_FALSE(prefs.SaveNow());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(prefs.dirty());
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_NE(err.find("will not write over"), std::string::npos) << err;
}

// A crash in the middle of a save: the file system step named by `crash_at` throws, after doing
// half of its work for a write. Nothing is cleaned up, as in a real crash.
enum class Step { kHalfWritten, kBeforeSync, kBeforeClose, kBeforeRename, kAfterRename, kAfterDirSync };

struct Crash {};

struct CrashingOps : FileOps {
  Step crash_at;
  explicit CrashingOps(Step s) : crash_at(s) {}
  int Write(int fd, std::string_view data) override {
    if (crash_at == Step::kHalfWritten) {
      FileOps::Write(fd, data.substr(0, data.size() / 2));
      throw Crash{};
    }
    return FileOps::Write(fd, data);
  }
  int Sync(int fd) override {
    if (crash_at == Step::kBeforeSync) throw Crash{};
    return FileOps::Sync(fd);
  }
  int Close(int fd) override {
    if (crash_at == Step::kBeforeClose) throw Crash{};
    return FileOps::Close(fd);
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (crash_at == Step::kBeforeRename) throw Crash{};
    int err = FileOps::Rename(from, to);
    if (crash_at == Step::kAfterRename) throw Crash{};
    return err;
  }
  int SyncDir(const std::string& d) override {
    int err = FileOps::SyncDir(d);
    if (crash_at == Step::kAfterDirSync) throw Crash{};
    return err;
  }
};

TEST_F(PrefsTest, ASaveInterruptedAtAnyStepLeavesTheOldOrTheNewStore) {
  struct Case {
    Step step;
    bool new_expected;
  };
  const Case cases[] = {{Step::kHalfWritten, false}, {Step::kBeforeSync, false},
                        {Step::kBeforeClose, false}, {Step::kBeforeRename, false},
                        {Step::kAfterRename, true},  {Step::kAfterDirSync, true}};
  for (bool had_old_file : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "step " << static_cast<int>(c.step) << ", old file " << had_old_file);
      fs::remove_all(dir.path());
      fs::create_directories(dir.path());
      std::string old_text;
      if (had_old_file) {
        Prefs old(path);
        for (int i = 0; i < 300; ++i) old.SetInt("old" + std::to_string(i), i);
        ASSERT_TRUE(old.SaveNow());
        old_text = old.Serialize();
      }
      CrashingOps ops(c.step);
      Prefs prefs(path, nullptr, &ops);
      for (int i = 0; i < 300; ++i) prefs.SetString("new" + std::to_string(i), std::string(50, 'n'));
      const std::string new_text = prefs.Serialize();
      EXPECT_THROW(prefs.SaveNow(), Crash);

      // What the next start finds.
      ::testing::internal::CaptureStderr();
      Prefs after(path);
      std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(err, "");  // never a damaged store
      if (c.new_expected) {
        EXPECT_EQ(after.Serialize(), new_text);
      } else if (had_old_file) {
        EXPECT_EQ(after.Serialize(), old_text);
      } else {
        EXPECT_EQ(after.size(), 0u);
      }
      EXPECT_FALSE(fs::exists(TempPathFor(path)));  // the leftover was cleared
      after.SetInt("again", 1);
      EXPECT_TRUE(after.SaveNow());
    }
  }
}

// A write that fails (a full disk): the old file stays, the store stays dirty and is written once the
// disk has room again.
struct FullDiskOps : FileOps {
  bool full = true;
  int Write(int fd, std::string_view data) override {
    if (full) {
      FileOps::Write(fd, data.substr(0, data.size() / 3));
      return ENOSPC;
    }
    return FileOps::Write(fd, data);
  }
};

TEST_F(PrefsTest, AFailedWriteKeepsTheOldFileAndRetries) {
  {
    Prefs old(path);
    old.SetInt("coins", 100);
    ASSERT_TRUE(old.SaveNow());
  }
  const std::string old_bytes = ReadAll(path);
  FullDiskOps ops;
  Prefs prefs(path, nullptr, &ops);
  prefs.SetInt("coins", 250);
  prefs.Save();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(prefs.FlushIfDirty());
  EXPECT_FALSE(prefs.FlushIfDirty());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(path), old_bytes);
  EXPECT_FALSE(fs::exists(TempPathFor(path)));
  EXPECT_TRUE(prefs.dirty());
  EXPECT_NE(err.find("not saved"), std::string::npos) << err;
  EXPECT_NE(err.find(std::strerror(ENOSPC)), std::string::npos) << err;
  EXPECT_EQ(err.find("not saved"), err.rfind("not saved"));  // reported once, not every frame

  ops.full = false;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(prefs.FlushIfDirty());
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Prefs(path).GetInt("coins"), 250);
}

TEST_F(PrefsTest, AStoreWithoutAFileWritesNothing) {
  Prefs prefs;
  prefs.SetInt("a", 1);
  prefs.Save();
  EXPECT_TRUE(prefs.FlushIfDirty());
  EXPECT_FALSE(prefs.dirty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace engine
