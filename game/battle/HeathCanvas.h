#pragma once
// The enemy health bar (its home is game/battle/results/).
#include "game/battle/results/HeathCanvas.h"
