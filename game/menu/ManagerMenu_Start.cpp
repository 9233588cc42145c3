// The menu start, the panels, the mode-unlock notices and the three launches.
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Localization.h"
#include "game/menu/DaillyGift.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerCard.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/LoadRankPvP.h"
#include "game/menu/ManagerWheel.h"
#include "game/menu/SavedKeys.h"
#include "game/menu/Tutorial.h"
#include "game/menu/Tutorial3.h"
#include "game/services/AdmobScript.h"
#include "game/services/LeaderboardAndroid.h"

namespace game {

namespace {

// Brings the main menu to its opening state and answers its buttons. OnStart ends in InitData,
// which binds the buttons, fills the displays from the saved preferences and may reopen the panel
// a battle asked for. After that, control comes in through the button handlers, which switch scene
// objects on and off, and through OnUpdate, which polls the saved hero level and raises the unlock
// notices. The saved lock keys tie these together: the unlock handlers write them, while OnUpdate
// and the mode buttons read them. A launch sets typeMode and shows objLoadScence, whose active
// state then blocks a second launch.
void Show(const ObjRef& obj, bool on) {
  if (obj) obj->SetActive(on);
}

bool Showing(const ObjRef& obj) { return obj && obj->activeSelf(); }

bool Vietnamese() { return engine::Localization::IsVietnamese(); }

std::string SurvivalUnlockedText() {
  return Vietnamese() ? "Chế độ <color=blue> Survival </color> đã được mở khóa"
                      : "<color=orange> Survival </color> mode has been unlocked";
}
std::string PvpUnlockedText() {
  return Vietnamese() ? "Chế độ <color=blue> PvP </color> đã được mở khóa"
                      : "<color=orange> PvP </color> mode has been unlocked";
}
// Level 5 in the text is a saved LevelHero of 4, the value OnUpdate and BtnUnlockSurvival compare
// with; change them together.
std::string SurvivalLockedText() {
  return Vietnamese() ? "Bạn cần đạt level 5 để mở khóa chế độ này"
                      : "You need to reach level 5 to unlock this mode";
}
// Level 10 here is a saved LevelHero of 9, as in OnUpdate and BtnUnlockPvP.
std::string PvpLockedText() {
  return Vietnamese() ? "Bạn cần đạt level 10 để mở khóa chế độ này"
                      : "You need to reach level 10 to unlock this mode";
}

/// The text of the PvP notice: on its first child's first child.
engine::Text* PvpNoticeText(const ObjRef& notice) {
  // Both depths are tested before indexing. A null result makes the callers skip the text but
  // still show the notice.
  if (!notice || notice->children().empty()) return nullptr;
  const engine::GameObject* first = notice->children()[0].get();
  if (first->children().empty()) return nullptr;
  return first->children()[0]->GetComponent<engine::Text>();
}

/// Hides the first two children of a notice panel.
void HideFirstTwo(const ObjRef& notice) {
  if (!notice) return;
  for (size_t i = 0; i < 2 && i < notice->children().size(); ++i) notice->children()[i]->SetActive(false);
}

/// Draws a mode button's highlight over its neighbours (sorting order 5).
void DrawInFront(const ObjRef& highlight) {
  if (!highlight) return;
  // An existing canvas is reused, because OnUpdate calls this on each pass while the notice is
  // pending and must not add another one each time.
  engine::Canvas* canvas = highlight->GetComponent<engine::Canvas>();
  if (!canvas) canvas = highlight->AddComponent<engine::Canvas>();
  canvas->sortingOrder = 5;
}

// Fixes arg at binding time, so one handler can serve several buttons. The listener keeps a raw
// pointer to the menu, so the menu must still exist whenever the button fires. An unset button is
// skipped.
void Bind(const ButtonRef& button, ManagerMenu* menu, void (ManagerMenu::*op)(int), int arg) {
  if (button) button->onClick.SetListener([menu, op, arg] { (menu->*op)(arg); });
}

// The overload for handlers without an argument, with the same lifetime rule for the menu.
void Bind(const ButtonRef& button, ManagerMenu* menu, void (ManagerMenu::*op)()) {
  if (button) button->onClick.SetListener([menu, op] { (menu->*op)(); });
}

}  // namespace

void ManagerMenu::OnStart() {
  Sound(&MusicManager::Bg_Map1, 0);
  Sound(&MusicManager::Bg_Menu, 1);
  InitData();
}

// The order matters near the end: the tutorial panels must be decided before ShowDailyGift, which
// stays shut while one of them is active.
void ManagerMenu::InitData() {
  engine::Prefs& prefs = PlayerPrefs();
  // 1-2: level numbering, panel and tab buttons.
  SetDataLevel();
  WireButtons();
  // 3: profile.
  SetProfile();
  // 4: the campaign map of the stored difficulty.
  int mode = prefs.GetInt("Mode");
  CheckAllLevel(mode);
  CheckLockLevel(mode);
  // The details start from level 1 in whichever difficulty is stored, and the name label is set to
  // the same level.
  Get_Info_Data(1, mode);
  if (textLevelName) textLevelName->SetText("Level 1");
  Btn_Mode(mode);
  // 5: the panel the battle asked for on its way back.
  int saveDir = prefs.GetInt("SaveDir");
  // Menu(0) and Upgrade(0) are the button handlers themselves, so returning from a battle also
  // plays the click and records the panel event. Any other value leaves the panels as they are.
  if (saveDir == 1)
    Menu(0);
  else if (saveDir == 2)
    Upgrade(0);
  // 6: hero level, currencies, boosts.
  Set_Exp_Data();
  Set_Coin(0, 0);
  Set_Stamina(0, 0);
  Set_Dola(0, 0);
  Check_X2_Coin_Exp();
  // 7: skill-tree shares.
  SetSkillShares();
  // 8: the saved sound switches and the statistics total.
  Sound(&MusicManager::Set_Sound_Audio, prefs.GetInt("Sfx") == 1);
  // Only a stored 1 passes true; any other value passes false.
  Sound(&MusicManager::Set_Music_Audio, prefs.GetInt("Mfx") == 1);
  Caculator_Info();
  // 9.
  Invoke("Set_Event_Menu", 1.f);
  // 10: the state holder's label of level n shows n.
  for (int n = 1; n <= static_cast<int>(Obj_Level.size()); ++n) {
    engine::GameObject* holder = Obj_Level[n - 1].get();
    // Child 2 is the label, so the holder needs at least three children; a shorter one is skipped.
    if (holder && holder->children().size() > 2)
      if (auto* t = holder->children()[2]->GetComponent<engine::Text>()) t->SetText(std::to_string(n));
  }
  // 11: tutorials.
  if (!dControlData.ignoreTutorial) {
    if (prefs.GetInt("Tutorial1") == 0) {
      Show(panel_Tutorial, true);
      if (tutorial) tutorial->SetEnabled(true);
    }
    // This comes after the SaveDir step and wins over it: with SaveDir 1 and Tutorial3 at 5, the
    // campaign panel opens first and Upgrade(0) then replaces it.
    if (prefs.GetInt("Tutorial3") == 5) {
      Upgrade(0);
      Show(panel_Tutorial3, true);
      if (tutorial3) tutorial3->SetEnabled(true);
    }
  }
  // 12: the boosts of one battle end with it.
  itemDef = itemHp = itemAtk = 0;
  // 13: the free rename after the first win.
  if (prefs.GetInt(NAMEHERO) == 1 && prefs.GetInt("Tutorial3") != 5) {
    // Moving the key from 1 to 2 makes this a one-time offer. While Tutorial3 is 5 the key stays
    // 1, so the offer waits for a later start.
    prefs.SetInt(NAMEHERO, 2);
    Show(obj_Panel_UserNam, true);
  }
  // 14.
  ShowDailyGift();
}

// The arguments follow two conventions. For the main panels, FaceBook and Video, 0 opens and 1
// goes back; for the wheel, card and option overlays, 1 opens and 0 closes. Btn_Shop takes a tab
// number instead.
void ManagerMenu::WireButtons() {
  Bind(btnCampain, this, &ManagerMenu::Menu, 0);
  Bind(btnShop, this, &ManagerMenu::Shop, 0);
  Bind(btnUpgrade, this, &ManagerMenu::Upgrade, 0);
  Bind(btnInventory, this, &ManagerMenu::Inventory, 0);
  Bind(btnMission, this, &ManagerMenu::Mission, 0);
  Bind(btnFaceBook, this, &ManagerMenu::FaceBook, 0);
  Bind(btnVideo, this, &ManagerMenu::Video, 0);
  Bind(btnCampain_Back, this, &ManagerMenu::Menu, 1);
  Bind(btnShop_Back, this, &ManagerMenu::Shop, 1);
  Bind(btnUpgrade_Back, this, &ManagerMenu::Upgrade, 1);
  Bind(btnInventory_Back, this, &ManagerMenu::Inventory, 1);
  Bind(btnMission_Back, this, &ManagerMenu::Mission, 1);
  Bind(btnFacebook_Back, this, &ManagerMenu::FaceBook, 1);
  Bind(btnVideo_Back, this, &ManagerMenu::Video, 1);
  Bind(btnHero, this, &ManagerMenu::HeroUpgrade);
  Bind(btnSkill, this, &ManagerMenu::SkillUpgrade);
  Bind(btnEquip, this, &ManagerMenu::EquipUpgrade);
  Bind(btnWeapon, this, &ManagerMenu::WeaponUpgrade);
  Bind(btn_Shop_Item, this, &ManagerMenu::Btn_Shop, 1);
  Bind(btn_Shop_Weapon, this, &ManagerMenu::Btn_Shop, 4);
  // The plus buttons beside the coin displays lead to the same tab as the shop's own coin button,
  // type 5.
  for (const ButtonRef* b : {&btn_Shop_Coin, &btn_Plus_Coin_Start, &btn_Plus_Coin_Upgrade,
                             &btn_Plus_Coin_Inven, &btn_Plus_Coin_Box, &btn_Plus_Coin_Shop})
    Bind(*b, this, &ManagerMenu::Btn_Shop, 5);
  for (const ButtonRef* b : {&btn_Shop_Stamina, &btn_Plus_Stamina_Start, &btn_Plus_Stamina_Upgrade,
                             &btn_Plus_Stamina_Inven, &btn_Plus_Stamina_Box, &btn_Plus_Stamina_Shop})
    Bind(*b, this, &ManagerMenu::Btn_Shop, 3);
  if (btn_Video_Stamina)
    btn_Video_Stamina->onClick.SetListener([] {
      // The ad service is looked up at the press, so it need not exist when the buttons are wired;
      // without it the press does nothing.
      if (AdmobScript* ads = AdmobScript::Instance.get()) ads->ShowUnityADS(3);
    });
  Bind(btn_Exit_Stamina, this, &ManagerMenu::Exit_ThongBao_Stamina);
  Bind(btn_Wheel, this, &ManagerMenu::Show_Wheel, 1);
  Bind(btn_Wheel_Close, this, &ManagerMenu::Show_Wheel, 0);
  Bind(btn_Card, this, &ManagerMenu::Show_Card, 1);
  Bind(btn_Card_Exit, this, &ManagerMenu::Show_Card, 0);
  Bind(btn_Option, this, &ManagerMenu::Show_Option, 1);
  Bind(btn_Option_Exit, this, &ManagerMenu::Show_Option, 0);
}

void ManagerMenu::SetProfile() {
  std::string name = PlayerPrefs().GetString("Name");
  for (const TextRef* t : {&textNameStart, &textName_Inven, &textName_Upgrade})
    if (*t) (*t)->SetText(name);
}

// Sets the gold share from node 3 and the experience share from node 2. A node whose saved level
// is 0 leaves its field untouched rather than writing zero.
void ManagerMenu::SetSkillShares() {
  engine::Prefs& prefs = PlayerPrefs();
  // Node n's share at its learned level L is the value of row L - 1 of the node, in percent.
  auto share = [&](int node) -> float {
    int level = prefs.GetInt(KeyOf("Tree", node));
    // Level 0 means not learned, and a node beyond the table has no rows; both give no share. The
    // index below needs node to be at least 1, which holds for the calls with 2 and 3.
    if (level == 0 || node > static_cast<int>(info_Tree_Skill.Tree.size())) return 0.f;
    const auto& rows = info_Tree_Skill.Tree[node - 1].valueLevel;
    // A saved level beyond the rows gives 0, not the last row's value.
    if (level < 1 || level > static_cast<int>(rows.size())) return 0.f;
    // Levels count from 1 and rows from 0: level 3 reads rows[2], and a value of 15 there becomes
    // 0.15.
    return rows[level - 1].value / 100.f;
  };
  if (prefs.GetInt("Tree3") != 0) percent_Gold = share(3);
  if (prefs.GetInt("Tree2") != 0) percent_Exp = share(2);
}

// Brings the seven day marks in line with the saved day and opens the panel if openfirst still
// allows it. On day 3 with claim 0, days 1 and 2 get the claimed mask, day 3 shows its receive
// image, and days 4 to 7 are not touched.
void ManagerMenu::ShowDailyGift() {
  if (Showing(panel_Tutorial) || Showing(panel_Tutorial3)) return;
  engine::Prefs& prefs = PlayerPrefs();
  int day = prefs.GetInt(DAILYGIFT);
  // Keeps day - 1 within 0 to 6 for the indexing below. A day outside 1 to 7 means no gift panel
  // at all.
  if (day < 1 || day > 7 || !dailygiftPanel) return;
  DaillyGift& gift = *dailygiftPanel;
  for (int d = 1; d < day; ++d) {
    Show(gift.imgReceive[d - 1], false);
    Show(gift.maskClaim[d - 1], true);
  }
  int claim = prefs.GetInt(CLAIMDAILYGIFT);
  Show(gift.imgReceive[day - 1], claim == 0);
  Show(gift.maskClaim[day - 1], claim != 0);
  // Today's marks are already set here; only a claim state of 0 or 1 may go on to open the panel.
  if (claim != 0 && claim != 1) return;
  // The flag is cleared on opening, so later calls refresh the marks without opening the panel
  // again while it stays false.
  if (openfirst) {
    gift.gameObject().SetActive(true);
    openfirst = false;
  }
}

// Compares the saved level on each pass instead of waiting for a level-up event. Until the lock
// key is nonzero, the notice is shown again on each pass, so only confirming it through the unlock
// handler ends it.
void ManagerMenu::OnUpdate() {
  engine::Prefs& prefs = PlayerPrefs();
  int level = prefs.GetInt("LevelHero");
  // An open gift panel holds back both notices; they follow on the first pass after it closes.
  bool giftShowing = dailygiftPanel && dailygiftPanel->gameObject().activeSelf();
  if (level >= 4 && !giftShowing) {
    // Once the key is set, the highlight and the lock are hidden from the saved state, which also
    // covers a mode unlocked in an earlier session.
    if (prefs.GetInt(LOCKSURVIVAL) != 0) {
      Show(allAnim, false);
      Show(lockSurvival, false);
    } else {
      DrawInFront(allAnim);
      if (txtConfirmUnlock) txtConfirmUnlock->SetText(SurvivalUnlockedText());
      Show(panel_confirmSurvival, true);
    }
  }
  // This test is independent of the survival one: at level 9 or more with neither mode confirmed,
  // both notices are raised in the same pass.
  if (level >= 9 && !giftShowing) {
    if (prefs.GetInt(LOCKPVP) != 0) {
      Show(allAnimPvP, false);
      Show(lockPVP, false);
    } else {
      DrawInFront(allAnimPvP);
      if (engine::Text* t = PvpNoticeText(panel_confirmPvP)) t->SetText(PvpUnlockedText());
      Show(panel_confirmPvP, true);
    }
  }
}

// ---- panels ----

void ManagerMenu::SetDisPanel() {
  // The card box is in this list, so opening a main panel closes it too. The wheel, option,
  // FaceBook and video overlays are not, and keep their state.
  for (const ObjRef* p :
       {&startPanel, &menuPanel, &inventoryPanel, &upgradePanel, &shopPanel, &missionPanel, &obj_Card_Panel})
    Show(*p, false);
}

namespace {

// Names a panel by pointer to member, so OpenMain can serve the five main panels with one body.
struct MainPanel {
  ObjRef ManagerMenu::*panel;
  const char* event;
};

// Hides the main panels first, so at most one is left showing. An isBack other than 0 or 1
// therefore leaves them all hidden.
void OpenMain(ManagerMenu& menu, int isBack, const MainPanel& p) {
  menu.SetDisPanel();
  if (isBack == 1) {
    Sound(&MusicManager::Back);
    Show(menu.startPanel, true);
  } else if (isBack == 0) {
    Sound(&MusicManager::Click);
    // Member access binds tighter than the pointer-to-member operator, so this reads as
    // menu.*(p.panel).
    Show(menu.*p.panel, true);
    Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string(p.event));
  }
}

}  // namespace

void ManagerMenu::Menu(int isBack) {
  OpenMain(*this, isBack, {&ManagerMenu::menuPanel, "click_campagign"});
  if (isBack == 0) {
    // The scroll is asked for after the panel has been shown, with a delay of 0.02, and only on
    // opening. The method is named by a string, so renaming it means changing this text as well.
    Invoke("Delay_Menu_Auto_Scroll", 0.02f);
    Sound(&MusicManager::Set_Event_Level);
  }
}
void ManagerMenu::Upgrade(int isBack) {
  OpenMain(*this, isBack, {&ManagerMenu::upgradePanel, "click_blacksmith"});
}
void ManagerMenu::Shop(int isBack) { OpenMain(*this, isBack, {&ManagerMenu::shopPanel, "click_shop"}); }
void ManagerMenu::Inventory(int isBack) {
  OpenMain(*this, isBack, {&ManagerMenu::inventoryPanel, "click_character"});
}
void ManagerMenu::Mission(int isBack) {
  OpenMain(*this, isBack, {&ManagerMenu::missionPanel, "click_dailyquest"});
}

// Works as an overlay: SetDisPanel is not called, so closing it uncovers whichever panel was
// showing before.
void ManagerMenu::FaceBook(int isBack) {
  if (isBack == 1) {
    Sound(&MusicManager::Back);
    Show(faceBookPanel, false);
  } else if (isBack == 0) {
    Sound(&MusicManager::Click);
    Show(faceBookPanel, true);
    Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("click_social network"));
  }
}

void ManagerMenu::Video(int isBack) {
  if (isBack == 1) {
    Sound(&MusicManager::Back);
    Show(videoPanel, false);
  } else if (isBack == 0) {
    Sound(&MusicManager::Click);
    Show(videoPanel, true);
    Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("click_video_gift"));
  }
}

// A close request during a spin is dropped, not queued, so the player has to press again
// afterwards. With no managerWheel set, closing always works.
void ManagerMenu::Show_Wheel(int type) {
  if (type == 1) {
    Sound(&MusicManager::Back);
    Show(obj_Wheel, true);
    Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("click_lucky_wheel"));
  } else if (type == 0 && !(managerWheel && managerWheel->isWheeling)) {
    Sound(&MusicManager::Click);
    Show(obj_Wheel, false);
  }
}

// Closing follows the wheel's rule, with isCardRotating as the condition that holds the box open.
void ManagerMenu::Show_Card(int type) {
  if (type == 1) {
    Sound(&MusicManager::Click);
    Show(obj_Card_Panel, true);
    Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("click_speacial_box"));
  } else if (type == 0 && !(managerCard && managerCard->isCardRotating)) {
    Sound(&MusicManager::Back);
    Show(obj_Card_Panel, false);
  }
}

// Tracks both opening and closing, unlike the wheel and the card box, which track the opening
// only.
void ManagerMenu::Show_Option(int type) {
  if (type == 1) {
    Sound(&MusicManager::Click);
    Show(obj_Option, true);
    Track(&TrackingManager::EVENT_SETTING_PROFILE_POPUPS_INMAIN, std::string(), std::string("show_popup"));
  } else if (type == 0) {
    Sound(&MusicManager::Back);
    Show(obj_Option, false);
    Track(&TrackingManager::EVENT_SETTING_PROFILE_POPUPS_INMAIN, std::string(), std::string("click_off"));
  }
}

namespace {
// The tab passed in is itself one of the four hidden here, so it must be shown after the loop.
void OpenTab(ManagerMenu& menu, const ObjRef& tab) {
  Sound(&MusicManager::Click);
  for (const ObjRef* t : {&menu.heroPanel, &menu.skillPanel, &menu.equipPanel, &menu.weaponPanel})
    Show(*t, false);
  Show(tab, true);
}
}  // namespace

void ManagerMenu::HeroUpgrade() { OpenTab(*this, heroPanel); }
void ManagerMenu::SkillUpgrade() { OpenTab(*this, skillPanel); }
void ManagerMenu::EquipUpgrade() { OpenTab(*this, equipPanel); }
void ManagerMenu::WeaponUpgrade() { OpenTab(*this, weaponPanel); }

// Opens the shop on one tab: 1 items, 3 stamina, 4 weapons, 5 coins. It goes through Shop(0), so a
// plus button pressed on another panel also records the shop event before the tab's own.
void ManagerMenu::Btn_Shop(int type) {
  SetDisPanel();
  Shop(0);
  Sound(&MusicManager::Click);
  const ObjRef* content = nullptr;
  const ObjRef* mark = nullptr;
  const char* value = nullptr;
  switch (type) {
    case 1:
      content = &obj_Shop_Item, mark = &obj_Shop_Item_S, value = "click_item_tab";
      break;
    case 3:
      content = &obj_Shop_Stamina, mark = &obj_Shop_Stamina_S, value = "click_stamina_tab";
      break;
    case 4:
      content = &obj_Shop_Weapon, mark = &obj_Shop_Weapon_S, value = "click_weapon_name";
      break;
    case 5:
      content = &obj_Shop_Coin, mark = &obj_Shop_Coin_S, value = "click_coin_name";
      break;
    // An unknown type ends here with the shop open, its tabs as they were and no tab event
    // recorded.
    default:
      return;
  }
  for (const ObjRef* o : {&obj_Shop_Item, &obj_Shop_Stamina, &obj_Shop_Weapon, &obj_Shop_Coin,
                          &obj_Shop_Item_S, &obj_Shop_Stamina_S, &obj_Shop_Weapon_S, &obj_Shop_Coin_S})
    Show(*o, false);
  Show(*content, true);
  Show(*mark, true);
  Track(&TrackingManager::EVENT_SHOP_CHARACTER_POPUP_MAIN, std::string(value), std::string(), std::string(),
        std::string(), std::string());
}

// Takes the player from the stamina notice straight to the stamina tab, type 3.
void ManagerMenu::Shop_Menu() {
  Show(panel_ThongBao_Stamina, false);
  Btn_Shop(3);
}

void ManagerMenu::LearderBroad() {
  if (LeaderboardAndroid* board = LeaderboardAndroid::Instance.get()) board->ShowLeaderboardsUI();
}

// ---- launches ----

bool ManagerMenu::Launching() const { return objLoadScence && objLoadScence->activeSelf(); }

void ManagerMenu::Btn_Start_Menu() {
  // The loading object already shows: the first press is on its way; a second must not pay again.
  if (Launching()) return;
  Sound(&MusicManager::Click);
  typeMode = 0;
  engine::Prefs& prefs = PlayerPrefs();
  int stamina = prefs.GetInt("Stamina");
  // A launch costs 5: a stock of 4 brings up the notice and pays nothing, while a stock of 5 goes
  // down to 0 and starts.
  if (stamina <= 4) {
    Show_Stamina(1);
    return;
  }
  prefs.SetInt("Stamina", stamina - 5);
  // The payment is saved before the loading object appears, so it is already stored when the scene
  // change begins.
  prefs.Save();
  Show(objLoadScence, true);
  // LevelHero counts from 0, so a stored 4 is reported as level 5.
  Track(&TrackingManager::EVENT_HERO_USING, TrackingManager::nameWeapon, prefs.GetInt("LevelHero") + 1);
}

// Credits the reward first, so that the launch's stamina check can see it. The notice is hidden
// last, which closes it even if Btn_Start_Menu has just shown it again.
void ManagerMenu::Video_Success_Stamina() {
  Set_Stamina(1, 5);
  Btn_Start_Menu();
  Show_Stamina(0);
}

void ManagerMenu::Exit_ThongBao_Stamina() {
  Sound(&MusicManager::Back);
  Show(panel_ThongBao_Stamina, false);
}

void ManagerMenu::Show_Stamina(int type) {
  if (type == 1)
    Show(panel_ThongBao_Stamina, true);
  else if (type == 0)
    Show(panel_ThongBao_Stamina, false);
}

// The locked case reuses the panel and text of the unlock notice, so the text has to be written
// each time before the panel is shown.
void ManagerMenu::BtnShowSurvival() {
  if (PlayerPrefs().GetInt(LOCKSURVIVAL) != 0) {
    Sound(&MusicManager::Click);
    Show(survivalPanel, true);
    Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("click_survival"));
  } else {
    if (txtConfirmUnlock) txtConfirmUnlock->SetText(SurvivalLockedText());
    Show(panel_confirmSurvival, true);
  }
}

// Costs no stamina. typeMode is set before the loading object is activated, so whatever that
// activation starts finds 1 there.
void ManagerMenu::BtnStart_Survival() {
  if (Launching()) return;
  Sound(&MusicManager::Click);
  typeMode = 1;
  Show(objLoadScence, true);
}

// Opens the lobby rather than launching: neither typeMode nor the loading object changes here.
void ManagerMenu::BtnStart_PVP() {
  if (PlayerPrefs().GetInt(LOCKPVP) != 0) {
    Sound(&MusicManager::Click);
    Show(pvpPanel, true);
    // The board carries the latest stored rating each time the lobby opens.
    if (LoadRankPvP* board = loadRankPvP ? loadRankPvP->GetComponent<LoadRankPvP>() : nullptr)
      board->SetStatistics();
    Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("click_pvp"));
  } else {
    if (engine::Text* t = PvpNoticeText(panel_confirmPvP)) t->SetText(PvpLockedText());
    Show(panel_confirmPvP, true);
  }
}

// Also serves as the way to dismiss the locked notice: below a stored level of 4 it only hides the
// panel and leaves the key alone.
void ManagerMenu::BtnUnlockSurvival() {
  engine::Prefs& prefs = PlayerPrefs();
  if (prefs.GetInt("LevelHero") >= 4) {
    HideFirstTwo(panel_confirmSurvival);
    Sound(&MusicManager::Show_ThongBao);
    prefs.SetInt(LOCKSURVIVAL, 1);
    Show(lockSurvival, false);
  }
  Show(panel_confirmSurvival, false);
}

// Below a stored level of 9 it only closes the notice. Otherwise the key set here makes OnUpdate
// stop raising the notice and keep the lock hidden.
void ManagerMenu::BtnUnlockPvP() {
  engine::Prefs& prefs = PlayerPrefs();
  if (prefs.GetInt("LevelHero") < 9) {
    Show(panel_confirmPvP, false);
    return;
  }
  HideFirstTwo(panel_confirmPvP);
  Sound(&MusicManager::Show_ThongBao);
  prefs.SetInt(LOCKPVP, 1);
  Show(panel_confirmPvP, false);
  Show(lockPVP, false);
}

void ManagerMenu::Default_Start() { Set_Exp_Data(); }

void ManagerMenu::Set_Event_Menu() { Sound(&MusicManager::Set_Event_Menu); }

}  // namespace game
