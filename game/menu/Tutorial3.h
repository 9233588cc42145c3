#pragma once
// The upgrade-screen tutorial, offered after the first lost fight. The menu enables the component
// when the tutorial is to run; its enabled flag tells that it runs.
#include "engine/core/GameObject.h"

namespace game {

class Tutorial3 : public engine::Behaviour {};

}  // namespace game
