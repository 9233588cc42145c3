#include "game/battle/standins/Enemies.h"

namespace game {
#if !__has_include("game/enemies/map1/BossMap1.h")
engine::Ref<BossMap1> BossMap1::Instance;
#endif
#if !__has_include("game/enemies/map2/EnemyC10.h")
engine::Ref<EnemyC10> EnemyC10::Instance;
#endif
}  // namespace game

#include "game/battle/standins/MoveShadow.h"
#if !__has_include("game/enemies/common/MoveShadow.h")
namespace game {
engine::Ref<MoveShadow> MoveShadow::Instance;
}  // namespace game
#endif
