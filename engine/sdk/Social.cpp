/*
 * Simulates a social network whose outcomes follow from settings, network reachability and the
 * login state. Each request works out its result at the call and hands it to the queue of
 * Services, so a later change of settings or network does not alter an answer under way. Only the
 * login flag is kept on disk; Init has to run again in each session, even for a player who is
 * still logged in.
 */
#include "engine/sdk/Social.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"

namespace engine {

namespace {

// The value of `name` in the query of a graph path ("a=1&b=2"), as a whole number.
std::optional<int> QueryInt(std::string_view query, std::string_view name) {
  // Walks the pairs between '&' signs, and the first one with the name decides. For
  // "height=64&width=32" and "width", the first pass ends at 9, start becomes 10 and the second
  // pass reads "32". After the last pair start is size + 1, which ends the loop.
  size_t start = 0;
  while (start <= query.size()) {
    size_t end = query.find('&', start);
    if (end == std::string_view::npos) end = query.size();
    std::string_view pair = query.substr(start, end - start);
    size_t eq = pair.find('=');
    if (eq != std::string_view::npos && pair.substr(0, eq) == name) {
      int v = 0;
      std::string_view text = pair.substr(eq + 1);
      auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
      // The number has to fill the whole value: "128px", an empty value or one too large for int
      // gives nothing, and the caller's default applies.
      if (ec == std::errc() && p == text.data() + text.size()) return v;
      return std::nullopt;
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

Social::Social(Services& services) : services_(services) {
  auto text = services_.dataFolder().ReadFile(kStateFile);
  // An absent file and a failed read look the same here: both start logged out, with no message
  // from this constructor.
  if (!text) return;
  // The last argument turns parse exceptions off. Broken text then gives a discarded value, which
  // fails is_object() and ends in the damage message.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_object() && j.contains("loggedIn") && j["loggedIn"].is_boolean())
    loggedIn_ = j["loggedIn"].get<bool>();
  else
    Log::Error("social: " + services_.dataFolder().PathOf(kStateFile) + " is damaged; not logged in");
}

// A failed write is only logged: the login still holds for this run, but the next run reads
// whatever the file held before.
void Social::Keep() {
  std::string error;
  if (!services_.dataFolder().WriteFile(kStateFile, nlohmann::json{{"loggedIn", loggedIn_}}.dump() + "\n",
                                        &error))
    Log::Error("social: cannot keep the login: " + error);
}

std::string Social::Mode(const char* key) const {
  std::string mode = services_.settings().GetString(key);
  if (mode == "success" || mode == "cancelled" || mode == "error") return mode;
  Log::Error(std::string("settings: \"") + key +
             "\" should be \"success\", \"cancelled\" or \"error\", not \"" + mode +
             "\"; the call answers an error");
  return "error";
}

void Social::Init() {
  initialized_ = true;
  Log::Info("social: initialised");
}

void Social::LogInWithReadPermissions(std::vector<std::string> permissions,
                                      Callback<const SocialLoginResult&> onDone) {
  SocialLoginResult result;
  if (!initialized_) {
    result.error = "the social network is not initialised";
  } else if (!services_.device().IsNetworkReachable()) {
    result.error = "the network is unreachable";
  } else {
    std::string mode = Mode("social.login");
    if (mode == "cancelled")
      result.cancelled = true;
    else if (mode == "error")
      result.error = "the login failed (setting \"social.login\")";
  }
  services_.Post(services_.NextLatency(), [this, result, onDone] {
    // The flag turns at delivery, before Fire, so the handler already sees the login, and it turns
    // even if the handler's target is gone. Testing loggedIn_ spares a second write for a player
    // who is logged in already.
    if (!result.cancelled && result.error.empty() && !loggedIn_) {
      loggedIn_ = true;
      Keep();
    }
    services_.Fire(onDone, result);
  });
}

void Social::GraphRequest(std::string_view path, std::string_view method,
                          Callback<const GraphResult&> onDone) {
  GraphResult result;
  // "me/picture?width=64" splits into "me/picture" and "width=64". Without a '?' the whole path is
  // the route and the query is empty.
  std::string_view route = path.substr(0, path.find('?'));
  std::string_view query = route.size() < path.size() ? path.substr(route.size() + 1) : std::string_view();
  // The first test that fails names the error, so a missing login hides an unreachable network or
  // a wrong path.
  if (!initialized_ || !loggedIn_)
    result.error = "not logged in";
  else if (!services_.device().IsNetworkReachable())
    result.error = "the network is unreachable";
  else if (method != "GET")
    result.error = "only GET requests are answered";
  else if (route != "me/picture")
    result.error = "unknown graph path \"" + std::string(path) + "\"";
  else if (services_.settings().GetBool("social.pictureFails"))
    result.error = "the picture request failed (setting \"social.pictureFails\")";
  if (result.error.empty()) {
    // Absent or malformed sizes become 128 and the others are held to 8..512: width=5000 draws 512
    // pixels, width=-3 draws 8. This bounds the picture at 512 * 512 * 4 bytes, one mebibyte.
    int width = std::clamp(QueryInt(query, "width").value_or(128), 8, 512);
    int height = std::clamp(QueryInt(query, "height").value_or(128), 8, 512);
    result.texture = MakeAvatar(width, height, services_.device().UniqueIdentifier());
  }
  services_.Answer(onDone, std::move(result));
}

void Social::ShareLink(std::string_view url, Callback<const ShareResult&> onDone) {
  ShareResult result;
  std::string why;
  if (!initialized_) {
    result.error = "the social network is not initialised";
  } else if (!services_.device().IsNetworkReachable()) {
    result.error = "the network is unreachable";
  } else if (!Device::IsOpenableUrl(url, &why)) {
    result.error = "the link " + why;
  } else {
    std::string mode = Mode("social.share");
    if (mode == "cancelled") {
      result.cancelled = true;
    } else if (mode == "error") {
      result.error = "the share failed (setting \"social.share\")";
    } else {
      // Recorded at the call, not at delivery. The first share of a run answers
      // {"postId":"post_1"}.
      shared_.emplace_back(url);
      result.rawResult = nlohmann::json{{"postId", "post_" + std::to_string(++shares_)}}.dump();
    }
  }
  services_.Answer(onDone, std::move(result));
}

Image Social::MakeAvatar(int width, int height, std::string_view seed) {
  // std::hash promises equal results only within one run of a program, so the colour of a seed is
  // not a value to store or compare across builds.
  const size_t h = std::hash<std::string_view>{}(seed);
  // A background colour from the seed, a lighter head and shoulders over it.
  const uint8_t bg[3] = {static_cast<uint8_t>(60 + h % 140), static_cast<uint8_t>(60 + (h >> 8) % 140),
                         static_cast<uint8_t>(60 + (h >> 16) % 140)};
  // Background channels lie in 60..199, so they fit a byte and stay darker than these.
  const uint8_t fg[3] = {235, 225, 210};
  Image image;
  image.width = width;
  image.height = height;
  // The cast comes first so that the product is computed in size_t, not in int.
  image.rgba.resize(static_cast<size_t>(width) * height * 4);
  // At 100 x 100 the head is a circle of radius 20 around (50, 38). The shoulders are an ellipse
  // centred on the bottom edge, so only its upper half shows, reaching up to y = 64.
  const float cx = width * 0.5f, headY = height * 0.38f, headR = std::min(width, height) * 0.2f;
  const float bodyY = height * 1.0f, bodyRx = width * 0.38f, bodyRy = height * 0.36f;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float dh = std::hypot(px - cx, py - headY);
      float bx = (px - cx) / bodyRx, by = (py - bodyY) / bodyRy;
      bool figure = dh <= headR || bx * bx + by * by <= 1.f;
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) p[c] = figure ? fg[c] : bg[c];
      p[3] = 255;
    }
  return image;
}

}  // namespace engine
