#include "game/menu/Tutorial_MiniBoss.h"

#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/menu/TutorialParts.h"

namespace game {

const std::string& Tutorial_MiniBoss::Line(int i) const { return TutorialLine(dTutorial, i); }

void Tutorial_MiniBoss::OnEnable() {
  // The fight stays frozen while the dialogue shows, whatever else sets the scale meanwhile.
  if (!holding_) {
    engine::Time::Hold(kHold);
    holding_ = true;
  }
  // Bound here, not at the first frame: a press may come in the frame the panel opens.
  if (btn) btn->onClick.SetListener([this] { Skip(); });
  index_Step = 0;
  isEnoughText = false;
  lock_Skip = false;
  Step(0);
}

void Tutorial_MiniBoss::OnDisable() {
  // Hidden before its end (the scene left): never leave the fight held.
  if (holding_) {
    engine::Time::Release(kHold);
    holding_ = false;
  }
}

void Tutorial_MiniBoss::Step(int i) {
  if (typing_) StopSequence(typing_);
  typing_ = StartSequence(TypeLine(i));
}

engine::Sequence Tutorial_MiniBoss::TypeLine(int i) {
  co_await TypeWriter(box_Text, Line(i), kCharSeconds, true);
  lock_Skip = true;
  isEnoughText = true;
  co_await engine::WaitRealtime{kLinePause};
}

void Tutorial_MiniBoss::Skip() {
  if (lock_Skip) {
    Check_Next_Tutorial();
    return;
  }
  lock_Skip = true;
  if (index_Step > stepMax) return;
  if (typing_) StopSequence(typing_);
  typing_ = {};
  SetLabel(box_Text, Line(index_Step));
  isEnoughText = true;
}

void Tutorial_MiniBoss::Check_Next_Tutorial() {
  if (!isEnoughText) return;
  isEnoughText = false;
  lock_Skip = false;
  ++index_Step;
  if (index_Step <= stepMax) {
    Step(index_Step);
    return;
  }
  End();
}

void Tutorial_MiniBoss::End() {
  auto& prefs = engine::Prefs::Global();
  if (!str_Save.empty()) prefs.SetInt(str_Save, 1);
  prefs.Save();
  engine::Time::SetTimeScale(1);
  if (holding_) {
    engine::Time::Release(kHold);
    holding_ = false;
  }
  SetShown(tutorial_Panel, false);
  gameObject().SetActive(false);
}

}  // namespace game
