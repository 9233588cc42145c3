/*
 * Checks the preference store from its typed values in memory to the bytes on disk. Values are set
 * in memory, Save marks the store dirty, and FlushIfDirty or SaveNow writes it; with a writer
 * started, a flush hands the work to a background thread. Loading checks declared keys against the
 * registry, moves a damaged file aside and falls back to the previous generation. Disk failures
 * and crashes are played by FileOps subclasses passed to the store, and most results are judged by
 * opening a second store on the same path, which sees only what reached the disk.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <chrono>
#include <thread>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>

#include "TempDir.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so that bytes can be compared exactly. A file that cannot be opened gives
// an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts bytes in the store's place without going through the store. The stream closes on return, so
// a load right after it sees the whole content.
void WriteAll(const std::string& path, const std::string& data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
}

class PrefsTest : public ::testing::Test {
 protected:
  // Declared first because the path below is built from it.
  TempDir dir;
  std::string path = dir / "prefs.json";
  PrefRegistry registry;
};

// Counts the files each store write opens.
struct CountingOps : FileOps {
  int opens = 0;
  // Counts the attempt before passing it on, so a failed open would count as well.
  int OpenForWrite(const std::string& p, int* fd) override {
    ++opens;
    return FileOps::OpenForWrite(p, fd);
  }
};

TEST_F(PrefsTest, ValuesRoundTripExactlyThroughTheFile) {
  // Picked for what a decimal text easily loses: the sign of zero, the smallest subnormal, both
  // ends of the range and the infinities.
  const std::vector<float> floats = {0.1f,
                                     123.45678f,
                                     -0.0f,
                                     1.0f / 3.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::lowest(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity()};
  // Includes a NUL inside the text, digits too long for an integer, a text that looks like a
  // stored entry, bytes that are not UTF-8 and a long value. Each has to come back as a plain
  // string.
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
  // Both ends of the 32-bit range are included.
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
  // The 2 stands for the "nan" key and the key with quotes: 5 ints, 9 floats, 12 strings and these
  // make 28.
  EXPECT_EQ(back.size(), ints.size() + floats.size() + strings.size() + 2);
  for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(back.GetInt("i" + std::to_string(i)), ints[i]);
  for (size_t i = 0; i < floats.size(); ++i) {
    // Bits are compared because -0.0f equals 0.0f, so a lost sign would pass an ordinary
    // comparison.
    EXPECT_EQ(std::bit_cast<uint32_t>(back.GetFloat("f" + std::to_string(i))),
              std::bit_cast<uint32_t>(floats[i]))
        << "float " << floats[i];
  }
  for (size_t i = 0; i < strings.size(); ++i) EXPECT_EQ(back.GetString("s" + std::to_string(i)), strings[i]);
  // Only being a NaN is required, since a NaN equals nothing, itself included.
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
  // A stored zero is a value like others: the key exists and the caller's default of 5 is not
  // used.
  prefs.SetInt("zero", 0);
  EXPECT_TRUE(prefs.HasKey("zero"));
  EXPECT_EQ(prefs.GetInt("zero", 5), 0);
}

// Expects `f` to throw std::logic_error whose message names `key`.
template <typename F>
void ExpectTypeError(F f, const std::string& key) {
  // Fails both when nothing is thrown and when the message lacks the key in quotes. Classes
  // derived from std::logic_error are accepted too.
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
  // Reading with the wrong type is refused as well as writing; the value is not converted.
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
  // Declaring a key again with a different type is an error, unlike repeating the same
  // declaration.
  ExpectTypeError([&] { registry.Declare("elo", PrefType::kFloat); }, "elo");

  Prefs prefs(&registry);
  // Neither key has a value yet, so the refusal can come only from the declaration and not from a
  // stored type.
  ExpectTypeError([&] { prefs.GetInt("Exp"); }, "Exp");
  ExpectTypeError([&] { prefs.GetFloat("elo"); }, "elo");
  ExpectTypeError([&] { prefs.SetInt("Exp", 3); }, "Exp");
  ExpectTypeError([&] { prefs.SetString("elo", "3"); }, "elo");
  // The refused write must not leave an entry behind.
  EXPECT_FALSE(prefs.HasKey("Exp"));
  prefs.SetFloat("Exp", 3.0f);
  prefs.SetInt("elo", 1200);
  EXPECT_EQ(prefs.GetFloat("Exp"), 3.0f);
  EXPECT_EQ(prefs.GetInt("elo"), 1200);

}

// A declared key loaded with another type or outside its range is reported by key and replaced by
// its fallback; the rest of the store is kept.
TEST_F(PrefsTest, LoadedKeysAreCheckedAgainstTheirDeclaration) {
  registry.Declare("Coin", PrefType::kInt, "TrackingManager");
  // No upper bound: only values below 0 are out of range.
  registry.SetRange("Coin", 0, std::nullopt);
  registry.SetFallback("Coin", int32_t{1000});
  registry.Declare("Stamina", PrefType::kInt);
  registry.SetRange("Stamina", 0, std::nullopt);
  registry.SetFallback("Stamina", int32_t{100});
  registry.Declare("Exp", PrefType::kFloat);  // floats must be finite, with no range set
  // This key gets a range but no fallback, so a refused value becomes 0, as with "Exp"; a refused
  // string becomes empty.
  registry.Declare("LevelHero", PrefType::kInt);
  registry.SetRange("LevelHero", 0, 99);
  registry.Declare("username", PrefType::kString);
  // A range makes sense for numbers only, and a fallback has to have the declared type, so a float
  // for an int key is refused.
  EXPECT_THROW(registry.SetRange("username", 0, 1), std::logic_error);
  EXPECT_THROW(registry.SetFallback("Coin", 1.0f), std::logic_error);

  struct Case {
    const char* entry;
    const char* key;
    std::string dumped;  // the key's line in the dump after the load
  };
  const Case cases[] = {
      {R"("Coin": {"t": "string", "v": "lots"})", "Coin", "Coin\tint\t1000\n"},
      {R"("Coin": {"t": "int", "v": -1})", "Coin", "Coin\tint\t1000\n"},
      {R"("Coin": {"t": "float", "v": "5"})", "Coin", "Coin\tint\t1000\n"},
      {R"("Stamina": {"t": "int", "v": -100})", "Stamina", "Stamina\tint\t100\n"},
      {R"("Exp": {"t": "float", "v": "nan"})", "Exp", "Exp\tfloat\t0\n"},
      {R"("Exp": {"t": "float", "v": "-inf"})", "Exp", "Exp\tfloat\t0\n"},
      {R"("LevelHero": {"t": "int", "v": 150})", "LevelHero", "LevelHero\tint\t0\n"},
      {R"("username": {"t": "int", "v": 3})", "username", "username\tstring\t\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Each file holds one bad entry beside two good ones. "kept" is an undeclared NaN, which shows
    // that the rule about finite floats applies to declared keys only.
    WriteAll(path, std::string("{") + c.entry + R"(, "kept": {"t": "float", "v": "nan"}, "Other": {"t": "int", "v": 7}})");
    ::testing::internal::CaptureStderr();
    Prefs prefs(path, &registry);
    std::string err = ::testing::internal::GetCapturedStderr();
    // Exactly one problem, so the neighbours of the bad entry raise none.
    ASSERT_EQ(prefs.load_problems().size(), 1u);
    EXPECT_NE(prefs.load_problems()[0].find(std::string("\"") + c.key + "\""), std::string::npos)
        << prefs.load_problems()[0];
    EXPECT_NE(err.find(c.key), std::string::npos) << err;
    EXPECT_NE(prefs.Dump().find(c.dumped), std::string::npos) << prefs.Dump();
    EXPECT_EQ(prefs.GetInt("Other"), 7);                  // the rest is kept,
    EXPECT_TRUE(std::isnan(prefs.GetFloat("kept")));      // undeclared keys as they are
    // A bad value in a readable file is not damage to the file, so nothing is moved aside.
    EXPECT_EQ(prefs.damaged_path(), "");
  }
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllReachTheFile) {
  Prefs prefs(path);
  prefs.SetInt("a", 1);
  prefs.SetInt("b", 2);
  prefs.SetString("c", "3");
  prefs.DeleteKey("b");
  // Deleting a key that does not exist is allowed and does nothing.
  prefs.DeleteKey("never-there");
  EXPECT_FALSE(prefs.HasKey("b"));
  EXPECT_EQ(prefs.GetInt("b"), 0);
  ASSERT_TRUE(prefs.SaveNow());
  // A temporary store opened on the path shows what is in the file, not what this store holds in
  // memory.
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
  // Saves after each of 600 changes; the checks below want no file opened for them and a single
  // one at the flush.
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
  // The flag is clear here, because no Save followed the change to "k0".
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
  // Floats appear in their display form, so 123.45678 shows as 123.4568 although the file keeps
  // the exact value. Line breaks, tabs and backslashes in strings are escaped, which keeps each
  // entry on one line.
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
    // Taken as text without a file, to be cut in half below.
    valid = p.Serialize();
  }
  // Apart from broken JSON, the list holds well-formed JSON that is no store: an array at the top,
  // an unknown type, a fraction or 3000000000 for an int, whose largest value is 2147483647, and a
  // float given as a number where the store expects text.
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
      "3E333",                                // numbers beyond a double's range
      R"({"a": {"t": "int", "v": 1e400}})",
      R"({"a": {"t": "int", "v": -1e400}, "b": {"t": "int", "v": 1}})",
  };
  for (const std::string& content : damaged) {
    SCOPED_TRACE(content);
    WriteAll(path, content);
    ::testing::internal::CaptureStderr();
    Prefs prefs;
    Prefs::LoadResult result = prefs.Load(path);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, Prefs::LoadResult::kDamaged);
    // The store is left empty, without the entries that could be read, such as "b" in the last
    // case.
    EXPECT_EQ(prefs.size(), 0u);
    EXPECT_EQ(prefs.Load(path), Prefs::LoadResult::kNoFile);  // gone from the store's place

    const std::string aside = path + ".damaged-1";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(ReadAll(aside), content);  // kept byte for byte
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_NE(err.find(aside), std::string::npos) << err;
    EXPECT_NE(err.find("starts empty"), std::string::npos) << err;
    // Clears the name, so the next case is moved to number 1 again.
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
  // This first successful save replaces no earlier store, since the damaged file was moved away.
  // There is thus no previous generation to load when the file is damaged again, and the second
  // load reports kDamaged and not kRestored.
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
  // Both ways of writing refuse, as the store could not tell what it would destroy.
  EXPECT_FALSE(prefs.FlushIfDirty());
  EXPECT_FALSE(prefs.SaveNow());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_directory(path));
  // The values stay usable in memory and the store stays dirty, so the unsaved change is not taken
  // for saved.
  EXPECT_TRUE(prefs.dirty());
  EXPECT_EQ(prefs.GetInt("a"), 1);
  EXPECT_NE(err.find("will not write over"), std::string::npos) << err;
}

// A crash in the middle of a save: the file system call number `crash_at` of the save throws (a
// write after writing half of its data, a rename or a link after doing its work). Nothing is cleaned
// up, as in a real crash.
struct Crash {};

struct CrashingOps : FileOps {
  // Counted from zero over all the operations together.
  int crash_at;
  int calls = 0;
  explicit CrashingOps(int n) : crash_at(n) {}
  // Compares and then advances, so with crash_at 2 the third operation crashes. It has to be
  // called exactly once for each operation, or the steps no longer match the calls.
  bool Now() { return calls++ == crash_at; }
  int OpenForWrite(const std::string& p, int* fd) override {
    if (Now()) throw Crash{};
    return FileOps::OpenForWrite(p, fd);
  }
  int Write(int fd, std::string_view data) override {
    if (Now()) {
      // Leaves half the data in the file, as an interrupted write may.
      FileOps::Write(fd, data.substr(0, data.size() / 2));
      throw Crash{};
    }
    return FileOps::Write(fd, data);
  }
  int Sync(int fd) override {
    if (Now()) throw Crash{};
    return FileOps::Sync(fd);
  }
  int Close(int fd) override {
    if (Now()) throw Crash{};
    return FileOps::Close(fd);
  }
  int Rename(const std::string& from, const std::string& to) override {
    // The step is counted before the work and the throw comes after it, so the new name is in
    // place but nothing that should follow has happened.
    bool crash = Now();
    int err = FileOps::Rename(from, to);
    if (crash) throw Crash{};
    return err;
  }
  int Link(const std::string& from, const std::string& to) override {
    bool crash = Now();
    int err = FileOps::Link(from, to);
    if (crash) throw Crash{};
    return err;
  }
  int Remove(const std::string& p) override {
    if (Now()) throw Crash{};
    return FileOps::Remove(p);
  }
  int SyncDir(const std::string& d) override {
    bool crash = Now();
    int err = FileOps::SyncDir(d);
    if (crash) throw Crash{};
    return err;
  }
};

// The save is interrupted at each of its steps in turn, from the first until one that completes; the
// next start finds the old or the new store, never a damaged one, and the previous generation kept
// beside it is always a whole store too.
TEST_F(PrefsTest, ASaveInterruptedAtAnyStepLeavesTheOldOrTheNewStore) {
  // With 0 there is no earlier store, with 1 there is a store without a previous generation, and
  // with 2 there are both.
  for (int generations : {0, 1, 2}) {
    bool completed = false;
    for (int step = 0; !completed; ++step) {
      SCOPED_TRACE(::testing::Message() << "step " << step << ", earlier saves " << generations);
      // Ends the loop should no save ever complete; the number only has to exceed the operations
      // one save makes.
      ASSERT_LT(step, 40);
      // Each step starts from an empty folder, so leftovers of the previous crash cannot influence
      // it.
      fs::remove_all(dir.path());
      fs::create_directories(dir.path());
      std::string old_text, older_text;
      for (int g = 0; g < generations; ++g) {
        Prefs old(path);
        // Adding g makes the generations differ: "old0" is 0 in the first and 1 in the second, so
        // the texts can be told apart.
        for (int i = 0; i < 300; ++i) old.SetInt("old" + std::to_string(i), i + g);
        ASSERT_TRUE(old.SaveNow());
        // Moves the last text down before replacing it. After two rounds old_text is the second
        // save and older_text the first.
        older_text = old_text;
        old_text = old.Serialize();
      }
      CrashingOps ops(step);
      Prefs prefs(path, nullptr, &ops);
      // The store has loaded the old keys, so the new text holds those and 300 strings more.
      for (int i = 0; i < 300; ++i) prefs.SetString("new" + std::to_string(i), std::string(50, 'n'));
      // Taken before the save, because a crash leaves nothing to compare with afterwards.
      const std::string new_text = prefs.Serialize();
      try {
        // Stays false when the crash is thrown. Once the step number lies beyond the last
        // operation, the save returns true and the loop ends.
        completed = prefs.SaveNow();
      } catch (const Crash&) {
      }

      // What the next start finds.
      ::testing::internal::CaptureStderr();
      // Opened with the ordinary file operations, as a new start of the program would do.
      Prefs after(path);
      std::string err = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(err.find("damaged"), std::string::npos) << err;
      const std::string found = after.Serialize();
      if (generations == 0) {
        // Without an earlier save, an empty store is the old state.
        EXPECT_TRUE(found == new_text || after.size() == 0) << found.substr(0, 200);
      } else {
        EXPECT_TRUE(found == new_text || found == old_text) << found.substr(0, 200);
      }
      if (completed) EXPECT_EQ(found, new_text);
      if (fs::exists(after.backup_path())) {
        Prefs backup(after.backup_path());
        const std::string kept = backup.Serialize();
        // Before the save has replaced the backup it still holds the older text, and afterwards
        // the old one.
        EXPECT_TRUE(kept == old_text || kept == older_text) << kept.substr(0, 200);
      }
      EXPECT_FALSE(fs::exists(TempPathFor(path)));  // the leftover was cleared
      // A crash must not block later saves either.
      after.SetInt("again", 1);
      EXPECT_TRUE(after.SaveNow());
    }
  }
}

// The store keeps its previous good generation: a damaged or missing file is replaced by it, so a
// damaged store loses at most the last save.
TEST_F(PrefsTest, ADamagedStoreLoadsThePreviousGeneration) {
  {
    Prefs prefs(path);
    prefs.SetInt("Coin", 500);
    ASSERT_TRUE(prefs.SaveNow());
    // The second save pushes 500 into the backup and leaves 800 in the store.
    prefs.SetInt("Coin", 800);
    ASSERT_TRUE(prefs.SaveNow());
  }
  const std::string backup = path + ".bak";
  EXPECT_EQ(Prefs(backup).GetInt("Coin"), 500);
  // Kept as bytes, because the saves in the loop below replace the backup.
  const std::string good_backup = ReadAll(backup);

  struct Case {
    const char* what;
    std::function<void()> damage;
    Prefs::LoadResult result;
    int coins;
  };
  // A restored store shows 500 and not 800: the last save is what is lost. With both files damaged
  // nothing remains, and the key reads as 0.
  const Case cases[] = {
      {"damaged file", [&] { WriteAll(path, "{\"Coin\": {\"t\": \"in"); }, Prefs::LoadResult::kRestored, 500},
      {"number beyond range", [&] { WriteAll(path, "3E333"); }, Prefs::LoadResult::kRestored, 500},
      {"missing file", [&] { fs::remove(path); }, Prefs::LoadResult::kRestored, 500},
      {"both damaged",
       [&] {
         WriteAll(path, "{");
         WriteAll(backup, "[]");
       },
       Prefs::LoadResult::kDamaged, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Rebuilds a healthy store holding 800, since the case before may have left it restored to
      // 500.
      Prefs prefs(path);
      prefs.SetInt("Coin", 800);
      ASSERT_TRUE(prefs.SaveNow());
    }
    // That save moved another generation into the backup, so the one with 500 is put back. It has
    // to happen before the damage, because the last case spoils the backup too.
    WriteAll(backup, good_backup);
    c.damage();
    ::testing::internal::CaptureStderr();
    Prefs prefs;
    EXPECT_EQ(prefs.Load(path), c.result);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(prefs.GetInt("Coin"), c.coins);
    if (c.result == Prefs::LoadResult::kRestored) {
      EXPECT_NE(err.find("previous generation " + backup + " was loaded"), std::string::npos) << err;
      EXPECT_TRUE(prefs.dirty());  // written back to its place at the next flush
      ASSERT_TRUE(prefs.FlushIfDirty());
      EXPECT_EQ(Prefs(path).GetInt("Coin"), 500);
    }
    // Removes the files moved aside, so the next case starts with the store and its backup only.
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().string().find(".damaged-") != std::string::npos) fs::remove(entry.path());
  }
}

// A write that fails (a full disk): the old file stays, the store stays dirty and is written once the
// disk has room again.
struct FullDiskOps : FileOps {
  // Atomic because a test may clear it while the store's writer thread is inside Write.
  std::atomic<bool> full = true;
  int Write(int fd, std::string_view data) override {
    if (full) {
      // Writes a third of the data before failing, so a partial file exists that must not become
      // the store.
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
  // Tried again with the disk still full, to see that the second failure adds no second message.
  EXPECT_FALSE(prefs.FlushIfDirty());
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(path), old_bytes);
  // The partly written temporary file is cleared away after the failure.
  EXPECT_FALSE(fs::exists(TempPathFor(path)));
  EXPECT_TRUE(prefs.dirty());
  EXPECT_NE(err.find("not saved"), std::string::npos) << err;
  EXPECT_NE(err.find(std::strerror(ENOSPC)), std::string::npos) << err;
  // The first and the last match are at the same place, so the message occurs exactly once.
  EXPECT_EQ(err.find("not saved"), err.rfind("not saved"));  // reported once, not every frame

  ops.full = false;
  ::testing::internal::CaptureStderr();
  // No new Save is needed: the store was still dirty from the failed attempts.
  EXPECT_TRUE(prefs.FlushIfDirty());
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Prefs(path).GetInt("coins"), 250);
}

// Waits (without a time limit of its own: the test runner's applies) until `done` holds.
template <typename F>
void WaitFor(F done) {
  while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(PrefsTest, TheWriterCoalescesSavesAndSaveNowWaitsForTheNewest) {
  Prefs prefs(path);
  prefs.StartWriter(std::chrono::hours(1));  // after its first write, nothing more until asked
  for (int i = 0; i < 100; ++i) {
    prefs.SetInt("Coin", i);
    prefs.SetInt("Gem", i * 2);  // a payment and its grant, saved in the same frame
    prefs.Save();
    // With a writer running, success means that the newest state was handed over, not that it is
    // on disk; the store counts as clean from then on.
    EXPECT_TRUE(prefs.FlushIfDirty());
    EXPECT_FALSE(prefs.dirty());
  }
  // A newer state replaces the one that waits, so a hundred saves do not queue up.
  EXPECT_LE(prefs.writes_waiting(), 1u);
  EXPECT_TRUE(prefs.SaveNow());
  EXPECT_EQ(prefs.writes_waiting(), 0u);
  EXPECT_LE(prefs.write_count(), 2);  // a hundred saves: the writer's first write and this one
  Prefs back(path);
  // The last round set 99 and 198. Both belong to the same save, so the pair must arrive together.
  EXPECT_EQ(back.GetInt("Coin"), 99);
  EXPECT_EQ(back.GetInt("Gem"), 198);

  // What waits when the writer stops is written by the next SaveNow, never dropped.
  prefs.SetInt("Coin", 1234);
  prefs.Save();
  prefs.FlushIfDirty();
  prefs.StopWriter();
  // The writer may or may not have written before it stopped, so both outcomes are accepted. What
  // must not happen is a store that is clean while its value is missing from the file.
  EXPECT_TRUE(prefs.dirty() || Prefs(path).GetInt("Coin") == 1234);
  EXPECT_TRUE(prefs.SaveNow());
  EXPECT_EQ(Prefs(path).GetInt("Coin"), 1234);
}

TEST_F(PrefsTest, TheWriterRetriesAFailedWriteAndSaysWhy) {
  FullDiskOps ops;
  Prefs prefs(path, nullptr, &ops);
  // The short interval lets the retries come quickly.
  prefs.StartWriter(std::chrono::milliseconds(1));
  prefs.SetInt("Coin", 250);
  prefs.Save();
  ::testing::internal::CaptureStderr();
  prefs.FlushIfDirty();
  // The write fails on the writer's thread at an unknown moment, so the test polls for the error.
  WaitFor([&] { return !prefs.write_error().empty(); });
  EXPECT_NE(prefs.write_error().find(std::strerror(ENOSPC)), std::string::npos) << prefs.write_error();
  EXPECT_FALSE(prefs.FlushIfDirty());  // the frame sees the failure too
  // The first save failed half way, so nothing may stand under the store's name.
  EXPECT_FALSE(fs::exists(path));
  ops.full = false;  // room again: the writer's next try lands without another save
  // An empty error text is the sign that a retry succeeded.
  WaitFor([&] { return prefs.write_error().empty(); });
  // Stopped before the messages and the file are checked, so that the checks do not run beside a
  // working writer.
  prefs.StopWriter();
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Prefs(path).GetInt("Coin"), 250);
  EXPECT_NE(err.find("saved again"), std::string::npos) << err;
}

TEST_F(PrefsTest, AStoreWithoutAFileWritesNothing) {
  Prefs prefs;
  prefs.SetInt("a", 1);
  prefs.Save();
  // Having no file is not a failure: the flush reports success and clears the flag.
  EXPECT_TRUE(prefs.FlushIfDirty());
  EXPECT_FALSE(prefs.dirty());
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace engine
