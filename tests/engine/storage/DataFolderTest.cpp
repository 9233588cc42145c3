/*
 * Checks how a data folder turns names into paths, writes and reads files below its root, and
 * picks its default root from the environment. The path checks touch no disk, the file tests work
 * inside a TempDir, and a failing disk step is forced by handing WriteFile its own FileOps.
 * Environment variables belong to the whole process, so ScopedEnv puts them back when a scope
 * ends.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "TempDir.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, NamesMayNotLeaveTheFolder) {
  DataFolder folder("/data/brawler");
  EXPECT_EQ(folder.PathOf("prefs.json"), "/data/brawler/prefs.json");
  EXPECT_EQ(folder.PathOf("logs/analytics.log"), "/data/brawler/logs/analytics.log");
  // Two dots matter only as a whole path component, so this name is accepted.
  EXPECT_EQ(folder.PathOf("a..b"), "/data/brawler/a..b");
  // The last name needs its explicit length of 3, or it would end before the NUL.
  const std::string names[] = {"",     "/etc/passwd", "..",   "../x", "a/../../x",
                               "a/..", "./x",         "a//b", "a/",   std::string("a\0b", 3)};
  for (const std::string& name : names) {
    try {
      folder.PathOf(name);
      ADD_FAILURE() << "accepted \"" << name << "\"";
    } catch (const std::invalid_argument& e) {
      // The message shows a NUL as a backslash and a zero, so the expected text is spelled that
      // way.
      std::string shown = name.find('\0') == std::string::npos ? name : "a\\0b";
      EXPECT_NE(std::string(e.what()).find("\"" + shown + "\""), std::string::npos) << e.what();
    }
  }
}

TEST(DataFolder, WritesCreateTheFolderAndReadsGetTheBytesBack) {
  TempDir tmp;
  DataFolder folder(tmp / "not/yet/there");
  // The length of 14 counts the NUL; without it the text would stop after "binary".
  const std::string bytes("binary\0\xff data\n", 14);
  std::string error;
  ASSERT_TRUE(folder.WriteFile("Screen.png", bytes, &error)) << error;
  ASSERT_TRUE(folder.WriteFile("logs/events.log", "line\n", &error)) << error;
  EXPECT_TRUE(folder.Exists("Screen.png"));
  EXPECT_EQ(folder.ReadFile("Screen.png"), bytes);
  EXPECT_EQ(folder.ReadFile("logs/events.log"), "line\n");
  ASSERT_TRUE(folder.WriteFile("Screen.png", "new", &error));
  EXPECT_EQ(folder.ReadFile("Screen.png"), "new");

  EXPECT_EQ(folder.ReadFile("missing.txt", &error), std::nullopt);
  EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
  // A name outside the folder throws, whereas a failed read or write reports through its result
  // and the error text.
  EXPECT_THROW(folder.WriteFile("../outside", "x"), std::invalid_argument);
  EXPECT_FALSE(fs::exists(tmp / "not/yet/outside"));
}

struct FailingRename : FileOps {
  // The operations return an errno value directly, with 0 for success.
  int Rename(const std::string&, const std::string&) override { return EXDEV; }
};

TEST(DataFolder, AFailedWriteKeepsTheOldFile) {
  TempDir tmp;
  DataFolder folder(tmp.path());
  ASSERT_TRUE(folder.WriteFile("f.txt", "old"));
  FailingRename ops;
  std::string error;
  EXPECT_FALSE(folder.WriteFile("f.txt", "new", &error, ops));
  EXPECT_EQ(folder.ReadFile("f.txt"), "old");
  // The new text went to a temporary file first, and a failed rename must not leave that behind.
  EXPECT_FALSE(fs::exists(TempPathFor(folder.PathOf("f.txt"))));
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
}

// Sets or unsets an environment variable for the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before the variable changes, because the pointer from getenv may not
    // survive setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value unsets the variable.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the scope; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, DefaultRootFollowsXdgThenHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(DataFolder::DefaultRoot(), "/xdg/data/brawler");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(DataFolder::DefaultRoot(), "/home/player/.local/share/brawler");
  }
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(DataFolder::DefaultRoot(), "/home/player/.local/share/brawler");
  EXPECT_EQ(DataFolder().root(), "/home/player/.local/share/brawler");
}

}  // namespace
}  // namespace engine
