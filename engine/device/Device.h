#pragma once
// Facts about the device the game runs on: network reachability, the system language, a unique
// identifier, opening a link in the browser, the target frame rate and the logical screen size.
// The local clock is Clock (engine/device/Clock.h).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder;
class Settings;

/// The two languages of the game's texts: Vietnamese on a Vietnamese device, English otherwise.
enum class Language { kEnglish, kVietnamese };

class Device {
 public:
  /// Starts `argv[0]` (looked up on PATH) with the other words as its arguments, without a shell.
  /// Returns the child's process id, or -1 with `error` set.
  using Launcher = std::function<int(const std::vector<std::string>& argv, std::string* error)>;

  /// `folder` keeps the device identifier; nullptr means DataFolder::Global() at each use.
  explicit Device(DataFolder* folder = nullptr);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  /// Takes "device.network" and "device.language" ("" follows the system, "vi" or "en").
  void Configure(const Settings& settings);

  // --- network ---
  bool IsNetworkReachable() const { return network_; }
  void SetNetworkReachable(bool reachable) { network_ = reachable; }

  // --- language ---
  /// The override when one is set, else the language of the environment.
  Language SystemLanguage() const;
  bool IsVietnamese() const { return SystemLanguage() == Language::kVietnamese; }
  /// Forces a language; nothing restores the system's.
  void OverrideLanguage(std::optional<Language> language) { language_ = language; }
  /// LC_ALL, else LC_MESSAGES, else LANG (empty values count as unset): Vietnamese when the locale's
  /// language is "vi" ("vi", "vi_VN", "vi_VN.UTF-8"), English otherwise.
  static Language LanguageFromEnvironment();
  static Language LanguageFromLocale(const char* lcAll, const char* lcMessages, const char* lang);

  // --- identifier ---
  /// A random identifier made on first use and kept in "device_id" of the data folder, so it stays
  /// the same across runs (the backend account hangs on it). A file that does not hold an identifier
  /// is moved aside to "device_id.damaged" and a new one is made; an unreadable file or a failed
  /// write is reported and the identifier lasts for this run only.
  const std::string& UniqueIdentifier();

  // --- links ---
  /// Opens an http or https link in the browser through `xdg-open URL` (the link is one argument;
  /// no shell is involved). Headless, the link is only logged. Anything else is refused with a
  /// warning and false. Accepted links are listed in openedUrls().
  bool OpenURL(std::string_view url);
  /// An absolute http(s) link of printable ASCII (no spaces or control characters), at most 2048
  /// bytes, with a host.
  static bool IsOpenableUrl(std::string_view url, std::string* why = nullptr);
  /// Headless by default; the window front end switches it off so links really open.
  void SetHeadless(bool headless) { headless_ = headless; }
  bool headless() const { return headless_; }
  /// Replaces the process starter (tests); an empty function restores the real one.
  void SetLauncher(Launcher launcher);
  const std::vector<std::string>& openedUrls() const { return opened_; }
  /// Waits for every browser process started so far to end (tests), and reaps them.
  void WaitForLaunched();

  // --- frame rate and screen ---
  /// The running world's target frame rate (Time::targetFrameRate), 60 when no world runs.
  int targetFrameRate() const;
  void SetTargetFrameRate(int fps);
  /// The logical screen size in pixels: 1280 x 720 until the window reports its own.
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  void SetScreenSize(int width, int height);

  /// The game's device.
  static Device& Global();

 private:
  void Reap(bool wait);
  const DataFolder& folder() const;

  DataFolder* folder_;
  bool network_ = true;
  std::optional<Language> language_;
  std::string id_;
  std::string idRoot_;  // the data folder the identifier belongs to
  bool headless_ = true;
  Launcher launcher_;
  std::vector<std::string> opened_;
  std::vector<int> children_;
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace engine
