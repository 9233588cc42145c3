#pragma once
// The hero's template "Prefab/Player" and the on-screen pad that drives it.
#include <string>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {
class GameController;
}  // namespace game

namespace content {

/// Registers the hero's animation controller and skeleton (content/anim/hero*.json) once per run.
void LoadHeroAnimation();

/// Builds the builder of "Prefab/Player" into the world (the registrar "10-hero" does this).
void RegisterHeroTemplate(engine::World& world);

/// Builds the skill effects that stand in the battle's world rather than on the hero (the sword's
/// slash, the mace's smash and quake, the hammer's blows) under a new object of the scene, and hands
/// them to the battle's control hub.
void BuildSkillWorldEffects(engine::World& world, game::GameController& controller);

/// Builds the on-screen pad (a JoyMove with its knob, markers and pressed images) under a canvas
/// object, at `x`, `y` in the parent's plane. Returns the pad's object.
engine::GameObject* BuildJoyMove(engine::World& world, engine::GameObject* parent, float x = -470,
                                 float y = -250);

}  // namespace content
