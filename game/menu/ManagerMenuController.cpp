/*
 * Keeps the first live Instance and destroys the object of any later copy.
 */
#include "game/menu/ManagerMenuController.h"

#include "engine/core/World.h"

namespace game {

void ManagerMenuController::OnCreate() {
  if (Instance) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
}

}  // namespace game
