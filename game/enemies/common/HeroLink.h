#pragma once
// What the enemies read of the hero and tell it, in one place.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hero/Player.h"

namespace game {

class HeroLink {
 public:
  static Player* Hero() { return Player::Instance.get(); }
  /// The hero's root position, or the origin without a hero.
  static engine::Vec3 Position() { return Hero() ? Hero()->transform().position() : engine::Vec3{}; }
  static bool IsDie() { return Hero() && Hero()->isDie; }
  static bool IsKetLieu() { return Hero() && Hero()->isKetLieu; }
  static int IndexTypeWeapon() { return Hero() ? Hero()->indexTypeWeapon : 0; }
  static const DPlayer* Levels() { return Hero() ? &Hero()->dPlayer : nullptr; }
  static bool CheckHeroRevival() { return Hero() && CheckHeroRevivalOf(*Hero()); }
  static float DefaultDame() { return Hero() ? DefaultDameOf(*Hero()) : 0.f; }
  static float DefaultCrit() { return Hero() ? DefaultCritOf(*Hero()) : 0.f; }
  /// The hero's left (`right` false) or right melee anchor, or nullptr.
  static engine::Transform* AttackAnchor(bool right) { return Hero() ? AnchorOf(*Hero(), right) : nullptr; }
  /// Takes the enemy out of the finisher's view.
  static void RemoveFinisherTarget(const engine::GameObject& enemyRoot) {
    if (Hero()) RemoveTargetOf(*Hero(), enemyRoot);
  }
  /// Hands a slowed enemy body to the finisher, which restores it when it ends.
  static void AddSlowedBody(engine::GameObject& body) {
    if (Hero()) AddSlowedOf(*Hero(), body);
  }
  /// The level's last kill: the hero's input is locked, it stops in its idle pose and stands still.
  static void StopForWin() {
    if (Hero()) StopForWinOf(*Hero());
  }

 private:
  static engine::Transform* TransformOf(engine::Transform* t) { return t; }
  static engine::Transform* TransformOf(engine::GameObject* o) { return o ? &o->transform() : nullptr; }
  static engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& o) {
    return o ? &o->transform() : nullptr;
  }
  static bool Names(engine::Transform* t, const engine::GameObject& o) { return t && &t->gameObject() == &o; }
  static bool Names(const engine::GameObject* p, const engine::GameObject& o) { return p == &o; }
  static bool Names(const engine::Ref<engine::GameObject>& r, const engine::GameObject& o) {
    return r.get() == &o;
  }
  static bool CheckHeroRevivalOf(const Player& p) { return p.checkHeroRevival; }
  static float DefaultDameOf(const Player& p) { return p.defaultDame; }
  static float DefaultCritOf(const Player& p) { return p.defaultCrit; }
  static engine::Transform* AnchorOf(const Player& p, bool right) {
    return right ? TransformOf(p.transAttackRight) : TransformOf(p.transAttackLerp);
  }
  static void RemoveTargetOf(Player& p, const engine::GameObject& root) {
    if (p.fieldOfView)
      std::erase_if(p.fieldOfView->visibelTarget, [&](const auto& entry) { return Names(entry, root); });
  }
  static void AddSlowedOf(Player& p, engine::GameObject& body) { p.list_F.push_back(&body); }
  static void StopForWinOf(Player& p) {
    p.lockControl = true;
    p.Set_Idle_Win();
    if (p.rb) p.rb->SetVelocity({0, 0});
  }
};

}  // namespace game
