/*
 * Keeps a list of copies of one template and hands out the first that is not itself shown, adding
 * a copy when it finds none. There is no call to give a unit back: deactivating it is enough.
 */
#include "game/battle/results/ObjectPoolerHaveScript.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

void ObjectPoolerHaveScript::InitializeUnit(int length) {
  PooledUnit.clear();
  for (int i = 0; i < length; ++i) CreateUnitObjectInPool();
}

UnitParent* ObjectPoolerHaveScript::CreateUnitObjectInPool() {
  engine::World& w = world();
  if (unitPooledObject.empty() || !w.HasTemplate(unitPooledObject)) {
    // The flag is shared with the missing-component case below, so a pool logs its first failure
    // and stays quiet while InitializeUnit repeats the attempt.
    if (reported_) return nullptr;
    reported_ = true;
    engine::Log::Error("floating texts: the pool \"" + gameObject().name + "\" has no unit template \"" +
                       unitPooledObject + "\"");
    return nullptr;
  }
  engine::GameObject* holder = Parent ? Parent.get() : &gameObject();
  engine::GameObject* copy = w.Instantiate(unitPooledObject, holder);
  // Must be hidden before it is listed, because the search takes a shown unit for a busy one.
  copy->SetActive(false);
  auto* unit = copy->GetComponent<UnitParent>();
  if (!unit) {
    if (!reported_)
      engine::Log::Error("floating texts: the template \"" + unitPooledObject + "\" has no text unit");
    reported_ = true;
    // Without a unit the copy could not be listed or reused, so it is removed from the holder.
    w.Destroy(copy);
    return nullptr;
  }
  PooledUnit.push_back(unit);
  return unit;
}

UnitParent* ObjectPoolerHaveScript::GetUnitPooledObject() {
  // Free means hidden itself: a unit shown under a hidden holder still belongs to its show.
  for (auto& ref : PooledUnit)
    if (ref && !ref->gameObject().activeSelf()) return ref.get();
  return CreateUnitObjectInPool();
}

}  // namespace game
