#pragma once
// The battle's main camera (the engine's main camera). Logic reads its position only; a shake is a
// view offset that never moves it.
#include "engine/core/GameObject.h"

namespace game {

/// The main camera's object, or nullptr when the scene has none.
engine::GameObject* FindMainCamera();
/// The main camera's x, or 0 without a camera.
float MainCameraX();

}  // namespace game
