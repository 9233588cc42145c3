#pragma once
// The social network facade of a scene: it initialises the social SDK, logs the player in with the
// read permission "public_profile", makes the profile picture the menu's avatar (kept in the data
// folder as "Screen.png"), shares the game's store page and opens that page for rating. The SDK
// answers later, on the main loop, and only while this component lives.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
struct GraphResult;
struct ShareResult;
struct SocialLoginResult;
class Social;
}  // namespace engine

namespace game {

class FBManagerEvent : public engine::Behaviour {
 public:
  static inline engine::Ref<FBManagerEvent> Instance;
  /// The profile picture request.
  static constexpr const char* kPicturePath = "me/picture?type=square&height=128&width=128";

  std::vector<std::string> perms{"public_profile"};

  void OnCreate() override;

  /// Shares when logged in, else logs in.
  void Login();
  /// True when logged in; otherwise starts the login and returns false.
  bool Check_Login();
  bool Check_Login_State();
  /// Shares the store page's link.
  void ShareLink();
  /// Opens the store page.
  void Rate();

  void LoginCallback(const engine::SocialLoginResult& result);
  void GetPicture(const engine::GraphResult& result);
  void ShareCallback(const engine::ShareResult& result);

  ENGINE_METHODS(FBManagerEvent, engine::Behaviour, ENGINE_METHOD(Login), ENGINE_METHOD(ShareLink),
                 ENGINE_METHOD(Rate))

 private:
  engine::Social& social();
  std::string StorePage();
};

}  // namespace game
