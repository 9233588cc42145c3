#pragma once
// The boost countdown widget (its home is game/battle/results/).
#include "game/battle/results/TimeX2.h"
