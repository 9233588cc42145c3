/*
 * Drives the revive countdown in fixed steps per frame. Enabling resets the counters, the ring and
 * the buttons; each update moves the ring and lowers the shown number when `timeCount` passes
 * `timeDelay`. At zero or on decline, Set_Lose_Panel hands over to the canvas and deactivates the
 * panel, and disabling it shows the battle controls again.
 */
#include "game/battle/results/RevivalPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Services.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

// About 50 frames make up one count of 1, so the real length of the countdown follows the frame
// rate.
constexpr float kStep = 0.02f;

}  // namespace

void RevivalPanel::OnCreate() { Instance = this; }

void RevivalPanel::OnEnable() {
  SetShown(obj_Btn_Coin, false);
  SetShown(btnExit, false);
  indexTime = 10;
  timeCount = 0;
  // Each opening runs the ring and the count from their start, so that an offer restarted after a
  // video try shows a ring that empties with its count.
  timeDelay = 0.3f;
  timeCount_PointLight = 0;
  isTime = true;
  SetLabel(textAmount, "10");
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Check_Lock_Video();
  if (pointLight) pointLight->transform().SetLocalRotation(0);
  amount = angel = 0;
  if (ig_Circle) ig_Circle->SetFillAmount(1);
  if (TrackingManager* tracking = TrackingManager::instance.get()) {
    ManagerWave* wave = ManagerWave::Instance.get();
    // Modes other than 0 and 1 send no event here. The level index counts from 0, hence the + 1;
    // the survival stage is raised to at least 1, also when there is no wave manager.
    if (ManagerMenu::typeMode == 0) {
      tracking->EVENT_LEVELS_CAMPAGIN(0, (wave ? wave->indexLevel : 0) + 1, false, false, false, true);
    } else if (ManagerMenu::typeMode == 1) {
      tracking->EVENT_LEVELS_SURVIVAL(0, 0, 0, std::max(wave ? wave->numberStage : 0, 1));
    }
  }
}

void RevivalPanel::OnStart() {
  int level = ManagerWave::Instance ? ManagerWave::Instance->indexLevel : 0;
  SetLabel(text_Level, "LEVEL " + std::to_string(level + 1));
}

void RevivalPanel::OnDisable() {
  if (ManagerCanvas::Instance) SetShown(ManagerCanvas::Instance->obj_Control_UI, true);
}

void RevivalPanel::OnUpdate() {
  if (!isTime) return;
  timeCount += kStep;
  timeCount_PointLight += kStep;
  amount = timeCount_PointLight / 10;
  // The ring runs on its own total, which is not reset between counts. At 5 it is half full,
  // `amount` is 0.5 and the light stands at -180 degrees.
  if (ig_Circle) ig_Circle->SetFillAmount((10 - timeCount_PointLight) / 10);
  angel = amount * 360;
  if (pointLight) pointLight->transform().SetLocalRotation(-angel);
  if (timeCount <= timeDelay) return;
  // The first count comes after 0.3 and the nine others after 1 each, about 9.3 in all, so a
  // little of the ring is left when the number reaches 0.
  timeDelay = 1;
  timeCount = 0;
  indexTime -= 1;
  // The active test lets this run once per opening, as later counts find the group already shown.
  if (indexTime <= 6 && obj_Btn_Coin && !obj_Btn_Coin->activeInHierarchy()) {
    SetShown(obj_Btn_Coin, true);
    SetShown(btnExit, true);
  }
  SetLabel(textAmount, std::to_string(indexTime));
  if (indexTime <= 0) {
    // Stopped before the panels change, so no later update can end the fight a second time.
    isTime = false;
    Set_Lose_Panel();
    gameObject().SetActive(false);
  }
}

void RevivalPanel::Set_Lose_Panel() {
  if (AdmobScript::Instance) AdmobScript::Instance->ShowInter();
  if (ManagerCanvas* canvas = ManagerCanvas::Instance.get()) {
    // Mode 0 ends in the loss panel; the other modes reach their results through WinPanel.
    if (ManagerMenu::typeMode == 0) {
      canvas->Set_Lose_Panel();
    } else {
      canvas->WinPanel();
    }
  }
  gameObject().SetActive(false);
}

void RevivalPanel::Btn_Exit() {
  Set_Lose_Panel();
  if (TrackingManager::instance)
    TrackingManager::instance->EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP("", "click_no_thanks", "", "");
}

}  // namespace game
