#pragma once
// The battle's two floating-text pools: damage numbers and coin gains, 60 units each, made when the
// manager is created so that the fight creates no objects for them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/results/ObjectPoolerHaveScript.h"

namespace game {

class ObjectPoolManagerHaveScript : public engine::Behaviour {
 public:
  /// The first live manager; a later one keeps it and builds its own pools.
  static inline engine::Ref<ObjectPoolManagerHaveScript> Instance;

  engine::Ref<ObjectPoolerHaveScript> numberTextPooler, coinTextPooler;
  /// The unit templates, by name.
  std::string numberTextPrefab, coinTextPrefab;
  /// The pools this manager made.
  std::vector<engine::Ref<ObjectPoolerHaveScript>> AllPool;
  /// The last pool object made.
  ObjRef go;

  void OnCreate() override;
  /// Makes the missing pools: "numberTextPooler" and "coinTextPooler", 60 units each.
  void Init();
  /// Hides every unit of every pool.
  void ClearAllPool();

 private:
  engine::Ref<ObjectPoolerHaveScript> MakePool(const char* name, const std::string& prefab);
};

}  // namespace game
