// The profile: the player's name (generated, drawn or typed; one free rename after the first win,
// then a price in gems) and the avatar (a built-in one, or the social profile picture).
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Png.h"
#include "engine/ui/Utf8.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

void Show(const ObjRef& obj, bool on) {
  if (obj) obj->SetActive(on);
}

// The listener keeps a plain pointer to the menu, so the button must not fire after the manager is
// gone.
void BindCall(const ButtonRef& button, ManagerMenu* menu, void (ManagerMenu::*op)()) {
  if (button) button->onClick.SetListener([menu, op] { (menu->*op)(); });
}

// The argument is copied into the listener, so buttons bound in a loop each keep their own index.
void BindCall(const ButtonRef& button, ManagerMenu* menu, void (ManagerMenu::*op)(int), int arg) {
  if (button) button->onClick.SetListener([menu, op, arg] { (menu->*op)(arg); });
}

/// Gives a confirm button the free look ("OK") or the priced look ("50").
void ConfirmLook(const ButtonRef& button, bool free, const std::string& freeSprite,
                 const std::string& gemSprite) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<engine::UIImage>())
    image->SetSprite(free ? freeSprite : gemSprite);
  // Only the first child that carries a Text is relabelled; later ones keep theirs.
  for (auto& child : button->gameObject().children())
    if (auto* label = child->GetComponent<engine::Text>()) {
      label->SetText(free ? "OK" : std::to_string(ManagerMenu::kRenamePrice));
      break;
    }
}

void Profile(const std::string& what) {
  Track(&TrackingManager::EVENT_SETTING_PROFILE_POPUPS_INMAIN, what, std::string());
}

// Covers ASCII white space only. The argument is an unsigned char so that the bytes of multi-byte
// characters compare as plain positive values.
bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// Trims both ends and returns the name, or an empty string when it is too short or too long.
// Callers take empty as refused, so a name of blanks alone can't get through.
std::string ManagerMenu::ValidName(std::string_view text) {
  while (!text.empty() && IsSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && IsSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // The length is measured on the trimmed text and through Utf8, not in bytes, so accented letters
  // do not use up the limit faster.
  const size_t length = engine::Utf8::Length(text);
  if (length < static_cast<size_t>(kNameMin) || length > static_cast<size_t>(kNameMax)) return {};
  return std::string(text);
}

// Shows the name on the three screens. The first time, it generates one from "Player0" to
// "Player999" and saves it, so later calls find the same name; two players can draw the same one.
void ManagerMenu::Set_Text_Name_Start() {
  engine::Prefs& prefs = PlayerPrefs();
  if (prefs.GetString("Name").empty()) {
    prefs.SetString("Name", "Player" + std::to_string(engine::Random::Current().RangeInclusive(0, 999)));
    prefs.Save();
  }
  const std::string name = prefs.GetString("Name");
  for (const TextRef* t : {&textNameStart, &textName_Inven, &textName_Upgrade})
    if (*t) (*t)->SetText(name);
}

// The popup's three views have their own close and draw buttons, but these share handlers, so
// closing and drawing behave the same in each view.
void ManagerMenu::Set_Btn_User() {
  BindCall(btn_Open_UserName, this, &ManagerMenu::Open_UserName);
  BindCall(btn_Exit_UserName, this, &ManagerMenu::Exit_UserName);
  BindCall(btn_Exit_Edit, this, &ManagerMenu::Exit_UserName);
  BindCall(btn_Exit_ThanhCong, this, &ManagerMenu::Exit_UserName);
  BindCall(btn_Edit, this, &ManagerMenu::Open_Edit);
  BindCall(btn_RandomName, this, &ManagerMenu::Set_Random_Name);
  BindCall(btn_RandomName_Edit, this, &ManagerMenu::Set_Random_Name);
  BindCall(btn_OK_Info, this, &ManagerMenu::Ok_Name_Info);
  BindCall(btn_OK_Edit, this, &ManagerMenu::Ok_Edit);
  // Caps typing at the upper limit only; the lower limit and the trimming are checked by ValidName
  // on confirm.
  if (inputField_User) inputField_User->SetCharacterLimit(kNameMax);
}

// Opens the popup on its info view. A NAMEHERO value of 2 means the free rename is still
// available, which gives the confirm button its free look.
void ManagerMenu::ShowProfileView() {
  engine::Prefs& prefs = PlayerPrefs();
  ConfirmLook(btn_OK_Info, prefs.GetInt(NAMEHERO) == 2, spFreeName, spBtnDiamond);
  Show(obj_Panel_Info, true);
  Show(obj_Panel_Edit, false);
  Show(obj_ThanhCong, false);
  // Starts again from the saved name, so a name drawn earlier but not confirmed is dropped on
  // reopening.
  str_User = prefs.GetString("Name");
  if (text_User) text_User->SetText(str_User);
  if (inputField_User) inputField_User->SetText(str_User);
  Show(obj_Panel_UserNam, true);
}

void ManagerMenu::Open_UserName() {
  ShowProfileView();
  Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("click_profile_user"));
  Profile("show_popup");
}

// Swaps views inside the open popup. The input field keeps its text: the saved name, or the last
// one drawn.
void ManagerMenu::Open_Edit() {
  engine::Prefs& prefs = PlayerPrefs();
  ConfirmLook(btn_OK_Edit, prefs.GetInt(NAMEHERO) == 2 && prefs.GetInt("Tutorial3") != 5, spFreeName,
              spBtnDiamond);
  Show(obj_Panel_Info, false);
  Show(obj_Panel_Edit, true);
  Profile("click_edit_name");
}

void ManagerMenu::Exit_UserName() { Show(obj_Panel_UserNam, false); }

// Puts a drawn name into str_User and both name widgets without saving it; only a confirm button
// makes it the player's name.
void ManagerMenu::Set_Random_Name() {
  engine::Random& random = engine::Random::Current();
  const auto& first = dName.FirstName;
  const auto& last = dName.LastName;
  // An empty list would make the upper bound of the draw -1.
  if (first.empty() || last.empty()) return;
  // Indices 0 to 299 as the word lists promise; a shorter list draws over what it has.
  const int a = random.RangeInclusive(0, std::min<int>(299, static_cast<int>(first.size()) - 1));
  // A list of 300 or more words draws from 0 to 299, one of 120 words from 0 to 119.
  const int b = random.RangeInclusive(0, std::min<int>(299, static_cast<int>(last.size()) - 1));
  str_User = first[a] + " " + last[b];
  if (text_User) text_User->SetText(str_User);
  if (inputField_User) inputField_User->SetText(str_User);
  Profile("click_random_name");
}

// The shared last step of both confirm buttons. It returns false with nothing changed when a paid
// rename is refused. The name must already have passed ValidName.
bool ManagerMenu::RenameTo(const std::string& name, bool freeRename) {
  engine::Prefs& prefs = PlayerPrefs();
  if (!freeRename) {
    // A paid rename that changes nothing would take the gems for nothing.
    if (prefs.GetInt("DoLa") < kRenamePrice || name == prefs.GetString("Name")) return false;
  }
  prefs.SetString("Name", name);
  prefs.Save();
  if (freeRename) {
    // Moving NAMEHERO from 2 to 3 uses up the free rename, so the next one is charged.
    prefs.SetInt(NAMEHERO, 3);
    prefs.Save();
  } else {
    // The balance was checked above, so the price can be taken here without going below zero.
    Set_Dola(2, kRenamePrice);
  }
  Set_Text_Name_Start();
  Show_ThanhCong();
  return true;
}

// Confirms from the info view, which has no typing: the name is str_User, either the saved one or
// the last draw.
void ManagerMenu::Ok_Name_Info() {
  engine::Prefs& prefs = PlayerPrefs();
  if (str_User.empty() || prefs.GetString("Name").empty() || !text_User || text_User->text().empty()) return;
  const std::string name = ValidName(str_User);
  if (name.empty()) return;
  RenameTo(name, prefs.GetInt(NAMEHERO) == 2);
}

// Confirms from the edit view and takes the text from the input field, not str_User. An unchanged
// name is refused before RenameTo, so it can't use up the free rename.
void ManagerMenu::Ok_Edit() {
  engine::Prefs& prefs = PlayerPrefs();
  if (!inputField_User) return;
  const std::string name = ValidName(inputField_User->text());
  if (name.empty() || name == prefs.GetString("Name")) return;
  RenameTo(name, prefs.GetInt(NAMEHERO) == 2);
}

void ManagerMenu::Show_ThanhCong() {
  Show(obj_Panel_Info, false);
  Show(obj_Panel_Edit, false);
  Show(obj_ThanhCong, true);
}

// Forces an index outside the list to its nearest end: with 12 pictures, 40 gives entry 11 and -1
// gives entry 0. An empty list gives null.
engine::SpritePtr ManagerMenu::AvatarSprite(int index) const {
  if (list_Avatar.empty()) return nullptr;
  index = std::clamp(index, 0, static_cast<int>(list_Avatar.size()) - 1);
  return engine::Sprite::Named(list_Avatar[index]);
}

void ManagerMenu::Set_Avatar_Images(const engine::SpritePtr& sprite) {
  for (const ImageRef* image : {&ig_Avatar_Start, &ig_Avatar_PopUp})
    if (*image) (*image)->SetSprite(sprite);
}

// Sets up the avatar chooser and shows the saved picture. The button list is rebuilt from the
// scene's children, so a button's position among them is its avatar index.
void ManagerMenu::Set_Btn_Chaner_Avatar() {
  engine::Prefs& prefs = PlayerPrefs();
  // Cleared first so that another call does not list the same buttons twice.
  list_Btn_Changer.clear();
  if (trans_Btn_Avatar)
    for (auto& child : trans_Btn_Avatar->children()) list_Btn_Changer.push_back(child.get());
  BindCall(btn_Cancel_Avatar, this, &ManagerMenu::Set_Panel_Avatar, 0);
  BindCall(btn_Enb_Panel_Avatar, this, &ManagerMenu::Set_Panel_Avatar, 1);
  BindCall(btn_Accept_Avatar, this, &ManagerMenu::Accept_Avatar);
  for (size_t k = 0; k < list_Btn_Changer.size(); ++k) {
    engine::GameObject* button = list_Btn_Changer[k].get();
    if (!button) continue;
    if (auto* b = button->GetComponent<engine::Button>())
      BindCall(b, this, &ManagerMenu::Set_Choose_Btn_Avatar, static_cast<int>(k));
    // A button beyond the end of the picture list gets no sprite instead of reading past the end.
    if (auto* image = button->GetComponent<engine::UIImage>())
      image->SetSprite(k < list_Avatar.size() ? engine::Sprite::Named(list_Avatar[k]) : nullptr);
  }
  index_Currrent_Avatar = prefs.GetInt("Index_Avatar");
  engine::SpritePtr shown;
  // 1 selects the social picture; Accept_Avatar stores 2 to go back to a built-in one.
  if (prefs.GetInt("Index_Avatar_FaceBook") == 1) {
    // The saved social picture, its lower-left 69 x 69 pixels; a missing or damaged file falls back
    // to the built-in avatar.
    auto texture = std::make_shared<engine::Image>();
    std::string error;
    if (engine::ReadPng(engine::DataFolder::Global().PathOf(kSocialPicture), texture.get(), &error))
      shown = engine::Sprite::Create("SocialAvatar", texture, 0, 0, 69, 69, {0, 0});
    else
      engine::Log::Warning("profile: the social picture cannot be shown (" + error + "); the chosen avatar is");
  }
  // The sprite stays null unless the social picture was wanted and read, so both other cases end
  // at the built-in avatar.
  Set_Avatar_Images(shown ? shown : AvatarSprite(prefs.GetInt("Index_Avatar")));
  Set_Choose_Btn_Avatar(index_Currrent_Avatar);
}

// Marks one button and remembers its index. The first two children of a button are its selection
// marks, switched together. Nothing is saved until Accept_Avatar, so cancelling leaves the stored
// avatar alone.
void ManagerMenu::Set_Choose_Btn_Avatar(int index) {
  for (size_t k = 0; k < list_Btn_Changer.size(); ++k) {
    engine::GameObject* button = list_Btn_Changer[k].get();
    if (!button) continue;
    auto& marks = button->children();
    for (size_t m = 0; m < 2 && m < marks.size(); ++m) marks[m]->SetActive(static_cast<int>(k) == index);
  }
  index_Currrent_Avatar = index;
}

// 1 opens the chooser and any other value closes it; only opening is tracked.
void ManagerMenu::Set_Panel_Avatar(int enb) {
  Show(obj_Panel_Avatar, enb == 1);
  if (enb == 1) Profile("click_change_icon");
}

void ManagerMenu::Accept_Avatar() {
  engine::Prefs& prefs = PlayerPrefs();
  // There may be more buttons than pictures, so the chosen index is brought into the list before
  // it is stored.
  if (!list_Avatar.empty())
    index_Currrent_Avatar = std::clamp(index_Currrent_Avatar, 0, static_cast<int>(list_Avatar.size()) - 1);
  prefs.SetInt("Index_Avatar", index_Currrent_Avatar);
  prefs.Save();
  Show(obj_Panel_Avatar, false);
  Set_Avatar_Images(AvatarSprite(index_Currrent_Avatar));
  // Without this a player who had the social picture would see it again at the next setup, in
  // place of the avatar just accepted.
  prefs.SetInt("Index_Avatar_FaceBook", 2);
  prefs.Save();
}

}  // namespace game
