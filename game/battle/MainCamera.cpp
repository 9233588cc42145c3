/*
 * Looks the main camera up on every call and keeps no pointer, so callers must handle having none.
 */
#include "game/battle/MainCamera.h"

#include "engine/render/Camera.h"

namespace game {

engine::GameObject* FindMainCamera() {
  engine::Camera* cam = engine::Camera::main();
  return cam ? &cam->gameObject() : nullptr;
}

float MainCameraX() {
  engine::GameObject* cam = FindMainCamera();
  return cam ? cam->transform().position().x : 0.f;
}

}  // namespace game
