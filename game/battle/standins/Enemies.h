#pragma once
// The enemies the spawners send, as the battle calls them. Each class is a stand-in until its real
// enemy lands in game/enemies/; then this header forwards to it, class by class.
#include "game/battle/standins/StandInEnemy.h"
#include "game/enemies/map1/EnemyA1.h"

#if __has_include("game/enemies/map1/EnemyA2.h")
#include "game/enemies/map1/EnemyA2.h"
#else
namespace game {
// The body is empty because all behaviour comes from the base. It is a named class and not an
// alias, so it can be forward-declared; renaming dA2 in ManagerCanvas stops the build here.
class EnemyA2 : public StandInEnemyOf<&ManagerCanvas::dA2> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/EnemyA3.h")
#include "game/enemies/map1/EnemyA3.h"
#else
namespace game {
// The test looks for the file, not the class: once EnemyA3.h exists, this branch drops out and
// that header must supply game::EnemyA3.
class EnemyA3 : public StandInEnemyOf<&ManagerCanvas::dA3> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/EnemyA4.h")
#include "game/enemies/map1/EnemyA4.h"
#else
namespace game {
class EnemyA4 : public StandInEnemyOf<&ManagerCanvas::dA4> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/EnemyA5.h")
#include "game/enemies/map1/EnemyA5.h"
#else
namespace game {
class EnemyA5 : public StandInEnemyOf<&ManagerCanvas::dA5> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/EnemyA6.h")
#include "game/enemies/map1/EnemyA6.h"
#else
namespace game {
class EnemyA6 : public StandInEnemyOf<&ManagerCanvas::dA6> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/EnemyA7.h")
#include "game/enemies/map1/EnemyA7.h"
#else
namespace game {
class EnemyA7 : public StandInEnemyOf<&ManagerCanvas::dA7> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/EnemyA8.h")
#include "game/enemies/map1/EnemyA8.h"
#else
namespace game {
class EnemyA8 : public StandInEnemyOf<&ManagerCanvas::dA8> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/MiniBoss1.h")
#include "game/enemies/map1/MiniBoss1.h"
#else
namespace game {
// The name carries no number, so its pairing with dA9 has to be kept by hand.
class MiniBoss1 : public StandInEnemyOf<&ManagerCanvas::dA9> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map1/BossMap1.h")
#include "game/enemies/map1/BossMap1.h"
#else
namespace game {
// Takes the A entry after MiniBoss1's and adds a static reference, so code can reach this object
// without a search.
class BossMap1 : public StandInEnemyOf<&ManagerCanvas::dA10> {
 public:
  // Empty until a BossMap1 has been created, so test it before use.
  static inline engine::Ref<BossMap1> Instance;
  // Overwrites without a check: if two are created, the later one is found. As an override it runs
  // in place of a base OnCreate, not in addition to it.
  void OnCreate() override { Instance = this; }
};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC1.h")
#include "game/enemies/map2/EnemyC1.h"
#else
namespace game {
class EnemyC1 : public StandInEnemyOf<&ManagerCanvas::dC1> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC2.h")
#include "game/enemies/map2/EnemyC2.h"
#else
namespace game {
class EnemyC2 : public StandInEnemyOf<&ManagerCanvas::dC2> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC3.h")
#include "game/enemies/map2/EnemyC3.h"
#else
namespace game {
class EnemyC3 : public StandInEnemyOf<&ManagerCanvas::dC3> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC4.h")
#include "game/enemies/map2/EnemyC4.h"
#else
namespace game {
class EnemyC4 : public StandInEnemyOf<&ManagerCanvas::dC4> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC5.h")
#include "game/enemies/map2/EnemyC5.h"
#else
namespace game {
class EnemyC5 : public StandInEnemyOf<&ManagerCanvas::dC5> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC6.h")
#include "game/enemies/map2/EnemyC6.h"
#else
namespace game {
class EnemyC6 : public StandInEnemyOf<&ManagerCanvas::dC6> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC7.h")
#include "game/enemies/map2/EnemyC7.h"
#else
namespace game {
class EnemyC7 : public StandInEnemyOf<&ManagerCanvas::dC7> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC8.h")
#include "game/enemies/map2/EnemyC8.h"
#else
namespace game {
class EnemyC8 : public StandInEnemyOf<&ManagerCanvas::dC8> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC9.h")
#include "game/enemies/map2/EnemyC9.h"
#else
namespace game {
class EnemyC9 : public StandInEnemyOf<&ManagerCanvas::dC9> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map2/EnemyC10.h")
#include "game/enemies/map2/EnemyC10.h"
#else
namespace game {
// The one C type here with a static reference to itself.
class EnemyC10 : public StandInEnemyOf<&ManagerCanvas::dC10> {
 public:
  // Separate from BossMap1's reference; creating an EnemyC10 leaves that one as it was.
  static inline engine::Ref<EnemyC10> Instance;
  // Set at creation and not at enable, so hiding and showing the object again does not change it.
  void OnCreate() override { Instance = this; }
};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e1.h")
#include "game/enemies/map3/Enemy_e1.h"
#else
namespace game {
// Built on StandInEnemyOf like the A and C types, while Enemy_e2 to Enemy_e10 use StandInEnemyE;
// an entry copied from here differs from its neighbours in template as well as member.
class Enemy_e1 : public StandInEnemyOf<&ManagerCanvas::dE1> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e2.h")
#include "game/enemies/map3/Enemy_e2.h"
#else
namespace game {
class Enemy_e2 : public StandInEnemyE<&ManagerCanvas::dE2> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e3.h")
#include "game/enemies/map3/Enemy_e3.h"
#else
namespace game {
class Enemy_e3 : public StandInEnemyE<&ManagerCanvas::dE3> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e4.h")
#include "game/enemies/map3/Enemy_e4.h"
#else
namespace game {
class Enemy_e4 : public StandInEnemyE<&ManagerCanvas::dE4> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e5.h")
#include "game/enemies/map3/Enemy_e5.h"
#else
namespace game {
class Enemy_e5 : public StandInEnemyE<&ManagerCanvas::dE5> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e6.h")
#include "game/enemies/map3/Enemy_e6.h"
#else
namespace game {
class Enemy_e6 : public StandInEnemyE<&ManagerCanvas::dE6> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e7.h")
#include "game/enemies/map3/Enemy_e7.h"
#else
namespace game {
class Enemy_e7 : public StandInEnemyE<&ManagerCanvas::dE7> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e8.h")
#include "game/enemies/map3/Enemy_e8.h"
#else
namespace game {
class Enemy_e8 : public StandInEnemyE<&ManagerCanvas::dE8> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e9.h")
#include "game/enemies/map3/Enemy_e9.h"
#else
namespace game {
class Enemy_e9 : public StandInEnemyE<&ManagerCanvas::dE9> {};
}  // namespace game
#endif

#if __has_include("game/enemies/map3/Enemy_e10.h")
#include "game/enemies/map3/Enemy_e10.h"
#else
namespace game {
// The number must agree in class name, header path and member, here 10; the compiler would not
// notice a swap between two members of the same type.
class Enemy_e10 : public StandInEnemyE<&ManagerCanvas::dE10> {};
}  // namespace game
#endif
