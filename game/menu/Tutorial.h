#pragma once
// The menu tutorial. The menu enables the component when the tutorial is to run; its enabled flag
// tells that it runs.
#include "engine/core/GameObject.h"

namespace game {

class Tutorial : public engine::Behaviour {};

}  // namespace game
