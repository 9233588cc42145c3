#include "game/hero/TimeLockSkill.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

void TimeLockSkill::SetTime() {
  valueMinus = maxTime;
  valueCompare = maxTime - 0.1f;
  valueCurrent = maxTime;
  SetLabel(textTime, engine::FormatGeneral(maxTime));
  if (igBlur) igBlur->SetFillAmount(1);
  isTimeMove = true;
}

void TimeLockSkill::OnUpdate() {
  if (!isTimeMove) return;
  valueMinus -= engine::Time::deltaTime();
  if (igBlur) igBlur->SetFillAmount(maxTime > 0 ? valueMinus / maxTime : 0);
  if (valueMinus > valueCompare) return;
  // The label counts whole tenths, so the drift of the repeated subtraction never shows.
  valueCurrent = engine::Mathf::RoundHalfEven(valueCompare, 1);
  if (valueCurrent == 0) valueCurrent = 0;  // no "-0"
  SetLabel(textTime, engine::FormatGeneral(valueCurrent));
  valueCompare -= 0.1f;
  if (valueCurrent <= 0) {
    isTimeMove = false;
    if (igBlur) igBlur->SetFillAmount(0);  // spent: the overlay draws nothing
    gameObject().SetActive(false);
  }
}

}  // namespace game
