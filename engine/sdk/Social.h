#pragma once
// Stand-in for the social network: initialisation, login with read permissions, the profile picture
// request and link sharing. How a login and a share answer is set by "social.login" and
// "social.share" ("success", "cancelled" or "error"); "social.pictureFails" makes the picture request
// fail; without the network every call answers an error. The picture is a small avatar drawn in code.
// The login lasts across runs (kept in "social.json" in the data folder), as a real session does.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/Callback.h"
#include "engine/storage/Png.h"

namespace engine {

class Services;

struct SocialLoginResult {
  bool cancelled = false;
  /// Empty on success.
  std::string error;
};

struct GraphResult {
  /// Empty on success.
  std::string error;
  /// The picture, top row first.
  std::optional<Image> texture;
};

struct ShareResult {
  bool cancelled = false;
  std::string error;
  /// The raw answer text of a successful share (empty otherwise).
  std::string rawResult;
};

class Social {
 public:
  static constexpr const char* kStateFile = "social.json";

  explicit Social(Services& services);

  void Init();
  bool IsInitialized() const { return initialized_; }
  bool IsLoggedIn() const { return loggedIn_; }
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                Callback<const SocialLoginResult&> onDone);
  /// A graph request; "me/picture?...&height=H&width=W" (GET, logged in) answers a W x H picture.
  void GraphRequest(std::string_view path, std::string_view method, Callback<const GraphResult&> onDone);
  void ShareLink(std::string_view url, Callback<const ShareResult&> onDone);

  /// Links shared successfully (tests).
  const std::vector<std::string>& shared() const { return shared_; }

  /// The avatar the picture request answers.
  static Image MakeAvatar(int width, int height, std::string_view seed);

 private:
  /// "success", "cancelled" or "error" for a setting, "error" for anything else (reported).
  std::string Mode(const char* key) const;
  void Keep();

  Services& services_;
  bool initialized_ = false;
  bool loggedIn_ = false;
  std::vector<std::string> shared_;
  int shares_ = 0;
};

}  // namespace engine
