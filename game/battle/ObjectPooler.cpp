/*
 * Serves requests by tag from one growing list: a scan for a free object comes first, and only
 * when it finds none is a template instantiated and its copy remembered for later scans.
 */
#include "game/battle/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace game {

engine::Ref<ObjectPooler> ObjectPooler::sharedInstance;

void ObjectPooler::OnCreate() { sharedInstance = this; }

engine::GameObject* ObjectPooler::GetPooledObject(std::string_view tag, engine::GameObject* parent) {
  // Free means hidden itself: an object shown under a hidden parent may still belong to a user.
  for (auto& ref : pooledObjects) {
    engine::GameObject* obj = ref.get();
    if (obj && !obj->activeSelf() && obj->tag == tag) return obj;
  }
  for (const ObjectPoolItem& item : itemsToPool) {
    if (item.tag != tag || !item.shouldExpand) continue;
    engine::GameObject* copy = world().Instantiate(item.objectToPool, parent ? parent : &gameObject());
    // The scan compares the copy's own tag, so a mismatched copy is not found again under the
    // item's tag and each request creates another.
    if (copy->tag != item.tag) {
      engine::Log::Error("pool item '" + item.objectToPool + "' is listed with tag '" + item.tag +
                         "' but its template is tagged '" + copy->tag + "'");
    }
    // The copy is returned still hidden, so a second request made before the caller shows it gets
    // the same object.
    copy->SetActive(false);
    pooledObjects.push_back(copy);
    return copy;
  }
  return nullptr;
}

}  // namespace game
