#pragma once
// The self-hiding effect component (its home is game/battle/results/).
#include "game/battle/results/DisObj.h"
