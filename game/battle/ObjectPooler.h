#pragma once
// The battle's object reuse by tag: enemies, the dropped coin, the blood effect and the map-3
// shots are taken from it by tag and given back by hiding them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class ObjectPooler : public engine::Behaviour {
 public:
  /// One kind of pooled object: copies of the named template, whose tag is the pool key.
  struct ObjectPoolItem {
    int amountToPool = 0;       ///< not read: the pool starts empty and grows on demand
    std::string objectToPool;   ///< name of the template
    std::string tag;            ///< the template's tag (checked against the first copy)
    bool shouldExpand = true;   ///< only items with it set may create objects
  };

  /// The pool of the running battle; set when created, reads absent once the scene is gone.
  static engine::Ref<ObjectPooler> sharedInstance;

  std::vector<ObjectPoolItem> itemsToPool;
  /// Every object the pool created, in creation order; never shrinks.
  std::vector<engine::Ref<engine::GameObject>> pooledObjects;

  void OnCreate() override;

  /// The first free object with the tag (hidden itself), or a new hidden copy of the first
  /// expandable item with that tag under `parent` (the pool's object when none); nullptr when
  /// neither exists. The caller places, configures and shows it; hiding it gives it back.
  engine::GameObject* GetPooledObject(std::string_view tag, engine::GameObject* parent = nullptr);
};

}  // namespace game
