// The campaign map: sixty level buttons on four pages shared by the three difficulties, the
// difficulty tabs, the locks and stars read from the unlock and star keys, and the level preview.
//
// A level button has three parts in this order: a star holder (the one-, two- and three-star looks),
// a state holder (the locked look, the open look, the number label) and a frame (the number label,
// the selection highlight).
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/menu/ScrollSnapRect.h"

namespace game {

namespace {

// Level n sits on page (n - 1) / 15 at child (n - 1) % 15, counting both from 0, so level 16 is
// the first button of the second page.
constexpr int kLevels = 60;
constexpr int kPerPage = 15;

// Returns null for a null parent or an index out of range, so calls can be nested to walk down a
// button's parts and a missing part ends the walk without a check at every step.
engine::GameObject* Child(const engine::GameObject* obj, int index) {
  if (!obj || index < 0 || index >= static_cast<int>(obj->children().size())) return nullptr;
  return obj->children()[index].get();
}

void Show(const ObjRef& obj, bool on) {
  if (obj) obj->SetActive(on);
}

void Show(engine::GameObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}

// Does nothing when the object is null or carries no Text.
void SetLabel(engine::GameObject* obj, const std::string& text) {
  if (!obj) return;
  if (auto* t = obj->GetComponent<engine::Text>()) t->SetText(text);
}

const char* UnlockKey(int mode) { return mode == 2 ? "Unlock2" : mode == 3 ? "Unlock3" : "Unlock1"; }

}  // namespace

// The one rule for choosing a level. Easy looks only at its own unlock key; the other two also
// depend on the difficulty before them. A mode outside 1..3 has no open level.
bool ManagerMenu::IsLevelOpen(int mode, int n) {
  engine::Prefs& prefs = PlayerPrefs();
  if (mode == 1) return n <= prefs.GetInt("Unlock1");
  if (mode != 2 && mode != 3) return false;
  // Normal follows Easy and Hard follows Normal: the first page opens once the easier difficulty's
  // level 16 is playable, the rest once the easier difficulty is complete.
  int easier = prefs.GetInt(mode == 2 ? "Unlock1" : "Unlock2");
  // With Unlock1 at 20 and Unlock2 at 3, Normal opens levels 1 to 3; with Unlock2 at 18 it still
  // stops at 15, until Unlock1 reaches 60. An easier key below 16 keeps the whole difficulty shut.
  int own = prefs.GetInt(UnlockKey(mode));
  if (easier >= 16 && easier <= 59) return n <= kPerPage && n <= own;
  if (easier == 60) return n <= own;
  return false;
}

// Numbers the buttons from their place on the page: the first button of the second page (k 0, p 1)
// gets 0 + 1 + 15 = 16. It must run before CheckAllLevel and CheckLockLevel, which have nothing to
// paint while the two lists are empty.
void ManagerMenu::SetDataLevel() {
  const std::array<const ObjRef*, 4> pages = {&transLevel, &trans_Btn_Level_Map2, &trans_Btn_Level_Map3,
                                              &trans_Btn_Level_Map4};
  for (int p = 0; p < 4; ++p) {
    const engine::GameObject* page = pages[p]->get();
    if (!page) continue;
    for (int k = 0; k < static_cast<int>(page->children().size()); ++k)
      SetLabel(Child(Child(Child(page, k), 2), 0), std::to_string(k + 1 + p * kPerPage));
  }
  // The first pass collects part 0 of each button (stars), the second part 1 (lock state). A
  // missing part is stored as null, so that entry n - 1 still belongs to level n. This relies on
  // fifteen buttons per page. The lists are appended to and not cleared, so one run per scene is
  // enough.
  for (int pass = 0; pass < 2; ++pass)
    for (const ObjRef* pageRef : pages) {
      const engine::GameObject* page = pageRef->get();
      if (!page) continue;
      for (const auto& button : page->children()) {
        engine::GameObject* part = Child(button.get(), pass);
        (pass == 0 ? ObjStar_Level : Obj_Level).push_back(part);
      }
    }
}

// Repaints the star looks of the shared buttons for one difficulty. The look depends on how many
// stars were earned, not on which: stars 1 and 3 give a count of 2 and show child 1, the two-star
// look.
void ManagerMenu::CheckAllLevel(int mode) {
  engine::Prefs& prefs = PlayerPrefs();
  for (int n = 1; n <= kLevels && n <= static_cast<int>(ObjStar_Level.size()); ++n) {
    engine::GameObject* holder = ObjStar_Level[n - 1].get();
    // The buttons still show the previous difficulty's looks, so all three go off first; a level
    // without stars then shows none.
    for (int i = 0; i < 3; ++i) Show(Child(holder, i), false);
    countS = 0;
    for (int star = 1; star <= 3; ++star)
      if (prefs.GetInt(StarKey(mode, star, n)) == 1) ++countS;
    if (countS > 0) Show(Child(holder, countS - 1), true);
  }
}

// Shows either the locked or the open look of each button, by the same IsLevelOpen test that
// LoadLevel applies to a press.
void ManagerMenu::CheckLockLevel(int type) {
  for (int n = 1; n <= kLevels && n <= static_cast<int>(Obj_Level.size()); ++n) {
    engine::GameObject* holder = Obj_Level[n - 1].get();
    bool open = IsLevelOpen(type, n);
    Show(Child(holder, 0), !open);
    Show(Child(holder, 1), open);
  }
}

// Switches the map to a difficulty. Since the three share one set of buttons, it hides everything
// that depends on the difficulty, shows the chosen tab's parts and repaints stars and locks. An
// index outside 1..3 leaves the tabs and maps hidden.
void ManagerMenu::Btn_Mode(int index) {
  engine::Prefs& prefs = PlayerPrefs();
  Sound(&MusicManager::Click);
  for (const ObjRef* o :
       {&objEasy_C, &objNormal_C, &objHard_C, &textlevel_Easy_C, &textlevel_Normal_C, &textlevel_Hard_C})
    Show(*o, false);
  for (const ObjRef& m : maps) Show(m, false);
  for (const ObjRef* pageRef :
       {&transLevel, &trans_Btn_Level_Map2, &trans_Btn_Level_Map3, &trans_Btn_Level_Map4})
    if (const engine::GameObject* page = pageRef->get())
      for (const auto& button : page->children()) Show(Child(Child(button.get(), 2), 1), false);

  // "LevelChoose" and the level title change together, so the title names the level that is saved.
  auto choose = [&](int level) {
    if (textLevelName) textLevelName->SetText("Level " + std::to_string(level));
    prefs.SetInt("LevelChoose", level);
    prefs.Save();
  };
  auto scroll = [&](int level) {
    if (scrollSnapRect) scrollSnapRect->Set_Auto_Scroll(level);
  };
  // Easy depends on no other difficulty, so its tab always becomes the saved mode and preselects
  // the furthest unlocked level.
  if (index == 1) {
    Show(objEasy_C, true);
    Show(maps[0], true);
    Show(maps[3], true);
    Show(textlevel_Normal_C, true);
    Show(textlevel_Hard_C, true);
    prefs.SetInt("Mode", 1);
    prefs.Save();
    int unlock = prefs.GetInt("Unlock1");
    scroll(unlock);
    Get_Info_Data(unlock, 1);
    CheckAllLevel(1);
    CheckLockLevel(1);
    choose(unlock);
  } else if (index == 2 || index == 3) {
    Show(index == 2 ? objNormal_C : objHard_C, true);
    // Each difficulty owns two of the six maps, three apart: Normal (2) shows maps[1] and maps[4],
    // Hard (3) shows maps[2] and maps[5].
    Show(maps[index - 1], true);
    Show(maps[index + 2], true);
    Show(textlevel_Easy_C, true);
    Show(index == 2 ? textlevel_Hard_C : textlevel_Normal_C, true);
    int unlock = prefs.GetInt(UnlockKey(index));
    scroll(unlock);
    CheckAllLevel(index);
    CheckLockLevel(index);
    int easier = prefs.GetInt(index == 2 ? "Unlock1" : "Unlock2");
    // A difficulty that is still shut can be looked at but not entered: its tab, stars and locks
    // show, while "Mode", "LevelChoose" and the preview keep the last open difficulty. LoadLevel
    // relies on this mismatch to refuse presses.
    if (easier >= 16 && easier <= 60) {
      Get_Info_Data(unlock, index);
      prefs.SetInt("Mode", index);
      prefs.Save();
      choose(unlock);
    }
  }
  // Reads the mode back from the store instead of using the index, because a shut tab leaves the
  // earlier mode in force and the marker must show that one.
  int mode = prefs.GetInt("Mode");
  Show(obj_E, false);
  Show(obj_N, false);
  Show(obj_H, false);
  Show(mode == 1 ? obj_E : mode == 2 ? obj_N : mode == 3 ? obj_H : ObjRef(), true);
}

// Fills the preview of a level: moves the highlight, then writes rewards, star conditions and
// earned stars. A level outside a table leaves the matching texts as they were.
void ManagerMenu::Get_Info_Data(int level, int mode) {
  for (const ObjRef* pageRef :
       {&transLevel, &trans_Btn_Level_Map2, &trans_Btn_Level_Map3, &trans_Btn_Level_Map4})
    if (const engine::GameObject* page = pageRef->get())
      for (const auto& button : page->children()) Show(Child(Child(button.get(), 2), 1), false);
  if (level >= 1 && level <= kLevels) {
    const std::array<const ObjRef*, 4> pages = {&transLevel, &trans_Btn_Level_Map2, &trans_Btn_Level_Map3,
                                                &trans_Btn_Level_Map4};
    // Level 31 gives page 30 / 15 = 2 and child 30 % 15 = 0, the first button of the third page;
    // child 1 of its frame is the highlight.
    Show(Child(Child(Child(pages[(level - 1) / kPerPage]->get(), (level - 1) % kPerPage), 2), 1), true);
  }
  const std::vector<DCoinMission::Info>* rows = mode == 1   ? &dCoinMission.Easy_Level
                                                : mode == 2 ? &dCoinMission.Normal_Level
                                                : mode == 3 ? &dCoinMission.Hard_Level
                                                            : nullptr;
  if (!rows) return;
  if (level >= 1 && level <= static_cast<int>(rows->size())) {
    // The preview shows the most a level's row holds: the enemy coins plus the coins of all three
    // stars, whether or not some stars were already earned.
    const DCoinMission::Info& r = (*rows)[level - 1];
    if (coin_Text_Menu)
      coin_Text_Menu->SetText(std::to_string(r.coinEnemy + r.coinStar1 + r.coinStar2 + r.coinStar3));
    if (gemText_Menu) gemText_Menu->SetText(std::to_string(r.dolaStar1 + r.dolaStar2 + r.dolaStar3));
    if (exp_Text_Menu) exp_Text_Menu->SetText(std::to_string(r.expStar1 + r.expStar2 + r.expStar3));
  }
  // The star conditions come from one table by level number, so the three difficulties show the
  // same texts.
  if (level >= 1 && level <= static_cast<int>(dInfoComplete.Level.size())) {
    const DInfoComplete::Info& c = dInfoComplete.Level[level - 1];
    if (textS1) textS1->SetText(c.c1);
    if (textS2) textS2->SetText(c.c2);
    if (textS3) textS3->SetText(c.c3);
  }
  // Check_Star_Level counts levels from 0 and adds the 1 back for the saved key.
  Check_Star_Level(level - 1, mode);
}

void ManagerMenu::Check_Star_Level(int level, int mode) {
  // The marks show the stars earned on the level.
  const std::array<const ObjRef*, 3> marks = {&objS1, &objS2, &objS3};
  bool known = level >= 0 && level < kLevels;
  for (int star = 1; star <= 3; ++star)
    Show(*marks[star - 1], known && PlayerPrefs().GetInt(StarKey(mode, star, level + 1)) == 1);
}

// Handles a press on a level button. The level number is read from the label's own text, which
// SetDataLevel wrote, so the numbering there decides what is launched.
void ManagerMenu::LoadLevel(engine::Text* label) {
  if (!label) return;
  std::optional<float> parsed = engine::ParseGeneral(label->text());
  // Infinity and NaN are refused along with unreadable text, since converting them to int is
  // undefined behaviour.
  if (!parsed || !std::isfinite(*parsed)) {
    engine::Log::Error("campaign map: the level label '" + label->text() + "' is not a number");
    return;
  }
  int level = static_cast<int>(*parsed);
  Sound(&MusicManager::SelectBattle);
  Track(&TrackingManager::EVENT_SELECT_LEVEL_SCREEN, level);
  // The label and the highlight share a parent, the button's frame, where the highlight is child
  // 1.
  engine::GameObject* mark = Child(label->gameObject().parent(), 1);
  Show(mark, true);
  engine::Prefs& prefs = PlayerPrefs();
  int mode = prefs.GetInt("Mode");
  const ObjRef& selected = mode == 1 ? objEasy_C : mode == 2 ? objNormal_C : mode == 3 ? objHard_C : ObjRef();
  // The tab on display must be the one of the saved mode. When the player is looking at a shut
  // difficulty the two differ, and the press must not pick a level of the saved mode.
  if (!selected || !selected->activeSelf()) return;
  // From here on the choice is saved; a locked level leaves "LevelChoose" and the preview
  // untouched.
  if (!IsLevelOpen(mode, level)) return;
  prefs.SetInt("LevelChoose", level);
  prefs.Save();
  if (textLevelName) textLevelName->SetText("Level " + std::to_string(level));
  Get_Info_Data(level, mode);
  Show(obj_E, false);
  Show(obj_N, false);
  Show(obj_H, false);
  Show(mode == 1 ? obj_E : mode == 2 ? obj_N : obj_H, true);
  // Get_Info_Data switched off the highlights on the pages and lit the one it computed from the
  // number; this makes sure the pressed button's own is on.
  Show(mark, true);
  Show(infoPanel, true);
}

// Acts like a press on the saved difficulty's tab, click sound included, so the map is repainted
// and scrolled to the furthest unlocked level.
void ManagerMenu::Delay_Menu_Auto_Scroll() { Btn_Mode(PlayerPrefs().GetInt("Mode")); }

void ManagerMenu::CloseInfoPanel() { Show(infoPanel, false); }

}  // namespace game
