/*
 * Answers questions about the device and opens links in a browser process. Configure brings in the
 * network flag and an optional language; without a language override, the environment is read
 * again on each query. The identifier is read or made on first use and cached together with the
 * data folder root it came from. Process ids of launched browsers are kept in a list, which is
 * reaped without blocking before the next launch and on destruction.
 */
#include "engine/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileOps.h"

extern char** environ;

namespace engine {

namespace {

constexpr const char* kIdFile = "device_id";
// The refusal text in IsOpenableUrl spells this number out, so the two must change together.
constexpr size_t kMaxUrl = 2048;

int SpawnWithoutShell(const std::vector<std::string>& argv, std::string* error) {
  std::vector<char*> args;
  // The pointers borrow from argv, which must stay unchanged until the spawn call returns. The
  // null entry added afterwards marks the end of the list.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp returns the error number itself, so the message is built from rc and not from
  // errno.
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    if (error) *error = std::strerror(rc);
    return -1;
  }
  return pid;
}

std::string NewIdentifier() {
  std::random_device device;
  std::string id;
  char buf[9];
  for (int i = 0; i < 4; ++i) {
    // Zero padding gives each 32-bit draw exactly 8 digits, so the identifier has 32 characters.
    // The ninth byte of buf holds the terminator.
    std::snprintf(buf, sizeof buf, "%08x", static_cast<unsigned>(device()));
    id += buf;
  }
  return id;
}

// A kept identifier: printable ASCII without spaces, 1 to 128 characters.
bool IsIdentifier(std::string_view s) {
  if (s.empty() || s.size() > 128) return false;
  for (unsigned char c : s)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}

// The identifier is saved with a trailing newline, which has to go before IsIdentifier sees it.
// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\r' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

// Only s is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

Device::Device(DataFolder* folder) : folder_(folder) {}

Device::~Device() { Reap(false); }

Device& Device::Global() {
  static Device device;
  return device;
}

const DataFolder& Device::folder() const { return folder_ ? *folder_ : DataFolder::Global(); }

void Device::Configure(const Settings& settings) {
  network_ = settings.GetBool("device.network");
  std::string language = settings.GetString("device.language");
  if (language.empty()) {
    language_.reset();
  } else if (language == "vi") {
    language_ = Language::kVietnamese;
  } else if (language == "en") {
    language_ = Language::kEnglish;
  } else {
    Log::Error("settings: \"device.language\" should be \"\", \"vi\" or \"en\", not \"" + language +
               "\"; the system language is used");
    language_.reset();
  }
}

// --- language ---

Language Device::LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  const char* locale = nullptr;
  for (const char* v : {lcAll, lcMessages, lang})
    if (v && *v) {
      locale = v;
      break;
    }
  if (!locale) return Language::kEnglish;
  std::string_view s(locale);
  // The character after "vi" must be a separator or absent: "vi_VN.UTF-8" is Vietnamese, while
  // "vie" falls through to English.
  if (StartsWithNoCase(s, "vi") &&
      (s.size() == 2 || s[2] == '_' || s[2] == '-' || s[2] == '.' || s[2] == '@'))
    return Language::kVietnamese;
  return Language::kEnglish;
}

Language Device::LanguageFromEnvironment() {
  return LanguageFromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

Language Device::SystemLanguage() const { return language_ ? *language_ : LanguageFromEnvironment(); }

// --- identifier ---

const std::string& Device::UniqueIdentifier() {
  const DataFolder& data = folder();
  // The returned reference is to id_ itself, so its text changes if a later call finds a different
  // data folder root.
  if (!id_.empty() && idRoot_ == data.root()) return id_;
  // The root is recorded before the outcome is known, so an identifier that could not be kept is
  // still reused by later calls in this run.
  idRoot_ = data.root();
  const std::string path = data.PathOf(kIdFile);

  std::string text, error;
  bool missing = false;
  if (ReadWholeFile(path, &text, &error, &missing)) {
    std::string_view kept = Trim(text);
    if (IsIdentifier(kept)) return id_ = std::string(kept);
    std::string aside = path + ".damaged";
    // The write below would replace the old content, so it is reached only once the rename has
    // succeeded.
    if (FileOps::Real().Rename(path, aside) != 0) {
      Log::Error("device: " + path +
                 " does not hold an identifier and cannot be moved aside; a new identifier is used for this "
                 "run only");
      return id_ = NewIdentifier();
    }
    Log::Error("device: " + path + " does not hold an identifier; it was moved to " + aside +
               " and a new identifier is made");
  } else if (!missing) {
    // The file exists but cannot be read, and it may hold a good identifier, so nothing is written
    // over it.
    Log::Error("device: cannot read " + path + " (" + error +
               "); a new identifier is used for this run only");
    return id_ = NewIdentifier();
  }

  id_ = NewIdentifier();
  if (!data.WriteFile(kIdFile, id_ + "\n", &error))
    Log::Error("device: cannot keep the device identifier (" + error + "); it lasts for this run only");
  return id_;
}

// --- links ---

bool Device::IsOpenableUrl(std::string_view url, std::string* why) {
  auto refuse = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (url.size() > kMaxUrl) return refuse("is longer than 2048 bytes");
  size_t rest;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return refuse("is not an http or https link");
  if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#' || url[rest] == ':')
    return refuse("has no host");
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f)
      return refuse("holds a space, a control character or a byte that is not ASCII");
  return true;
}

void Device::SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }

bool Device::OpenURL(std::string_view url) {
  std::string why;
  if (!IsOpenableUrl(url, &why)) {
    // The refused text may be long or hold control characters, so the log gets at most 200 bytes,
    // with those characters shown as '?'.
    std::string shown(url.substr(0, 200));
    for (char& c : shown)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    Log::Warning("device: the link \"" + shown + "\" is not opened: it " + why);
    return false;
  }
  // Recorded before the headless test and the launch, so openedUrls also lists links that were
  // only logged or whose launch failed.
  opened_.emplace_back(url);
  if (headless_) {
    Log::Info("device: open link " + std::string(url) + " (headless: not opened)");
    return true;
  }
  Reap(false);
  std::string error;
  const std::vector<std::string> argv = {"xdg-open", std::string(url)};
  int pid = launcher_ ? launcher_(argv, &error) : SpawnWithoutShell(argv, &error);
  // The return value tells whether the link was accepted; a failed start shows only in the log.
  if (pid < 0) {
    Log::Error("device: cannot start xdg-open for " + std::string(url) + " (" + error + ")");
    return true;
  }
  // A launcher may return 0 when it has no process to track. Passing 0 to waitpid would wait for
  // any child in the process group.
  if (pid > 0) children_.push_back(pid);
  return true;
}

void Device::Reap(bool wait) {
  // The index moves on only past a child that is still running, since erasing shifts the next one
  // into its place. An interrupted wait is retried, and any other error drops the entry.
  for (size_t i = 0; i < children_.size();) {
    int status = 0;
    pid_t r = waitpid(children_[i], &status, wait ? 0 : WNOHANG);
    if (r == 0) {
      ++i;
    } else {
      if (r < 0 && errno == EINTR) continue;
      children_.erase(children_.begin() + static_cast<long>(i));
    }
  }
}

void Device::WaitForLaunched() { Reap(true); }

// --- frame rate and screen ---

int Device::targetFrameRate() const { return World::HasCurrent() ? Time::targetFrameRate() : 60; }

// With no current world the request is dropped, not remembered for the next one.
void Device::SetTargetFrameRate(int fps) {
  if (World::HasCurrent()) Time::SetTargetFrameRate(fps);
}

void Device::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("device: ignored a screen size of " + std::to_string(width) + " x " + std::to_string(height));
    return;
  }
  width_ = width;
  height_ = height;
}

}  // namespace engine
