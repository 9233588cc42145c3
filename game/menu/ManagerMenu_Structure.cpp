// What the menu manager expects of its scene: every field set, and the child layouts it reaches by
// index. The scene builder runs the check when the scene loads and refuses a scene that fails it.
#include <string>

#include "game/menu/DaillyGift.h"
#include "game/menu/ManagerCard.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/ManagerTreeSkill.h"
#include "game/menu/ManagerWheel.h"
#include "game/menu/ScrollSnapRect.h"
#include "game/menu/Tutorial.h"
#include "game/menu/Tutorial3.h"
#include "game/services/PanelVideo.h"
#include "game/services/TimeGoogle.h"

namespace game {

namespace {

// Checks a menu scene against what the menu code relies on and returns the problems as readable
// messages. CheckStructure tests the listed fields through a macro, then the numbered arrays, the
// gift days, the level-button pages and the unlock notices. A failed test adds a message and the
// walk goes on, so one run reports many problems instead of stopping at the first. Deeper tests
// run only where their starting object is set, which avoids both a null access and a second
// message for the same gap. The small helpers accept null, so lookups can be nested.
const engine::GameObject* ChildOf(const engine::GameObject* obj, int index) {
  if (!obj || index < 0 || index >= static_cast<int>(obj->children().size())) return nullptr;
  return obj->children()[index].get();
}

// False for a null object, so a ChildOf result can be passed in directly without a test in
// between.
bool HasText(const engine::GameObject* obj) { return obj && obj->GetComponent<engine::Text>(); }

}  // namespace

// An empty result means that every test passed. A new field that the menu cannot do without needs
// its own GAME_NEED entry, because nothing here finds fields by itself. The macro turns the
// field's name into the message, so a renamed field is reported under its new name.
std::vector<std::string> ManagerMenu::CheckStructure() const {
  std::vector<std::string> out;
  // clang-format off
#define GAME_NEED(field) \
  if (!(field)) out.push_back("ManagerMenu." #field " is not set");
  // Panels and overlays.
  GAME_NEED(startPanel) GAME_NEED(menuPanel) GAME_NEED(inventoryPanel) GAME_NEED(upgradePanel) GAME_NEED(shopPanel)
  GAME_NEED(missionPanel) GAME_NEED(obj_Card_Panel) GAME_NEED(faceBookPanel) GAME_NEED(videoPanel)
  GAME_NEED(obj_Wheel) GAME_NEED(obj_Option) GAME_NEED(survivalPanel) GAME_NEED(heroPanel) GAME_NEED(skillPanel)
  GAME_NEED(equipPanel) GAME_NEED(weaponPanel) GAME_NEED(obj_Shop_Item) GAME_NEED(obj_Shop_Stamina)
  GAME_NEED(obj_Shop_Weapon) GAME_NEED(obj_Shop_Coin) GAME_NEED(obj_Shop_Item_S) GAME_NEED(obj_Shop_Stamina_S)
  GAME_NEED(obj_Shop_Weapon_S) GAME_NEED(obj_Shop_Coin_S) GAME_NEED(lockSurvival) GAME_NEED(lockPVP)
  GAME_NEED(panel_confirmSurvival) GAME_NEED(panel_confirmPvP) GAME_NEED(allAnim) GAME_NEED(allAnimPvP)
  GAME_NEED(txtConfirmUnlock) GAME_NEED(panel_ThongBao_Stamina) GAME_NEED(objLoadScence) GAME_NEED(pvpPanel)
  GAME_NEED(dailygiftPanel) GAME_NEED(managerWheel) GAME_NEED(managerCard) GAME_NEED(panelVideo) GAME_NEED(managerTreeSkill)
  GAME_NEED(panel_Tutorial) GAME_NEED(panel_Tutorial3) GAME_NEED(tutorial) GAME_NEED(tutorial3)
  GAME_NEED(obj_Panel_UserNam) GAME_NEED(textNameStart) GAME_NEED(textName_Inven) GAME_NEED(textName_Upgrade)
  GAME_NEED(timeGoogle)
  // The profile popup.
  GAME_NEED(obj_Panel_Info) GAME_NEED(obj_Panel_Edit) GAME_NEED(obj_ThanhCong) GAME_NEED(text_User)
  GAME_NEED(inputField_User) GAME_NEED(btn_OK_Info) GAME_NEED(btn_OK_Edit) GAME_NEED(btn_RandomName)
  GAME_NEED(btn_RandomName_Edit) GAME_NEED(btn_Open_UserName) GAME_NEED(btn_Exit_UserName) GAME_NEED(btn_Edit)
  GAME_NEED(btn_Exit_Edit) GAME_NEED(btn_Exit_ThanhCong) GAME_NEED(trans_Btn_Avatar) GAME_NEED(obj_Panel_Avatar)
  GAME_NEED(btn_Enb_Panel_Avatar) GAME_NEED(btn_Cancel_Avatar) GAME_NEED(btn_Accept_Avatar)
  GAME_NEED(ig_Avatar_Start) GAME_NEED(ig_Avatar_PopUp)
  if (trans_Btn_Avatar && trans_Btn_Avatar->children().size() != list_Avatar.size())
    out.push_back("ManagerMenu.trans_Btn_Avatar needs one button per avatar of list_Avatar");
  // Buttons.
  GAME_NEED(btnCampain) GAME_NEED(btnShop) GAME_NEED(btnUpgrade) GAME_NEED(btnInventory) GAME_NEED(btnMission)
  GAME_NEED(btnFaceBook) GAME_NEED(btnVideo) GAME_NEED(btnCampain_Back) GAME_NEED(btnShop_Back)
  GAME_NEED(btnUpgrade_Back) GAME_NEED(btnInventory_Back) GAME_NEED(btnMission_Back) GAME_NEED(btnFacebook_Back)
  GAME_NEED(btnVideo_Back) GAME_NEED(btnHero) GAME_NEED(btnSkill) GAME_NEED(btnEquip) GAME_NEED(btnWeapon)
  GAME_NEED(btn_Shop_Item) GAME_NEED(btn_Shop_Weapon) GAME_NEED(btn_Shop_Coin) GAME_NEED(btn_Shop_Stamina)
  GAME_NEED(btn_Plus_Coin_Start) GAME_NEED(btn_Plus_Coin_Upgrade) GAME_NEED(btn_Plus_Coin_Inven)
  GAME_NEED(btn_Plus_Coin_Box) GAME_NEED(btn_Plus_Coin_Shop) GAME_NEED(btn_Plus_Stamina_Start)
  GAME_NEED(btn_Plus_Stamina_Upgrade) GAME_NEED(btn_Plus_Stamina_Inven) GAME_NEED(btn_Plus_Stamina_Box)
  GAME_NEED(btn_Plus_Stamina_Shop) GAME_NEED(btn_Video_Stamina) GAME_NEED(btn_Exit_Stamina) GAME_NEED(btn_Wheel)
  GAME_NEED(btn_Wheel_Close) GAME_NEED(btn_Card) GAME_NEED(btn_Card_Exit) GAME_NEED(btn_Option)
  GAME_NEED(btn_Option_Exit)
  // Currency and level display.
  GAME_NEED(textLevelHero) GAME_NEED(textLevel_Upgrade) GAME_NEED(textLevel_Inventory) GAME_NEED(slideImage)
  GAME_NEED(slideImage_Upgrade) GAME_NEED(slideImage_Inventory) GAME_NEED(timeX2_Coin) GAME_NEED(timeX2_Exp)
  GAME_NEED(obj_X2_Coin) GAME_NEED(obj_X2_Exp)
  // Campaign map.
  GAME_NEED(transLevel) GAME_NEED(trans_Btn_Level_Map2) GAME_NEED(trans_Btn_Level_Map3)
  GAME_NEED(trans_Btn_Level_Map4) GAME_NEED(objEasy_C) GAME_NEED(objNormal_C) GAME_NEED(objHard_C)
  GAME_NEED(textlevel_Easy_C) GAME_NEED(textlevel_Normal_C) GAME_NEED(textlevel_Hard_C) GAME_NEED(obj_E)
  GAME_NEED(obj_N) GAME_NEED(obj_H) GAME_NEED(textLevelName) GAME_NEED(coin_Text_Menu) GAME_NEED(gemText_Menu)
  GAME_NEED(exp_Text_Menu) GAME_NEED(textS1) GAME_NEED(textS2) GAME_NEED(textS3) GAME_NEED(objS1)
  GAME_NEED(objS2) GAME_NEED(objS3) GAME_NEED(infoPanel) GAME_NEED(scrollSnapRect)
  // Statistics total and power.
  GAME_NEED(hp_text) GAME_NEED(hp_text_Inven) GAME_NEED(hp_text_Upgrade) GAME_NEED(atk_text)
  GAME_NEED(atk_text_Inven) GAME_NEED(atk_text_Upgrade) GAME_NEED(def_text) GAME_NEED(def_text_Inven)
  GAME_NEED(def_text_Upgrade) GAME_NEED(speed_text) GAME_NEED(speed_text_Inven) GAME_NEED(speed_text_Upgrade)
  GAME_NEED(crit_text) GAME_NEED(crit_text_Inven) GAME_NEED(crit_text_Upgrade) GAME_NEED(atks_text)
  GAME_NEED(atks_text_Inven) GAME_NEED(atks_text_Upgrade) GAME_NEED(p_text) GAME_NEED(trasParrent)
#undef GAME_NEED
      // clang-format on
      for (int i = 0; i < 6; ++i) {
    // The three text arrays are reported with their index from 0, so the first coin text appears
    // as coinTexts[0].
    if (!coinTexts[i]) out.push_back("ManagerMenu.coinTexts[" + std::to_string(i) + "] is not set");
    if (!dolaTexts[i]) out.push_back("ManagerMenu.dolaTexts[" + std::to_string(i) + "] is not set");
    if (!staminaTexts[i]) out.push_back("ManagerMenu.staminaTexts[" + std::to_string(i) + "] is not set");
    // Maps are reported by number from 1 instead: maps[0] appears as map1 and maps[5] as map6.
    if (!maps[i]) out.push_back("ManagerMenu.map" + std::to_string(i + 1) + " is not set");
  }
  // The field itself was tested above; this looks one step further, at the list inside it, and
  // only when the field is set.
  if (scrollSnapRect && !scrollSnapRect->scrollRect) out.push_back("scrollSnapRect has no paged list");
  // ShowDailyGift indexes both arrays with day - 1 for days 1 to 7 and relies on these seven
  // entries. A day that lacks both objects still gives a single message.
  if (dailygiftPanel)
    for (int d = 0; d < 7; ++d)
      if (!dailygiftPanel->imgReceive[d] || !dailygiftPanel->maskClaim[d])
        out.push_back("dailygiftPanel day " + std::to_string(d + 1) + " lacks imgReceive or maskClaim");

  // The level buttons: fifteen per page, each a star holder (three looks), a state holder (locked,
  // open, number label) and a frame (number label, selection highlight).
  const std::array<std::pair<const char*, const ObjRef*>, 4> pages = {
      {{"transLevel", &transLevel},
       {"trans_Btn_Level_Map2", &trans_Btn_Level_Map2},
       {"trans_Btn_Level_Map3", &trans_Btn_Level_Map3},
       {"trans_Btn_Level_Map4", &trans_Btn_Level_Map4}}};
  // The name is carried along only for the messages. The reference is held by pointer, so the
  // table looks at the menu's own fields.
  for (const auto& [name, ref] : pages) {
    const engine::GameObject* page = ref->get();
    // An unset page has already been reported by its GAME_NEED entry, so it is skipped without a
    // second message.
    if (!page) continue;
    // A wrong count does not end the check of the page: the loop below runs over the children that
    // exist, so a page with 14 buttons gets this message and still has all 14 examined.
    if (page->children().size() != 15)
      out.push_back(std::string(name) + " holds " + std::to_string(page->children().size()) +
                    " level buttons, not 15");
    for (size_t k = 0; k < page->children().size(); ++k) {
      const engine::GameObject* button = page->children()[k].get();
      // Gives the position from 0 along with the object's name, as in "transLevel child 4 (name)",
      // so the button can be found in the scene.
      std::string where = std::string(name) + " child " + std::to_string(k) + " (" + button->name + ")";
      // A button with fewer than three children gives null for the absent ones. Each of the tests
      // below treats null as a failure, so an empty button yields three messages.
      const engine::GameObject* stars = ChildOf(button, 0);
      const engine::GameObject* state = ChildOf(button, 1);
      const engine::GameObject* frame = ChildOf(button, 2);
      if (!stars || stars->children().size() < 3)
        out.push_back(where + ": child 0 needs the three star looks");
      // The size test comes first, but ChildOf would also return null for a missing child 2.
      // InitData writes the level number into this label and silently skips a holder without it,
      // so the gap would otherwise show only as a missing number.
      if (!state || state->children().size() < 3 || !HasText(ChildOf(state, 2)))
        out.push_back(where + ": child 1 needs the locked look, the open look and a number label (child 2)");
      // The label comes first in the frame, whereas in the state holder it comes last; the two
      // indices must not be mixed up.
      if (!frame || frame->children().size() < 2 || !HasText(ChildOf(frame, 0)))
        out.push_back(where +
                      ": child 2 needs a number label (child 0) and the selection highlight (child 1)");
    }
  }
  // The notices: the first two children are hidden on confirmation; the PvP text is child 0 of child 0.
  if (panel_confirmSurvival && panel_confirmSurvival->children().size() < 2)
    out.push_back("panel_confirmSurvival needs two children to hide");
  // Follows the same path as PvpNoticeText. The inner lookup may return null, which the outer one
  // passes on, so a notice without children ends in this message. When the menu runs, a broken
  // path would leave the notice showing its old text.
  if (panel_confirmPvP && !HasText(ChildOf(ChildOf(panel_confirmPvP.get(), 0), 0)))
    out.push_back("panel_confirmPvP needs its text on child 0 of child 0");
  return out;
}

}  // namespace game
