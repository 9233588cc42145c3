#pragma once
// The templates of the map-2 bosses' projectiles that the battle's effect rings copy:
// "Ring/C9_Bullet" (the mini-boss's bullet), "Ring/Ex_Sword_C10" (the boss's sword wave, four
// variants), "Ring/Ex_Bullet_BossMap1" (the bullet burst), and "Effect/C9_Strike", the strike of the
// mini-boss's bullet walk (the battle scene puts a row of them under `trans_Bullet_Atk5`).
namespace engine {
class World;
}

namespace content {

void RegisterMap2BossShotTemplates(engine::World& world);

/// The number of strikes of the mini-boss's bullet walk.
inline constexpr int kC9StrikeCount = 6;

}  // namespace content
