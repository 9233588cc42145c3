/*
 * Exercises Device where it meets the outside world: locale variables, an identifier file,
 * settings and the program that opens links. Language comes from the environment unless an
 * override or a setting decides it, and links pass IsOpenableUrl before they reach a launcher.
 * Tests that write files work in their own TempDir. Two tests change LC_ALL or PATH for the whole
 * process and put the value back at the end, so they must not run beside other threads that read
 * the environment.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../storage/TempDir.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DeviceLanguage, VietnameseOnlyForAVietnameseLocale) {
  struct Case {
    // Values of LC_ALL, LC_MESSAGES and LANG in the order they are consulted; nullptr stands for
    // an unset variable. The first one set decides alone: with "C" in all, the "vi_VN" in lang is
    // not reached. The language part must be "vi" as a whole, so "vie" gives English.
    const char *all, *messages, *lang;
    Language expected;
  };
  const Language vi = Language::kVietnamese, en = Language::kEnglish;
  const Case cases[] = {
      {nullptr, nullptr, nullptr, en},
      {nullptr, nullptr, "vi", vi},
      {nullptr, nullptr, "vi_VN.UTF-8", vi},
      {nullptr, nullptr, "vi_VN@tcvn", vi},
      {"", "", "vi_VN", vi},        // empty values count as unset
      {"C", nullptr, "vi_VN", en},  // LC_ALL comes first
      {nullptr, "en_GB.UTF-8", "vi_VN", en},
      {"vi_VN.UTF-8", nullptr, "en_US", vi},
      {nullptr, nullptr, "vie", en},
      {nullptr, nullptr, "en_US.UTF-8", en},
      {nullptr, nullptr, "POSIX", en},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Device::LanguageFromLocale(c.all, c.messages, c.lang), c.expected)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(DeviceLanguage, TheEnvironmentTheOverrideAndTheSetting) {
  const char* saved = std::getenv("LC_ALL");
  // Copied because the setenv below may invalidate the text that getenv returned. From here on,
  // saved only tells whether the variable existed.
  std::string keep = saved ? saved : "";
  // LC_ALL outranks the other two variables, so the machine's own LANG cannot affect the result.
  setenv("LC_ALL", "vi_VN.UTF-8", 1);
  Device device;
  EXPECT_TRUE(device.IsVietnamese());
  device.OverrideLanguage(Language::kEnglish);
  EXPECT_EQ(device.SystemLanguage(), Language::kEnglish);
  // An empty optional removes the override, and the environment decides again.
  device.OverrideLanguage(std::nullopt);
  EXPECT_TRUE(device.IsVietnamese());

  Settings settings;
  settings.Set("device.language", "en");
  settings.Set("device.network", false);
  device.Configure(settings);
  EXPECT_FALSE(device.IsVietnamese());
  EXPECT_FALSE(device.IsNetworkReachable());
  settings.Set("device.language", "");
  device.Configure(settings);
  EXPECT_TRUE(device.IsVietnamese());
  if (saved)
    setenv("LC_ALL", keep.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

TEST(DeviceIdentifier, MadeOnceAndKeptAcrossRuns) {
  TempDir tmp;
  DataFolder folder(tmp.path());
  std::string id;
  {
    Device device(&folder);
    id = device.UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    // A second call must not make a new identifier. The scope then ends this Device, so the next
    // one can only learn the identifier from the file.
    EXPECT_EQ(device.UniqueIdentifier(), id);
  }
  EXPECT_EQ(ReadAll(tmp / "device_id"), id + "\n");
  Device again(&folder);
  EXPECT_EQ(again.UniqueIdentifier(), id);

  TempDir other;
  DataFolder otherFolder(other.path());
  // A different data folder gives a different identifier, so it belongs to the folder and not to
  // the machine.
  EXPECT_NE(Device(&otherFolder).UniqueIdentifier(), id);

  // A hand-edited identifier is kept as written; a damaged file is moved aside.
  { std::ofstream(tmp / "device_id") << "  my-phone-01\r\n"; }
  // Spaces and the CRLF around the text are trimmed, and the 32-character length of a generated
  // identifier is not required. The temporary stream closed at the end of its statement, so the
  // text is already on disk.
  EXPECT_EQ(Device(&folder).UniqueIdentifier(), "my-phone-01");
  { std::ofstream(tmp / "device_id") << "two words"; }
  // The inner space makes the file damaged. A new identifier replaces it and is saved, as the last
  // check shows by reading it through another Device.
  std::string fresh = Device(&folder).UniqueIdentifier();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_EQ(ReadAll(tmp / "device_id.damaged"), "two words");
  EXPECT_EQ(Device(&folder).UniqueIdentifier(), fresh);
}

TEST(DeviceUrl, OnlyHttpLinksAreOpenable) {
  const char* refused[] = {
      "",
      "file:///etc/passwd",
      "javascript:alert(1)",
      "-h",
      "--help https://example.com",
      "ftp://example.com",
      "mailto:someone@example.com",
      "http://",
      "https:///path",
      "https://?q=1",
      "https://example.com/a b",
      "https://example.com/\n--new-window",
      "https://example.com/\x7f",
      "https://exämple.com",
      "example.com",
  };
  for (const char* url : refused) EXPECT_FALSE(Device::IsOpenableUrl(url)) << url;
  // 20 + 2100 = 2120 characters, each one allowed, so only the length can cause the refusal.
  EXPECT_FALSE(Device::IsOpenableUrl("https://example.com/" + std::string(2100, 'a')));
  // The scheme matches in either case. Shell characters such as ; and $( may pass, because the
  // link is handed over as one argument and no shell reads it.
  for (const char* url :
       {"https://example.com", "HTTP://Example.com/x?a=1&b=2#top", "https://e.com/?a=;$(id)`id`|x"})
    EXPECT_TRUE(Device::IsOpenableUrl(url)) << url;
}

TEST(DeviceUrl, OpeningPassesTheLinkAsOneArgumentAndHeadlessOnlyLogs) {
  Device device;
  std::vector<std::vector<std::string>> launched;
  // Records each launch instead of starting a program; returning 0 reports success.
  device.SetLauncher([&](const std::vector<std::string>& argv, std::string*) {
    launched.push_back(argv);
    return 0;
  });
  const std::string link = "https://example.com/store?id=1;rm${IFS}-rf";
  EXPECT_TRUE(device.headless());
  // A new Device is headless: the call succeeds and the link is recorded, but nothing is launched.
  EXPECT_TRUE(device.OpenURL(link));
  EXPECT_TRUE(launched.empty());
  device.SetHeadless(false);
  EXPECT_TRUE(device.OpenURL(link));
  EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
  // One launch for three calls: the first was headless and the file link was refused. openedUrls
  // holds both accepted calls.
  EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", link}}));
  EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{link, link}));
}

TEST(DeviceUrl, TheRealLauncherUsesNoShell) {
  // A stand-in xdg-open first on PATH writes the arguments it got; a shell would have run the
  // commands hidden in the link and made the marker file.
  TempDir tmp;
  const std::string script = tmp / "xdg-open";
  {
    std::ofstream out(script);
    // Writes the argument count and then the first argument, so a link that was split would show a
    // count above 1.
    out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << tmp.path() << "/args'\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  std::string keep = oldPath ? oldPath : "";
  setenv("PATH", (tmp.path() + ":" + keep).c_str(), 1);

  // ${IFS} takes the place of a space, which IsOpenableUrl would refuse before the launcher ran.
  const std::string link = "https://example.com/?a=1;touch${IFS}" + tmp.path() + "/marker&b=$(touch${IFS}" +
                           tmp.path() + "/marker)";
  Device device;
  device.SetHeadless(false);
  EXPECT_TRUE(device.OpenURL(link));
  // The script runs in another process, so its output is complete only after this wait.
  device.WaitForLaunched();
  setenv("PATH", keep.c_str(), 1);

  EXPECT_EQ(ReadAll(tmp / "args"), "1\n" + link + "\n");
  EXPECT_FALSE(std::filesystem::exists(tmp / "marker"));
}

TEST(DeviceScreen, LogicalSizeDefaultsTo1280By720AndFollowsTheWindow) {
  Device device;
  EXPECT_EQ(device.screenWidth(), 1280);
  EXPECT_EQ(device.screenHeight(), 720);
  device.SetScreenSize(1920, 1080);
  // One bad dimension rejects the pair: the height stays 1080 and does not become 500.
  device.SetScreenSize(0, 500);  // ignored
  EXPECT_EQ(device.screenWidth(), 1920);
  EXPECT_EQ(device.screenHeight(), 1080);
  EXPECT_TRUE(device.IsNetworkReachable());
  device.SetNetworkReachable(false);
  EXPECT_FALSE(device.IsNetworkReachable());
}

}  // namespace
}  // namespace engine
