#pragma once
// The map-1 boss's weapons, shown only during its main attack. The laser casts its beam along the
// boss's facing every physics step: a beam through the hero ends at the hero and shows the impact,
// and its damage comes every 0.4 s of accumulated contact (not every frame). The gun fires a volley
// of three bullets from its three muzzles at once when shown and then every `timeDelay` seconds;
// the first eighteen bullets are made under the battle's bullet holder and then reused in order.
// A bullet flies straight until it meets a stopper or the ground (a burst) or the hero (a burst and a
// ranged hit). The damage comes from the boss that owns the weapon.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"

namespace game {

class BossMap1;

class LazeBossMap1 : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> transTarget, transExMask, transObjEx;
  /// The drawn beam, stretched from the laser to `transExMask`; optional.
  engine::Ref<engine::Renderer> beam;
  std::vector<engine::RaycastHit2D> hit;
  bool isDraw = false;
  int indexDraw = 0;
  bool isMinus = false;
  float timeCountMinus = 0, timeDelayMinus = 0.4f;
  /// The boss whose damage it deals (BossMap1::Instance when unset).
  engine::Ref<BossMap1> boss;

  void OnFixedUpdate() override;
  void OnUpdate() override;

 private:
  void PlaceOnAxis(const engine::Ref<engine::GameObject>& obj, engine::Vec3 at, float localX);
};

class BulletControl_BossMap1 : public engine::Behaviour {
 public:
  static constexpr int kBullets = 18;
  /// The bullet template.
  std::string bullet_Boss = "Pool/Bullet_BossMap1";
  engine::Ref<engine::GameObject> pointSpawn1, pointSpawn2, pointSpawn3;
  std::vector<engine::Ref<engine::GameObject>> list_Bullet;
  int count = 0;
  float timeDelay = 1, timeDelayCurrent = 0, timeCount = 0;
  engine::Ref<engine::GameObject> obj;
  /// The boss body whose facing the bullets take.
  engine::Ref<engine::GameObject> bodyBoss;
  engine::Ref<BossMap1> boss;

  void OnEnable() override { timeDelayCurrent = 0; }
  void OnUpdate() override;
  /// One volley: a bullet from each muzzle.
  void Spawn_Bullet();
};

class Bullet_BossMap1 : public engine::Behaviour {
 public:
  /// The point it moves toward, carried ahead of it.
  engine::Ref<engine::GameObject> pointTarget;
  float speed = 10;
  /// Fired by a boss facing right: the bullet turns round (its art faces left).
  bool isLerp = false;
  engine::Ref<BossMap1> boss;

  void OnEnable() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Burst();
};

}  // namespace game
