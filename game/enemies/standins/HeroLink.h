#pragma once
// What the enemies read of the hero and tell it, in one place.
//
// Stand-in: until the hero lands in game/hero/, `Player` is the battle's stand-in, which lacks
// several fields the enemies read. Those fields then live on a HeroStandIn component next to the
// Player. Once game/hero/Player.h exists every read below goes to the real Player's field of that
// name (and a missing one is a compile error), and HeroStandIn is no longer consulted.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#if __has_include("game/hero/Player.h")
#include "game/hero/Player.h"
#define GAME_ENEMIES_REAL_HERO 1
#else
#include "game/battle/standins/Player.h"
#define GAME_ENEMIES_REAL_HERO 0
#endif

namespace game {

/// The hero's fields that the battle's stand-in Player lacks (stand-in only). HeroLink adds one to
/// the hero when it first needs it; a test may add its own first.
class HeroStandIn : public engine::Behaviour {
 public:
  bool checkHeroRevival = false;
  float defaultDame = 20;
  float defaultCrit = 1;
  engine::Ref<engine::GameObject> transAttackLerp, transAttackRight;
  /// The finisher's view: enemy roots in reach.
  std::vector<engine::Ref<engine::GameObject>> visibelTarget;
  /// Enemy bodies slowed down for the finisher.
  std::vector<engine::Ref<engine::GameObject>> list_F;
  /// Times the hero was stopped for the level's last kill.
  int stoppedForWin = 0;
};

class HeroLink {
 public:
  static constexpr bool kRealHero = GAME_ENEMIES_REAL_HERO != 0;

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
  /// The stand-in fields of the hero, made on first use with melee anchors 1.2 units either side.
  template <class P>
  static HeroStandIn* Extra(const P& p) {
    engine::GameObject& hero = p.gameObject();
    if (auto* s = hero.template GetComponent<HeroStandIn>()) return s;
    auto* s = hero.template AddComponent<HeroStandIn>();
    s->transAttackLerp = MakeAnchor(hero, "transAttackLerp", -1.2f);
    s->transAttackRight = MakeAnchor(hero, "transAttackRight", 1.2f);
    return s;
  }
  static engine::GameObject* MakeAnchor(engine::GameObject& hero, const char* name, float x);

  template <class P>
  static bool CheckHeroRevivalOf(const P& p) {
    if constexpr (kRealHero || requires { p.checkHeroRevival; }) {
      return p.checkHeroRevival;
    } else {
      HeroStandIn* s = Extra(p);
      return s && s->checkHeroRevival;
    }
  }
  template <class P>
  static float DefaultDameOf(const P& p) {
    if constexpr (kRealHero || requires { p.defaultDame; }) {
      return p.defaultDame;
    } else {
      HeroStandIn* s = Extra(p);
      return s ? s->defaultDame : 0.f;
    }
  }
  template <class P>
  static float DefaultCritOf(const P& p) {
    if constexpr (kRealHero || requires { p.defaultCrit; }) {
      return p.defaultCrit;
    } else {
      HeroStandIn* s = Extra(p);
      return s ? s->defaultCrit : 0.f;
    }
  }
  template <class P>
  static engine::Transform* AnchorOf(const P& p, bool right) {
    if constexpr (kRealHero || requires { p.transAttackLerp; }) {
      return right ? TransformOf(p.transAttackRight) : TransformOf(p.transAttackLerp);
    } else {
      HeroStandIn* s = Extra(p);
      if (!s) return nullptr;
      return right ? TransformOf(s->transAttackRight) : TransformOf(s->transAttackLerp);
    }
  }
  template <class P>
  static void RemoveTargetOf(P& p, const engine::GameObject& root) {
    if constexpr (kRealHero || requires { p.fieldOfView; }) {
      if (p.fieldOfView)
        std::erase_if(p.fieldOfView->visibelTarget, [&](const auto& entry) { return Names(entry, root); });
    } else if (HeroStandIn* s = Extra(p)) {
      std::erase_if(s->visibelTarget, [&](const auto& entry) { return Names(entry, root); });
    }
  }
  template <class P>
  static void AddSlowedOf(P& p, engine::GameObject& body) {
    if constexpr (kRealHero || requires { p.list_F; }) {
      p.list_F.push_back(&body);
    } else if (HeroStandIn* s = Extra(p)) {
      s->list_F.push_back(&body);
    }
  }
  template <class P>
  static void StopForWinOf(P& p) {
    p.lockControl = true;
    p.Set_Idle_Win();
    if constexpr (kRealHero || requires { p.rb; }) {
      if (p.rb) p.rb->SetVelocity({0, 0});
    } else {
      if (auto* rb = p.gameObject().template GetComponent<engine::Rigidbody2D>()) rb->SetVelocity({0, 0});
      if (HeroStandIn* s = Extra(p)) ++s->stoppedForWin;
    }
  }
};

}  // namespace game
