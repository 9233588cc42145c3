#include "game/hero/ControlBoxSkill_PvP.h"

#include "game/menu/ManagerMenu.h"

namespace game {

void ControlBoxSkill_PvP::OnEnable() {
  if (parent && parent->activeInHierarchy() && ManagerMenu::typeMode == 2) StartSequence(ControlBox());
}

engine::Sequence ControlBoxSkill_PvP::ControlBox() {
  // One loop for as long as the object stays shown (hiding it ends the sequence).
  for (;;) {
    co_await engine::WaitSeconds{0.1f};
    if (boxCollision) boxCollision->SetEnabled(true);
    co_await engine::WaitSeconds{0.1f};
    if (boxCollision) boxCollision->SetEnabled(false);
  }
}

}  // namespace game
