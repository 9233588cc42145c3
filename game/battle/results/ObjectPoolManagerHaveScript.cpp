/*
 * Builds the two pools as child objects on creation and lists them in `AllPool`, which the bulk
 * hide walks.
 */
#include "game/battle/results/ObjectPoolManagerHaveScript.h"

#include "engine/core/World.h"

namespace game {

void ObjectPoolManagerHaveScript::OnCreate() {
  if (!Instance) Instance = this;
  Init();
}

engine::Ref<ObjectPoolerHaveScript> ObjectPoolManagerHaveScript::MakePool(const char* name,
                                                                          const std::string& prefab) {
  engine::GameObject* obj = world().CreateObject(name, &gameObject());
  go = obj;
  auto* pool = obj->AddComponent<ObjectPoolerHaveScript>();
  // The template name must be set before InitializeUnit, which copies the template of that name.
  pool->unitPooledObject = prefab;
  pool->InitializeUnit(60);
  AllPool.push_back(pool);
  return pool;
}

void ObjectPoolManagerHaveScript::Init() {
  // A pooler that is already set is kept and not added to `AllPool`, so calling Init again makes
  // no second pool.
  if (!numberTextPooler) numberTextPooler = MakePool("numberTextPooler", numberTextPrefab);
  if (!coinTextPooler) coinTextPooler = MakePool("coinTextPooler", coinTextPrefab);
}

void ObjectPoolManagerHaveScript::ClearAllPool() {
  for (auto& pool : AllPool)
    if (pool)
      for (auto& child : pool->gameObject().children()) child->SetActive(false);
}

}  // namespace game
