#pragma once
// The looks of the window's figures and shapes (see engine/render/Figures.h), registered with the
// content.
#include <string>

#include "engine/render/Figures.h"

namespace content {

/// The look of an enemy by its pool tag ("EnemyA7"): its colour, and its size class and mark for the
/// mini-bosses (type 9) and bosses (type 10).
engine::FigureLook EnemyLook(const std::string& tag);

/// Registers every look, shape and the status probe (RegisterAll does it).
void RegisterLooks();

}  // namespace content
