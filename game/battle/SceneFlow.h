#pragma once
// The hand-over between scenes: the start-up reset, the loading screen, the save flush, the keep-alive
// object, the close button and the frame-rate display.
//
// Scenes: "Menu" (main menu), "GamePlay" (the battle of every mode), "FadeMenu" (loading screen from a
// battle to the menu), "FadeGamePlay" (loading screen to the next campaign level). The stored
// "SaveDir" tells the next menu start which panel to open (0 start, 1 campaign map, 2 upgrades).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "game/battle/BattleRefs.h"

namespace game {

/// At its first start: "SaveDir" and "Get_Day_First" back to 0 (created if missing), each saved.
class Load : public engine::Behaviour {
 public:
  void OnStart() override;
};

/// A loading screen: at its first start loads `levelLoad` in the background, shows the progress in
/// `LoadingBar`, and lets the new scene replace it once the load is ready.
class Loading : public engine::Behaviour {
 public:
  ImageRef LoadingBar;
  std::string levelLoad;
  void OnStart() override;

 private:
  engine::Sequence AsynchronousLoad(std::string scene);
};

/// Flushes the store to disk on quit, on pause and on focus loss. The first copy lives across
/// scene loads; a later copy removes itself when created.
class SaveAllData : public engine::Behaviour {
 public:
  static engine::Ref<SaveAllData> sa;
  void OnCreate() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
};

/// Keeps its object (and what the scene places under it) alive across scene loads; first copy only.
class DontDestroy : public engine::Behaviour {
 public:
  static engine::Ref<DontDestroy> Instance;
  void OnCreate() override;
};

/// A close button: plays the click and hides `objExit`.
class ExitAllButton : public engine::Behaviour {
 public:
  ObjRef objExit;
  void Exit();
  ENGINE_METHODS(ExitAllButton, Behaviour, ENGINE_METHOD(Exit))
};

/// Debug frame-rate display. P freezes the game clock until ReLoadPlay reloads the scene.
class FPS : public engine::Behaviour {
 public:
  float deltaTime = 0;  ///< the smoothed frame time in seconds
  TextRef SHOW;
  void OnUpdate() override;
  void ReLoadPlay();
  ENGINE_METHODS(FPS, Behaviour, ENGINE_METHOD(ReLoadPlay))

 private:
  static constexpr const char* kDebugHold = "fps";
};

}  // namespace game
