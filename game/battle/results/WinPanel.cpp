/*
 * Calls Check_X2_Coin at each enable, if a battle canvas exists.
 */
#include "game/battle/results/WinPanel.h"

#include "game/battle/ManagerCanvas.h"

namespace game {

void WinPanel::OnEnable() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Check_X2_Coin();
}

}  // namespace game
