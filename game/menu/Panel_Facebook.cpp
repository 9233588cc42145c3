/*
 * Handles the presses of the social panel and pays each reward once. OnStart binds the buttons and
 * brings covers and captions up to date. A link or share then goes through Raise, which sets a
 * stored flag and tells whether this was the first time, and on through GrantReward, Delay_Congra
 * and Show_Congra. Gift codes take another path: Check_Gif_Code compares the entry with the remote
 * settings and with the codes already redeemed, and Save_Code records and pays a match. The stored
 * flags and the stored code list are what keep a reward from being paid twice.
 */
#include "game/menu/Panel_Facebook.h"

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/sdk/RemoteSettings.h"
#include "engine/sdk/Services.h"
#include "engine/storage/Prefs.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/FBManagerEvent.h"

namespace game {

namespace {

engine::Prefs& Store() { return engine::Prefs::Global(); }

void Show(const Panel_Facebook::ObjRef& o, bool on) {
  if (o) o->SetActive(on);
}

template <class F>
void BindTo(const Panel_Facebook::ButtonRef& b, F f) {
  if (b) b->onClick.SetListener(std::move(f));
}

/// Sets an int flag to 1 when it is 0; returns whether it was 0.
bool Raise(const char* flag) {
  // A value other than 0 counts as raised. The flag is saved before true is returned, so a caller
  // that pays on true pays after the flag is in the store.
  engine::Prefs& prefs = Store();
  if (prefs.GetInt(flag) != 0) return false;
  prefs.SetInt(flag, 1);
  prefs.Save();
  return true;
}

}  // namespace

void Panel_Facebook::OnStart() {
  BindTo(btn_LikePage_Go, [this] { LikePage_Go(); });
  BindTo(btn_Instagram_Go, [this] { Instagram_Go(); });
  BindTo(btn_Twiter_Go, [this] { Twiter_Go(); });
  BindTo(btn_JoinGroup_Go, [this] { JoinGroup_Go(); });
  BindTo(btn_Share_Go, [this] { Share_Go(); });
  BindTo(btn_Accept_Gif_Code, [this] { Check_Gif_Code(); });
  BindTo(btn_Exit_Congra, [this] { Set_Congatulation(2, 0); });
  BindTo(btn_Ok, [this] { Error_GifCode(0); });
  BindTo(btn_Ok_Exit, [this] { Show_Congra(0); });
  Check_Lock();
  Check_Login_Text_Go();
}

void Panel_Facebook::Open_Url_Custom(const std::string& str_Link_Androi, const std::string&) {
  engine::Device::Global().OpenURL(str_Link_Androi);
}

// Without a login the press ends here: no link is opened and no flag is set. The result of Raise
// is dropped because these two links carry no reward; the captions are refreshed since the login
// state may just have changed.
void Panel_Facebook::LoggedInLink(const std::string& link, const char* flag) {
  FBManagerEvent* fb = FBManagerEvent::Instance.get();
  if (!fb || !fb->Check_Login()) return;
  engine::Device::Global().OpenURL(link);
  Raise(flag);
  Check_Login_Text_Go();
}

// No login is asked for. The link opens at each press, but only the press that raises the flag
// pays.
void Panel_Facebook::RewardedLink(const std::string& link, const char* flag) {
  engine::Device::Global().OpenURL(link);
  // The reward is credited with its flag: leaving for the link must not lose it.
  if (Raise(flag)) GrantReward();
}

void Panel_Facebook::LikePage_Go() { LoggedInLink(str_LikePage_Androi, "LikePage"); }
void Panel_Facebook::JoinGroup_Go() { LoggedInLink(str_JoinGroup_Androi, "JoinGroup"); }
void Panel_Facebook::Instagram_Go() { RewardedLink(str_Instagram_App, "Instagram"); }
void Panel_Facebook::Twiter_Go() { RewardedLink(str_Twiter, "Twiter"); }

void Panel_Facebook::Share_Go() {
  FBManagerEvent* fb = FBManagerEvent::Instance.get();
  if (fb && fb->Check_Login()) fb->ShareLink();
}

// Share_Go itself pays nothing; the reward hangs on this method, and a repeated share finds the
// flag raised and only refreshes the captions.
void Panel_Facebook::Share_Success() {
  if (Raise("Share")) GrantReward();
  Check_Login_Text_Go();
}

void Panel_Facebook::GrantReward() {
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) {
    menu->Set_Coin(1, coin_Share);
    menu->Set_Dola(1, gem_Share);
  }
  // Invoked by name, so the string has to match the method registered with ENGINE_METHODS in the
  // header.
  Invoke("Delay_Congra", 0.3f);
}

void Panel_Facebook::Delay_Congra() { Show_Congra(1); }

// The covers are refreshed on closing as well as on opening, so a button just rewarded is covered
// by the time its congratulation shows.
void Panel_Facebook::Show_Congra(int type) {
  Check_Lock();
  Show(obj_Panel_Congra_Facebook, type == 1);
}

// Covers are only switched on here, never off: a raised flag is not taken back in this panel.
void Panel_Facebook::Check_Lock() {
  engine::Prefs& prefs = Store();
  if (prefs.GetInt("Instagram") == 1) Show(obj_Lock_Instagram, true);
  if (prefs.GetInt("Twiter") == 1) Show(obj_Lock_Twiter, true);
  if (prefs.GetInt("Share") == 1) Show(obj_Lock_Share, true);
}

// With no FBManagerEvent the player counts as logged out and the three captions read "LOGIN".
void Panel_Facebook::Check_Login_Text_Go() {
  FBManagerEvent* fb = FBManagerEvent::Instance.get();
  const bool in = fb && fb->Check_Login_State();
  if (text_GO_LikePage) text_GO_LikePage->SetText(in ? "GO" : "LOGIN");
  if (text_GO_JoinGroup) text_GO_JoinGroup->SetText(in ? "GO" : "LOGIN");
  if (text_GO_Share) text_GO_Share->SetText(in ? "SHARE" : "LOGIN");
}

void Panel_Facebook::Check_Gif_Code() {
  if (!inputField_Gif_Code) return;
  const engine::RemoteSettings& remote = world().Get<engine::Services>().remoteSettings();
  // A copy taken before the loop, because Save_Code clears the input field while later slots still
  // have to be compared.
  const std::string entered = inputField_Gif_Code->text();
  bool found = false;
  for (int slot = 1; slot <= 3; ++slot) {
    const std::string n = std::to_string(slot);
    if (!remote.GetBool("Enable" + n)) continue;
    // Exact and case-sensitive; an empty slot code matches nothing.
    const std::string code = remote.GetString("Code" + n);
    // A code already redeemed is skipped like a wrong one and ends in the same error. If slots 1
    // and 2 both hold "AB", slot 1 pays and stores it, and slot 2 is then refused by
    // Check_Save_Code, so one entry pays once.
    if (code.empty() || entered != code || Check_Save_Code(entered)) continue;
    Save_Code(remote.GetInt("Coin" + n));
    found = true;
    if (slot == 3) break;
  }
  if (!found) Error_GifCode(1);
}

// Redeemed codes sit in the local store under "Code0" up to "Code" + (AmountCode - 1). The remote
// settings also use names like "Code1", but that is a separate source.
bool Panel_Facebook::Check_Save_Code(const std::string& strCodeCheck) {
  engine::Prefs& prefs = Store();
  const int count = prefs.GetInt("AmountCode");
  for (int i = 0; i < count; ++i)
    if (prefs.GetString(KeyOf("Code", i)) == strCodeCheck) return true;
  return false;
}

// With AmountCode at 2, the entry goes to "Code2" and the count becomes 3. The code is saved
// before the count, so a stop between the two leaves a string past the count, which is not read
// and is overwritten by the next redemption. The field is read here and must therefore be cleared
// last.
void Panel_Facebook::Save_Code(int amountCoin) {
  engine::Prefs& prefs = Store();
  const int count = prefs.GetInt("AmountCode");
  prefs.SetString(KeyOf("Code", count), inputField_Gif_Code ? inputField_Gif_Code->text() : std::string());
  prefs.Save();
  prefs.SetInt("AmountCode", count + 1);
  prefs.Save();
  if (ManagerMenu* menu = ManagerMenu::Instance.get()) menu->Set_Coin(1, amountCoin);
  Set_Congatulation(1, amountCoin);
  if (inputField_Gif_Code) inputField_Gif_Code->Clear();
}

void Panel_Facebook::Set_Congatulation(int type, int amountCoin) {
  if (type == 2) {
    Show(obj_Congratulation, false);
    return;
  }
  if (text_Congra) text_Congra->SetText(std::to_string(amountCoin));
  Show(obj_Congratulation, true);
}

void Panel_Facebook::Error_GifCode(int type) {
  Show(panel_Error_GifCode, type == 1);
  if (type == 0 && inputField_Gif_Code) inputField_Gif_Code->Clear();
}

}  // namespace game
