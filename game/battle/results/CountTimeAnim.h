#pragma once
// A marker component of some animated templates; it does nothing.
#include "engine/core/GameObject.h"

namespace game {

class CountTimeAnim : public engine::Behaviour {};

}  // namespace game
