/*
 * Small behaviours that carry the game from one scene to the next and keep the store on disk. A
 * loading screen drives its load as a frame-by-frame sequence, while the two persistent objects
 * use a static reference to decide which copy survives. The frame-rate display shares a named time
 * hold between its key handler and its reload method.
 */
#include "game/battle/SceneFlow.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

engine::Ref<SaveAllData> SaveAllData::sa;
engine::Ref<DontDestroy> DontDestroy::Instance;

void Load::OnStart() {
  auto& prefs = engine::Prefs::Global();
  for (const char* key : {"SaveDir", "Get_Day_First"}) {
    if (!prefs.HasKey(key)) {
      prefs.SetInt(key, 0);
      prefs.Save();
    }
    prefs.SetInt(key, 0);
    prefs.Save();
  }
}

void Loading::OnStart() {
  if (levelLoad == "Menu" && AdmobScript::Instance) AdmobScript::Instance->HideBanner();
  if (LoadingBar) LoadingBar->SetFillAmount(0);
  StartSequence(AsynchronousLoad(levelLoad));
}

engine::Sequence Loading::AsynchronousLoad(std::string scene) {
  co_await engine::WaitFrame{};
  auto op = world().LoadSceneAsync(scene);
  // Holding activation keeps this screen up while the load runs; the loop lifts the hold at 0.9,
  // and without that step isDone would never come.
  op->allowSceneActivation = false;
  while (!op->isDone) {
    if (LoadingBar) LoadingBar->SetFillAmount(op->progress);
    // A held load stops at 0.9 until it may activate.
    if (op->progress >= 0.9f) op->allowSceneActivation = true;
    // Yields once per pass, so the bar is redrawn and the load can advance between checks.
    co_await engine::WaitFrame{};
  }
}

void SaveAllData::OnCreate() {
  // The first copy finds the reference absent and claims it. A copy arriving with a later scene
  // finds another object there and destroys itself at once, returning before it can touch the
  // reference.
  if (sa && sa.get() != this) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  sa = this;
  world().DontDestroyOnLoad(&gameObject());
}

void SaveAllData::OnApplicationQuit() { engine::Prefs::Global().SaveNow(); }

void SaveAllData::OnApplicationPause(bool paused) {
  if (paused) engine::Prefs::Global().SaveNow();
}

void SaveAllData::OnApplicationFocus(bool focused) {
  if (!focused) engine::Prefs::Global().SaveNow();
}

void DontDestroy::OnCreate() {
  if (Instance && Instance.get() != this) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(&gameObject());
}

void ExitAllButton::Exit() {
  if (MusicManager::Instance) MusicManager::Instance->Click();
  SetShown(objExit, false);
}

void FPS::OnUpdate() {
  // The IsHeld check makes repeated presses of P take the hold once, which the single release in
  // ReLoadPlay then matches.
  if (engine::Input::GetKeyDown(engine::KeyCode::P) && !engine::Time::IsHeld(kDebugHold))
    engine::Time::Hold(kDebugHold);
  // Real frame time, so that the display stays meaningful while the clock is frozen.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  // The guard avoids dividing by zero before any frame time has been added. A smoothed time of
  // 0.02 s shows 50.
  if (deltaTime > 0) SetLabel(SHOW, std::to_string(engine::Mathf::RoundToInt(1 / deltaTime)));
}

void FPS::ReLoadPlay() {
  world().LoadScene(world().activeSceneIndex());
  engine::Time::Release(kDebugHold);
  engine::Time::SetTimeScale(1);
}

}  // namespace game
