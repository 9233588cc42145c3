#pragma once
// One pool of floating-text units, copies of one template. A unit is busy while it is shown and free
// once its template has hidden it; a request that finds every unit busy makes one more, so the pool
// never runs out (it grows and never shrinks).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/results/UnitParent.h"

namespace game {

class ObjectPoolerHaveScript : public engine::Behaviour {
 public:
  /// Where new units go; the pool's own object when not set.
  ObjRef Parent;
  /// The name of the unit template (its root carries a UnitParent).
  std::string unitPooledObject;
  /// The units in creation order.
  std::vector<engine::Ref<UnitParent>> PooledUnit;
  int PoolLength = 10;  ///< not read

  /// Starts a new empty list and makes `length` units (none below 1).
  void InitializeUnit(int length);
  /// Makes one hidden unit at the end of the list; nullptr (reported) when the template is missing
  /// or its root has no UnitParent.
  UnitParent* CreateUnitObjectInPool();
  /// The first free unit (hidden itself), or a new one when all are busy; it is returned hidden: the
  /// caller places it, calls Display and shows it. nullptr only when no unit can be made.
  UnitParent* GetUnitPooledObject();

 private:
  bool reported_ = false;  ///< a missing template is reported once
};

}  // namespace game
