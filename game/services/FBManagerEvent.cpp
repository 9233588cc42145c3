/*
 * Connects the social SDK's answers to the menu and the stored preferences. A successful login
 * leads from LoginCallback to a picture request, and GetPicture then shows and keeps the picture;
 * a successful share is counted and passed to the social panel. "Index_Avatar_FaceBook" links the
 * two login steps: 0 while a picture is awaited, 1 once one has been taken.
 */
#include "game/services/FBManagerEvent.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "engine/sdk/Social.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Png.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Sprite.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/Panel_Facebook.h"

namespace game {

namespace {
engine::Prefs& Store() { return engine::Prefs::Global(); }

Panel_Facebook* SocialPanel() {
  ManagerMenu* menu = ManagerMenu::Instance.get();
  return menu ? menu->panel_Facebook.get() : nullptr;
}
}  // namespace

engine::Social& FBManagerEvent::social() { return world().Get<engine::Services>().social(); }

std::string FBManagerEvent::StorePage() {
  return world().Get<engine::Services>().settings().GetString("links.storePage");
}

void FBManagerEvent::OnCreate() {
  // The newest component takes over Instance, since this object is not kept across scene loads.
  Instance = this;
  social().Init();
}

bool FBManagerEvent::Check_Login_State() { return social().IsLoggedIn(); }

void FBManagerEvent::Login() {
  if (Check_Login_State()) {
    ShareLink();
    return;
  }
  social().LogInWithReadPermissions(perms, {this, [this](const engine::SocialLoginResult& r) { LoginCallback(r); }});
}

// False means only that no login exists yet. The outcome arrives later in LoginCallback, so the
// caller has to ask again.
bool FBManagerEvent::Check_Login() {
  if (Check_Login_State()) return true;
  social().LogInWithReadPermissions(perms, {this, [this](const engine::SocialLoginResult& r) { LoginCallback(r); }});
  return false;
}

void FBManagerEvent::LoginCallback(const engine::SocialLoginResult& result) {
  if (result.cancelled) {
    engine::Log::Info("User Cancelled");
    return;
  }
  if (!result.error.empty()) return;
  engine::Log::Info("Login succesfuly");
  social().GraphRequest(kPicturePath, "GET", {this, [this](const engine::GraphResult& r) { GetPicture(r); }});
  // Setting this after the request is in time, because the answer comes later on the main loop. A
  // 1 left by an earlier login would make GetPicture drop the new picture.
  Store().SetInt("Index_Avatar_FaceBook", 0);
  Store().Save();
  if (Panel_Facebook* panel = SocialPanel()) panel->Check_Login_Text_Go();
}

void FBManagerEvent::GetPicture(const engine::GraphResult& result) {
  engine::Prefs& prefs = Store();
  if (!result.error.empty() || !result.texture || prefs.GetInt("Index_Avatar_FaceBook") != 0) return;
  // Copied into shared ownership because the sprite is used after this answer has been handled.
  auto texture = std::make_shared<engine::Image>(*result.texture);
  engine::SpritePtr sprite = engine::Sprite::Create("SocialAvatar", texture, 0, 0, 69, 69, {0, 0});
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Set_Avatar_Images(sprite);
  // Every picture that arrives is kept, so the next start shows the account logged in last.
  std::string error;
  // A failed write costs only the kept file: the picture has already been handed to the menu, and
  // the index below becomes 1 either way.
  if (engine::WritePng(engine::DataFolder::Global().PathOf(ManagerMenu::kSocialPicture), *texture, &error)) {
    prefs.SetInt("Check_Save_Avater", 1);
    prefs.Save();
  } else {
    engine::Log::Warning("social: the profile picture could not be kept: " + error);
  }
  prefs.SetInt("Index_Avatar_FaceBook", 1);
  prefs.Save();
}

void FBManagerEvent::ShareLink() {
  social().ShareLink(StorePage(), {this, [this](const engine::ShareResult& r) { ShareCallback(r); }});
}

void FBManagerEvent::ShareCallback(const engine::ShareResult& result) {
  if (result.cancelled) {
    engine::Log::Info("User cancelled inviting");
    return;
  }
  if (!result.error.empty()) {
    engine::Log::Info("Inviting error");
    return;
  }
  // A share that reports neither cancel nor error but has an empty result is not counted.
  if (result.rawResult.empty()) return;
  engine::Log::Info("Inviting succesfuly");
  engine::Prefs& prefs = Store();
  // Stored before the panel is told, so a count it reads from the preferences includes this share.
  prefs.SetInt("M_SL13", prefs.GetInt("M_SL13") + 1);
  prefs.Save();
  if (Panel_Facebook* panel = SocialPanel()) panel->Share_Success();
}

void FBManagerEvent::Rate() { engine::Device::Global().OpenURL(StorePage()); }

}  // namespace game
