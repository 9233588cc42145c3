#pragma once
// The parts that the templates of the animator-driven map-1 enemies share: the dispatcher, health,
// death and idle timer on the root, the mirrored `bodyRotate` as the root's first child with the
// animated body and its flinch markers, the hero-blocking box, the shadow, the hurt box on the
// "Enemy" layer, the small health bar with its fill (EnemyBar.h), and the effect and number points.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {
class DieEnemy;
class EnemyStateMachine;
class HeathEnemy;
class IdleEnemy;
class ManagerStateEnemy;
class MoveTargetPlayer;
class TriggerAttackEnemy;
}  // namespace game

namespace content {

/// What BuildEnemyParts made, for the enemy's own template to finish.
struct EnemyParts {
  game::ManagerStateEnemy* state = nullptr;
  game::HeathEnemy* heath = nullptr;
  game::DieEnemy* die = nullptr;
  game::IdleEnemy* idle = nullptr;
  /// The approach mover, or nullptr when the template asked for none.
  game::MoveTargetPlayer* mover = nullptr;
  engine::GameObject* bodyRotate = nullptr;
  /// The animated body (the controller's object): the enemy adds its body relay here.
  engine::GameObject* body = nullptr;
};

/// Fills a template root for enemy `enemy` (its script, already on the root) of map 1 type
/// `typeEnemy`, tagged `tag`, with the body played by the controller `controller`.
EnemyParts BuildEnemyParts(engine::GameObject& root, game::EnemyStateMachine& enemy, const std::string& tag,
                           int typeEnemy, const std::string& controller, engine::RenderColor color,
                           bool withMover = true);

/// A child object, placed at `local`.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vec3 local);
/// A drawn rectangle on `o`.
engine::Renderer* Look(engine::GameObject& o, const std::string& sprite, engine::Vec2 size,
                       engine::RenderColor color);
/// An enemy hit box: a trigger of `size` centred at `local`, off until a clip switches it on.
game::TriggerAttackEnemy* HitBox(engine::GameObject& parent, const std::string& name, engine::Vec3 local,
                                 engine::Vec2 size, game::HeathEnemy* heath);
/// Loads a controller of content/anim and registers it under its name.
void LoadEnemyController(const std::string& file);

}  // namespace content
