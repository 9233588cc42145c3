#pragma once
// A marker component of some enemy templates; it does nothing.
#include "engine/core/GameObject.h"

namespace game {

class CheckKeyEnemy : public engine::Behaviour {};

}  // namespace game
