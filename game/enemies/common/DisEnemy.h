#pragma once
// An empty marker some enemy templates carry; it has no behaviour.
#include "engine/core/GameObject.h"

namespace game {

class DisEnemy : public engine::Behaviour {};

}  // namespace game
