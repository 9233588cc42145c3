#include "game/battle/results/WinPanel.h"

#include "game/battle/ManagerCanvas.h"

namespace game {

namespace {
template <class C>
void CheckX2Coin(C& canvas) {
  if constexpr (requires { canvas.Check_X2_Coin(); }) canvas.Check_X2_Coin();
}
}  // namespace

void WinPanel::OnEnable() {
  if (ManagerCanvas::Instance) CheckX2Coin(*ManagerCanvas::Instance);
}

}  // namespace game
