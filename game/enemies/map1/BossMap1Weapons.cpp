/*
 * Runs the boss's laser and gun. The laser's physics step looks for the hero on the beam and keeps
 * the answer in isMinus, and its frame step turns that flag into timed damage. The gun's timer
 * launches volleys from a pool it fills itself; a launched bullet steers itself and ends by
 * switching its object off, which leaves it for a later volley. Damage is read from the owning
 * boss at the moment of the hit.
 */
#include "game/enemies/map1/BossMap1Weapons.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/map1/BossMap1.h"
#include "game/hero/HeathPlayer.h"
#include "game/hero/Player.h"

namespace game {

namespace {
// The weapon's own reference wins over the shared instance. The result can still be null, so
// callers test it before reading damage.
BossMap1* Owner(const engine::Ref<BossMap1>& boss) { return boss ? boss.get() : BossMap1::Instance.get(); }
}  // namespace

// ---------------- the laser ----------------

void LazeBossMap1::PlaceOnAxis(const engine::Ref<engine::GameObject>& o, engine::Vec3 at, float localX) {
  if (!o) return;
  // The world move comes first so that local z is worked out for this point; x and y are then
  // overwritten, y with 0 to stay on the axis.
  o->transform().SetPosition(at);
  engine::Vec3 l = o->transform().localPosition();
  o->transform().SetLocalPosition({localX, 0, l.z});
}

void LazeBossMap1::OnFixedUpdate() {
  if (!transTarget) return;
  engine::Vec3 from = transform().position(), to = transTarget->transform().position();
  engine::Physics::LinecastAll({from.x, from.y}, {to.x, to.y}, engine::Physics::kAllLayers, hit);
  isDraw = false;
  // Other colliders on the line do not stop the beam; the first hit tagged Player is taken,
  // whatever lies before it.
  for (size_t i = 0; i < hit.size(); ++i)
    if (hit[i].collider && hit[i].collider->gameObject().CompareTag("Player")) {
      isDraw = true;
      indexDraw = static_cast<int>(i);
      break;
    }
  // Measuring moves the object: its local x is read after it has been put at the point.
  auto localXAt = [](const engine::Ref<engine::GameObject>& o, engine::Vec3 at) {
    o->transform().SetPosition(at);
    return o->transform().localPosition().x;
  };
  if (isDraw) {
    // The impact and the beam's end sit on the beam's axis where the hero stands.
    engine::Vec3 at = hit[indexDraw].collider->transform().position();
    float x = 0;
    if (transObjEx) {
      x = localXAt(transObjEx, at);
      PlaceOnAxis(transObjEx, at, x);
      // With an impact object, isMinus is raised on the step that shows it and then holds until a
      // step finds no hero.
      if (!transObjEx->activeSelf()) {
        isMinus = true;
        transObjEx->SetActive(true);
      }
    } else {
      isMinus = true;
    }
    if (transExMask) PlaceOnAxis(transExMask, at, transObjEx ? x : localXAt(transExMask, at));
  } else {
    // The contact time is kept, not cleared: 0.3 s of contact, a gap and a little over 0.1 s more
    // still add up to a hit.
    isMinus = false;
    if (transObjEx && transObjEx->activeSelf()) transObjEx->SetActive(false);
    if (transExMask) PlaceOnAxis(transExMask, to, localXAt(transExMask, to));
  }
  // The beam reaches from the laser to its visible end.
  if (beam && transExMask) {
    // Local x is negative when the end lies on the other side: x = -6 gives a length of 6 and a
    // middle at -3.
    float length = std::abs(transExMask->transform().localPosition().x);
    beam->size = {length, beam->size.y};
    engine::Vec3 l = beam->transform().localPosition();
    beam->transform().SetLocalPosition({transExMask->transform().localPosition().x / 2, l.y, l.z});
  }
}

void LazeBossMap1::OnUpdate() {
  if (!isMinus) return;
  timeCountMinus += engine::Time::deltaTime();
  if (timeCountMinus <= timeDelayMinus) return;
  // The count restarts before the hero and owner are checked, so a tick without them is spent.
  timeCountMinus = 0;
  Player* hero = Player::Instance.get();
  BossMap1* owner = Owner(boss);
  if (hero && hero->heathPlayer && owner) hero->heathPlayer->SetHeath(owner->dmgLaze, nullptr, false, false);
}

// ---------------- the gun ----------------

void BulletControl_BossMap1::OnUpdate() {
  timeCount += engine::Time::deltaTime();
  if (timeCount > timeDelayCurrent) {
    timeDelayCurrent = timeDelay;
    timeCount = 0;
    Spawn_Bullet();
  }
}

void BulletControl_BossMap1::Spawn_Bullet() {
  if (!gameObject().activeInHierarchy()) return;
  bool lerp = !bodyBoss || bodyBoss->transform().localScale().x != -1;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  engine::GameObject* holder = maths ? maths->t_Bullet_Bossmap1.get() : nullptr;
  for (const auto* muzzle : {&pointSpawn1, &pointSpawn2, &pointSpawn3}) {
    engine::Vec3 at = *muzzle ? (*muzzle)->transform().position() : transform().position();
    float rotation = *muzzle ? (*muzzle)->transform().rotation() : 0.f;
    engine::GameObject* b = nullptr;
    // Three bullets a volley fill the 18 places in six volleys. From the seventh on, the oldest is
    // taken back even if it is still flying, about 6 s after its launch at a 1 s delay.
    if (static_cast<int>(list_Bullet.size()) < kBullets) {
      if (!world().HasTemplate(bullet_Boss)) return;
      b = world().Instantiate(bullet_Boss, at, holder);
      b->SetActive(false);
      list_Bullet.emplace_back(b);
    } else {
      if (count >= static_cast<int>(list_Bullet.size())) count = 0;
      b = list_Bullet[count].get();
      // The index moves on before the null test, so a lost bullet costs this muzzle one shot and
      // does not hold up the pool.
      count = count + 1 >= static_cast<int>(list_Bullet.size()) ? 0 : count + 1;
      if (!b) continue;
      b->SetActive(false);
    }
    b->transform().SetPosition(at);
    b->transform().SetRotation(rotation);
    if (auto* bullet = b->GetComponent<Bullet_BossMap1>()) {
      // Facing and owner must be set while the bullet is off, because OnEnable reads isLerp when
      // it is switched on.
      bullet->isLerp = lerp;
      if (boss) bullet->boss = boss;
    }
    b->SetActive(true);
    obj = b;
  }
}

// ---------------- the bullet ----------------

void Bullet_BossMap1::OnEnable() {
  engine::Vec3 s = transform().localScale();
  transform().SetLocalScale({isLerp ? -1.f : 1.f, s.y, s.z});
}

void Bullet_BossMap1::OnUpdate() {
  if (!pointTarget) return;
  engine::Vec3 d = pointTarget->transform().position() - transform().position();
  // The offset is not normalised, so its length scales the speed: a point 1 unit ahead gives 10
  // units per second at speed 10.
  float k = speed * engine::Time::deltaTime();
  transform().Translate({d.x * k, d.y * k, 0});
}

void Bullet_BossMap1::Burst() {
  if (ManagerMaths::Instance) {
    engine::Vec3 p = transform().position();
    ManagerMaths::Instance->Set_Ex_Bullet_BossMap1({p.x, p.y});
  }
  gameObject().SetActive(false);
}

void Bullet_BossMap1::OnTriggerEnter(engine::Collider& other) {
  // A bullet that has burst is already off, so a second contact in the same step cannot hit again.
  if (!gameObject().activeInHierarchy()) return;
  engine::GameObject& o = other.gameObject();
  if (o.CompareTag("DisWeapon") || o.CompareTag("Ground")) {
    Burst();
  } else if (o.CompareTag("Player")) {
    BossMap1* owner = Owner(boss);
    // Health is looked up on the root, since the tagged collider may sit on a child of the hero.
    auto* heathPlayer = other.transform().root().gameObject().GetComponent<HeathPlayer>();
    if (heathPlayer && owner) heathPlayer->SetHeath(owner->dmg_Bullet, nullptr, false, true);
    Burst();
  }
}

}  // namespace game
