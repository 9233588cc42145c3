#include "game/menu/Tutorial.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleRefs.h"

namespace game {

namespace {

void Show(const ObjRef& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void Tutorial::OnStart() {
  if (btn) btn->onClick.SetListener([this] { Skip(); });
  // The tutorial's part of these buttons; what else they do belongs to the menu.
  if (btn_Campain) btn_Campain->onClick.AddListener([this] { CampaignPressed(); });
  if (btn_Start) btn_Start->onClick.AddListener([this] { StartPressed(); });
  index_Step = 0;
  Step(0);
}

void Tutorial::Step(int i) {
  // A line still running would go on writing into the same text box.
  if (typing_) StopSequence(typing_);
  typing_ = StartSequence(TypeLine(i));
}

engine::Sequence Tutorial::TypeLine(int i) {
  BeginHook(i);
  co_await TypeWriter(box_Text, TutorialLine(dTutorial, i), kCharSeconds, false);
  co_await engine::WaitSeconds{kLinePause};
  EndHook(i);
  lock_Skip = true;
  isEnoughText = true;
}

void Tutorial::BeginHook(int step) {
  switch (step) {
    case 6:
      raised_.Raise(trans_Btn_Level1.get(), trans_Object_Level.get());
      // The position is set after the move to the overlay layer; EndHook puts level1Home back.
      if (auto* rect = trans_Btn_Level1 ? trans_Btn_Level1->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition({0, 0});
      break;
    case 7:
      raised_.Raise(trans_Btn_Easy.get(), trans_Object.get());
      break;
    case 8:
      Show(step8_Obj_Blur_N, false);
      Show(step8_obj_Blur, true);
      break;
    case 9: {
      raised_.Raise(step9_trans_Btn_Start.get(), trans_Object.get());
      Show(step9_obj_PointMove, true);
      engine::Prefs& prefs = engine::Prefs::Global();
      // Saved as the line begins, so leaving the game before pressing start keeps the record.
      prefs.SetInt("Tutorial1", 1);
      prefs.Save();
      break;
    }
    default:
      break;
  }
}

void Tutorial::EndHook(int step) {
  switch (step) {
    case 5:
      raised_.Raise(trans_Btn_Campain.get(), trans_Object.get());
      Show(obj_PointMove_Campain, true);
      break;
    case 6:
      raised_.Lower(trans_Btn_Level1.get(), trans_Panel_Menu.get());
      if (auto* rect = trans_Btn_Level1 ? trans_Btn_Level1->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(level1Home);
      break;
    case 7:
      raised_.Lower(trans_Btn_Easy.get(), trans_Panel_Menu_A.get());
      break;
    case 8:
      Show(step8_Obj_Blur_N, true);
      Show(step8_obj_Blur, false);
      break;
    default:
      break;
  }
}

void Tutorial::Skip() {
  if (lock_Skip) {
    Check_Next_Tutorial();
    return;
  }
  lock_Skip = true;
  if (index_Step > stepMax) return;
  // Stopping the sequence first keeps it from typing over the full line and from running EndHook a
  // second time.
  if (typing_) StopSequence(typing_);
  typing_ = {};
  SetLabel(box_Text, TutorialLine(dTutorial, index_Step));
  isEnoughText = true;
  EndHook(index_Step);
}

void Tutorial::Check_Next_Tutorial() {
  if (!isEnoughText) return;
  isEnoughText = false;
  // isEnoughText is already cleared and lock_Skip stays set, so further skip presses do nothing
  // until CampaignPressed moves on.
  if (index_Step == 5) return;  // the campaign button advances it
  lock_Skip = false;
  ++index_Step;
  if (index_Step <= stepMax) Step(index_Step);
}

void Tutorial::CampaignPressed() {
  if (index_Step != 5 || !raised_.IsRaised(trans_Btn_Campain.get())) return;
  raised_.Lower(trans_Btn_Campain.get(), trans_Panel_Start.get());
  Show(obj_PointMove_Campain, false);
  index_Step = 6;
  Step(6);
  lock_Skip = false;
}

void Tutorial::StartPressed() {
  // The start button goes home too, so a refused start (too little stamina) keeps it on its panel.
  raised_.Lower(step9_trans_Btn_Start.get());
  Show(tutorial_Panel, false);
}

}  // namespace game
