#pragma once
// The body relay of EnemyA6: the bomber's clips raise no events, so it relays nothing.
#include "engine/core/GameObject.h"

namespace game {

class BodyA6 : public engine::Behaviour {};

}  // namespace game
