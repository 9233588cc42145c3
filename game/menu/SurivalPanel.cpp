/*
 * Fills the panel from stored values and turns a reached milestone into rewards. OnStart calls
 * InitData and then writes the introduction and the rules; InitData can be called again to redraw
 * the bests and the claim buttons. The stored state of a milestone, 0, 1 or 2, links the two
 * halves: InitData picks a button's look from it, while BtnClaim pays only at 1 and moves it to 2.
 * Unset texts and buttons are skipped while running, and CheckStructure reports them as messages.
 */
#include "game/menu/SurivalPanel.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIImage.h"
#include "game/equipment/ManagerDataItem.h"
#include "game/menu/Facades.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/AdmobScript.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// Looks at the first child alone and gives null when there is no child or it carries no text, so
// callers test the result before writing.
engine::Text* LabelOf(engine::Button& button) {
  const auto& children = button.gameObject().children();
  return children.empty() ? nullptr : children[0]->GetComponent<engine::Text>();
}

void AddInt(const char* key, int add) {
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt(key, prefs.GetInt(key) + add);
}

}  // namespace

// The index counts from zero, so case 4 is the fifth milestone and gives the key "KiemTrang9". The
// result is a piece count key that BtnClaim raises by one.
std::string SurivalPanel::PieceOfMilestone(int index) {
  switch (index) {
    case 4:
      return KeyOf("KiemTrang", 9);
    case 9:
      return KeyOf("KiemLuc", 3);
    case 14:
      return KeyOf("NhanPhuongHoang", 1);
    case 16:
      return KeyOf("VongCoPhuongHoang", 1);
    case 18:
      return KeyOf("KinhPhuongHoang", 1);
    case 19:
      return KeyOf("DaiLungPhuongHoang", 1);
    default:
      return "";
  }
}

// Dividing by 6 gives tenths of a minute, which are rounded before the division by 10: 125 seconds
// give 20.83, then 21, and so 2.1 minutes.
std::string SurivalPanel::TimeText(int seconds) {
  // The best time is stored in seconds; the panel prints minutes, to a tenth.
  float minutes = std::round(static_cast<float>(seconds) / 6.f) / 10.f;
  return "Time " + engine::FormatGeneral(minutes) + "m";
}

void SurivalPanel::OnStart() {
  InitData();
  const std::vector<std::string>& texts = engine::Localization::IsVietnamese() ? intro.VietNam : intro.Anh;
  if (txtInfoIntro && !texts.empty()) txtInfoIntro->SetText(texts[0]);
  if (txtInfoRules) {
    std::string rules;
    // Entries 1 to 3 are the rules, joined by line breaks with none before the first; a shorter
    // list gives fewer rules.
    for (size_t i = 1; i <= 3 && i < texts.size(); ++i) rules += (i > 1 ? "\n" : "") + texts[i];
    txtInfoRules->SetText(rules);
  }
}

void SurivalPanel::InitData() {
  engine::Prefs& prefs = PlayerPrefs();
  if (txtBestStage)
    txtBestStage->SetText("BEST WAVE " + std::to_string(prefs.GetInt(ManagerMenu::BESTSTAGESURVIVAL)));
  if (txtTime) txtTime->SetText(TimeText(prefs.GetInt(ManagerMenu::BESTTIMESURVIVAL)));
  if (txtBestGold)
    txtBestGold->SetText(std::to_string(prefs.GetInt(ManagerMenu::BESTGOLDSURVIVAL)) + " Gold");
  if (txtBestDiamond)
    txtBestDiamond->SetText(std::to_string(prefs.GetInt(ManagerMenu::BESTDIAMONDSURVIVAL)) + " Diamond");
  // Stops at the shorter of the two lists, so neither is indexed past its end.
  for (size_t i = 0; i < btnClaimSurvival.size() && i < ManagerMenu::MILESSURVIVAL.size(); ++i) {
    engine::Button* button = btnClaimSurvival[i].get();
    if (!button) continue;
    auto* image = button->gameObject().GetComponent<engine::UIImage>();
    engine::Text* label = LabelOf(*button);
    switch (prefs.GetInt(ManagerMenu::MILESSURVIVAL[i])) {
      case 0:
        if (image) image->SetSprite(claimOff);
        button->SetInteractable(false);
        if (label) label->SetText("CLAIM");
        break;
      case 1:
        if (image) image->SetSprite(claimOn);
        button->SetInteractable(true);
        if (label) label->SetText("CLAIM");
        break;
      case 2:
        ShowClaimed(*button);
        break;
      default:
        break;
    }
  }
}

void SurivalPanel::ShowClaimed(engine::Button& button) {
  button.SetInteractable(false);
  if (auto* image = button.gameObject().GetComponent<engine::UIImage>()) image->SetEnabled(false);
  if (engine::Text* label = LabelOf(button)) label->SetText("RECEIVED!");
}

void SurivalPanel::BtnClaim(int index) {
  engine::Prefs& prefs = PlayerPrefs();
  // The range tests come first because the last operand indexes the milestone keys with the same
  // number; a state of 0 or 2 pays nothing.
  const bool claimable = index >= 0 && index < static_cast<int>(ManagerMenu::MILESSURVIVAL.size()) &&
                         index < static_cast<int>(miles_survival.Level.size()) &&
                         prefs.GetInt(ManagerMenu::MILESSURVIVAL[index]) == 1;
  if (claimable) {
    const CSV_MilesRewardSurvival::Info& row = miles_survival.Level[index];
    // Whole parts of the row, truncated toward zero.
    TrackingManager::CalculateCoin(static_cast<int>(row.gold), true);
    TrackingManager::CalculateGem(static_cast<int>(row.diamond));
    AddInt("Stamina", static_cast<int>(row.stamina));
    AddInt("Luc_TamGiac", static_cast<int>(row.daluc));
    AddInt("Lam_TamGiac", static_cast<int>(row.dalam));
    if (ManagerMenu* menu = ManagerMenu::Instance.get()) {
      menu->Set_Coin(0, 0);
      menu->Set_Dola(0, 0);
      menu->Set_Stamina(0, 0);
    }
    if (ManagerDataItem* items = ManagerDataItem::Instance.get()) {
      // Read back from the store after the two additions above, so the labels show the new totals.
      if (items->text_Lam_TamGiac)
        items->text_Lam_TamGiac->SetText(std::to_string(prefs.GetInt("Lam_TamGiac")));
      if (items->text_Luc_TamGiac)
        items->text_Luc_TamGiac->SetText(std::to_string(prefs.GetInt("Luc_TamGiac")));
    }
    // An index without a piece gives an empty string, and the test keeps AddInt from writing under
    // an empty key.
    if (std::string piece = PieceOfMilestone(index); !piece.empty()) AddInt(piece.c_str(), 1);
    if (index < static_cast<int>(btnClaimSurvival.size()) && btnClaimSurvival[index])
      ShowClaimed(*btnClaimSurvival[index]);
    // From here on a second press fails the test for state 1, so the row is paid once.
    prefs.SetInt(ManagerMenu::MILESSURVIVAL[index], 2);
    // The claim and its rewards are saved together at once.
    prefs.Save();
  }
  // Outside the claim branch, so it also runs after a press that paid nothing.
  if (ManagerDataItem* items = ManagerDataItem::Instance.get()) items->Set_Reset();
}

void SurivalPanel::Reward_Video(int typeVideo) {
  if (AdmobScript* ads = AdmobScript::Instance.get()) ads->ShowUnityADS(typeVideo);
}

std::vector<std::string> SurivalPanel::CheckStructure() const {
  std::vector<std::string> out;
  if (btnClaimSurvival.size() != 20) out.push_back("SurivalPanel needs twenty claim buttons");
  // Applies the same first-child rule as LabelOf, which returns null for a button that breaks it
  // and so leaves its text unchanged.
  for (size_t i = 0; i < btnClaimSurvival.size(); ++i) {
    const engine::Button* b = btnClaimSurvival[i].get();
    if (!b || b->gameObject().children().empty() ||
        !b->gameObject().children()[0]->GetComponent<engine::Text>())
      out.push_back("SurivalPanel claim button " + std::to_string(i) + " needs its label as its first child");
  }
  if (!btnDef || !btnHp || !btnAtk) out.push_back("SurivalPanel needs its three boost buttons");
  if (!txtBestStage || !txtTime || !txtBestGold || !txtBestDiamond || !txtInfoIntro || !txtInfoRules)
    out.push_back("SurivalPanel needs its six texts");
  if (!claimOn || !claimOff) out.push_back("SurivalPanel needs its two claim looks");
  if (miles_survival.Level.size() != 20) out.push_back("SurivalPanel needs twenty milestone rows");
  return out;
}

void CheckMainScreen::OnCreate() { Track(&TrackingManager::EVENT_MAIN_SCREEN, std::string("on_main")); }

}  // namespace game
