/*
 * Picks stop points and boundaries for movers and puts the fight's shots, blasts, coins and flying
 * numbers on screen by reusing objects. Shots and blasts go through UseRing, which creates objects
 * from a template until a ring is full and then reuses them in turn. Coins and number labels come
 * from holders already in the scene, whose children OnStart collects, so both depend on it having
 * run. Damage and facing are written into an object before it is switched on. ChooseTrans and
 * ChooseBoundary share the field indexWaveCurent, each overwriting it.
 */
#include "game/battle/ManagerMaths.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/map1/Boom.h"
#include "game/enemies/common/MoveForward.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map2/Bullet_C9_10_Map2.h"
#include "game/enemies/map2/Trigger_Bullet_C5.h"
#include "game/hero/Player.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

engine::Ref<ManagerMaths> ManagerMaths::Instance;

namespace {
// Offsets added to an anchor's x, so that movers sent in succession to the same anchor stop at
// different places.
constexpr std::array<float, 9> kStopDistances = {0.2f, 0.8f, 0.3f, 0.55f, 0.6f, 0.4f, 0.1f, 0.35f, 0.67f};
/// The flying labels cycle over this many labels of their holder.
constexpr int kLabelCycle = 11;

// Rebuilds the list in sibling order, which is the order Label later cycles in. A missing holder
// leaves the list empty, and Label then does nothing.
void FillFromChildren(const ObjRef& holder, std::vector<ObjRef>& list) {
  list.clear();
  if (!holder) return;
  for (auto& child : holder->children()) list.push_back(child.get());
}

template <class T>
T* ComponentOn(engine::GameObject& obj) {
  return obj.GetComponent<T>();
}
// A child index past the end gives nullptr, as does a missing component, so one test by the caller
// covers both.
template <class T>
T* ComponentOnChild(engine::GameObject& obj, size_t child) {
  return child < obj.children().size() ? obj.children()[child]->GetComponent<T>() : nullptr;
}
}  // namespace

void ManagerMaths::OnCreate() { Instance = this; }

void ManagerMaths::OnStart() {
  ObjCoin.clear();
  // ObjCoin is a deque, because Spawn_Coin takes from its front, so the vector helper used for the
  // label lists does not fit it.
  if (t_Coin)
    for (auto& child : t_Coin->children()) ObjCoin.push_back(child.get());
  FillFromChildren(t_CoinFly, ObjCoinFly);
  FillFromChildren(t_CoinFly_H, ObjCoinFly_H);
  FillFromChildren(t_CoinFly_C, ObjCoinFly_C);
}

// ---------------- geometry ----------------

float ManagerMaths::DistanceRandom() {
  // Despite the name this is a fixed cycle: the entry at indexStt is returned, then the index
  // moves on, with 8 followed by 0. An index outside the table repeats the last value and leaves
  // only the index to change.
  if (indexStt >= 0 && indexStt < static_cast<int>(kStopDistances.size())) inndexValue = kStopDistances[indexStt];
  indexStt = indexStt + 1 >= static_cast<int>(kStopDistances.size()) ? 0 : indexStt + 1;
  return inndexValue;
}

// Both arguments count from 1 and are not checked here; ChooseTrans tests the ranges before it
// calls.
const ObjRef* ManagerMaths::Target(int k, int g) const {
  const ObjRef* table[4][4] = {{&trans1_1, &trans1_2, &trans1_3, &trans1_4},
                               {&trans2_1, &trans2_2, &trans2_3, &trans2_4},
                               {&trans3_1, &trans3_2, &trans3_3, &trans3_4},
                               {&trans4_1, &trans4_2, &trans4_3, &trans4_4}};
  return table[k - 1][g - 1];
}

// Four siblings in a row share one anchor: place 6 gives 6 / 4 + 1 = 2, so type 3 yields trans3_2.
// A null transform, a place above 15 or a type outside 1 to 4 returns the anchor chosen last,
// which may be null.
engine::GameObject* ManagerMaths::ChooseTrans(int type, const engine::Transform* trans) {
  int place = trans ? trans->GetSiblingIndex() : -1;
  indexWaveCurent = place;
  if (place < 0 || place > 15 || type < 1 || type > 4) return transCurrent.get();
  transCurrent = *Target(type, place / 4 + 1);
  return transCurrent.get();
}

engine::Vec2 ManagerMaths::Choose1From4Target(const engine::Transform* trans) {
  // The upper bound is exclusive, so k is 0 to 3 and k + 1 stays within the types ChooseTrans
  // accepts.
  int k = engine::Random::Current().Range(0, 4);
  indexPointStt = k;
  engine::GameObject* anchor = ChooseTrans(k + 1, trans);
  engine::Vec3 p = anchor ? anchor->transform().position() : engine::Vec3{};
  // Without an anchor the mover still gets a point: the origin shifted by the next offset.
  if (!anchor) engine::Log::Error("ManagerMaths: no target point for the mover's area");
  pointChoose = {p.x + DistanceRandom(), p.y};
  return pointChoose;
}

engine::GameObject* ManagerMaths::ChooseBoundary(bool isLerp) {
  indexWaveCurent = ManagerWave::Instance ? ManagerWave::Instance->indexWaveCurent : 0;
  // Waves up to 4 use pair 1, 5 to 8 pair 2, 9 to 12 pair 3 and later ones pair 4. With no wave
  // manager the index is 0, hence pair 1.
  int pair = indexWaveCurent <= 4 ? 1 : indexWaveCurent <= 8 ? 2 : indexWaveCurent <= 12 ? 3 : 4;
  const ObjRef* lerp[] = {&transBoundaryLerp1, &transBoundaryLerp2, &transBoundaryLerp3, &transBoundaryLerp4};
  const ObjRef* right[] = {&transBoundaryRight1, &transBoundaryRight2, &transBoundaryRight3,
                           &transBoundaryRight4};
  transBoudary = isLerp ? *lerp[pair - 1] : *right[pair - 1];
  return transBoudary.get();
}

float ManagerMaths::Get_Point_XH_C6() {
  // Draws without putting back: a refilled list gives each of the five points once over five calls
  // before it is filled again. The last point of one round may still be the first of the next.
  if (list_R_C6.empty()) list_R_C6 = {0, 1, 2, 3, 4};
  int at = engine::Random::Current().Range(0, static_cast<int>(list_R_C6.size()));
  int v = list_R_C6[at];
  list_R_C6.erase(list_R_C6.begin() + at);
  const ObjRef* points[] = {&tras_XH_C6_1, &tras_XH_C6_2, &tras_XH_C6_3, &tras_XH_C6_4, &tras_XH_C6_5};
  return v >= 0 && v < 5 ? PositionOf(*points[v]).x : 0.f;
}

// ---------------- rings ----------------

engine::GameObject* ManagerMaths::UseRing(EffectRing& ring, int n, engine::Vec3 point, const Setup& setup,
                                          const Setup& beforeReuse) {
  // A ring entry lost with its holder is made again in place.
  auto create = [&]() -> engine::GameObject* {
    // Checked before instantiating, so a missing template costs a log line and a null result,
    // which the callers here ignore.
    if (!world().HasTemplate(ring.obj)) {
      engine::Log::Error("ManagerMaths: no template \"" + ring.obj + "\" for an effect ring");
      return nullptr;
    }
    engine::GameObject* obj = world().Instantiate(ring.obj, point, ring.t.get());
    // Rotation is reset only on creation. A reused object keeps its last one, so an effect that
    // needs a direction must set it in its setup.
    obj->transform().SetRotation(0);
    if (setup) setup(*obj);
    obj->SetActive(true);
    return obj;
  };
  if (static_cast<int>(ring.objects.size()) < n) {
    engine::GameObject* obj = create();
    // A failed creation adds no entry, so the next call tries to grow the ring again.
    if (obj) ring.objects.push_back(obj);
    return obj;
  }
  // The index advances before use: with n = 10, 9 wraps to 0. Entries beyond n are not reached,
  // and the size test above guarantees that the slot exists.
  ring.index = ring.index + 1 >= n ? 0 : ring.index + 1;
  engine::GameObject* obj = ring.objects[ring.index].get();
  if (!obj) {
    obj = create();
    ring.objects[ring.index] = obj;
    return obj;
  }
  // Runs before the object is switched off and moved, because the hook needs its old position and
  // whether it was still active.
  if (beforeReuse) beforeReuse(*obj);
  // Switching off first makes the later activation a real change even for an object still on show.
  // Position and setup come in between, so it reappears with its new values.
  obj->SetActive(false);
  obj->transform().SetPosition(point);
  if (setup) setup(*obj);
  obj->SetActive(true);
  return obj;
}

void ManagerMaths::Set_EX_Boom(engine::Vec3 point, float dmg) {
  UseRing(EX_Boom, 10, point, [dmg](engine::GameObject& o) {
    if (auto* box = ComponentOn<TriggerAttackEnemy>(o)) box->dmg = dmg;
  });
}

void ManagerMaths::Set_EX_Boom_A6(engine::Vec3 point, float dmg) {
  // Here the damage box sits on the effect's first child, not on the object itself as in
  // Set_EX_Boom.
  UseRing(EX_Boom_A6, 10, point, [dmg](engine::GameObject& o) {
    if (auto* box = ComponentOnChild<TriggerAttackEnemy>(o, 0)) box->dmg = dmg;
  });
}

void ManagerMaths::Set_EX_Bullet_Tail(engine::Vec3 point) { UseRing(EX_Bullet_Tail, 22, point, {}); }

void ManagerMaths::Shot(EffectRing& ring, int n, engine::Vec2 point, engine::Vec3 dir, float force, float xscale,
                        float dmgGun, bool burstOnReuse) {
  // Left empty unless a burst is wanted; UseRing skips an empty hook. The burst takes its object
  // from the separate Ex_Bullet_A5 ring, so it does not disturb the ring being reused.
  Setup burst;
  if (burstOnReuse) {
    burst = [this](engine::GameObject& o) {
      // A shot still flying bursts where it is before it is launched again.
      if (o.activeInHierarchy()) Set_Ex_Bullet_A5(o.transform().position());
    };
  }
  UseRing(ring, n, point,
          [&](engine::GameObject& o) {
            if (auto* mover = ComponentOn<MoveForward>(o)) mover->SetMove(dir, force, xscale, dmgGun);
          },
          burst);
}

void ManagerMaths::Set_A8_Knife(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun) {
  Shot(A8_Knife, 6, point, dir, force, xscale, dmgGun, false);
}
void ManagerMaths::Set_A5_Shot(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun) {
  Shot(A5_Shot, 13, point, dir, force, xscale, dmgGun, true);
}
void ManagerMaths::Set_C5_Shot(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun) {
  Shot(C5_Shot, 13, point, dir, force, xscale, dmgGun, true);
}
void ManagerMaths::Set_C1_Shot(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun) {
  Shot(C1_Shot, 13, point, dir, force, xscale, dmgGun, true);
}

void ManagerMaths::Set_Ex_Bullet_A5(engine::Vec2 point) { UseRing(Ex_Bullet_A5, 9, point, {}); }

void ManagerMaths::Set_A7_Boom(engine::Vec2 point, float dmg) {
  UseRing(A7_Boom, 6, point, [dmg](engine::GameObject& o) {
    if (auto* bomb = ComponentOn<Boom>(o)) bomb->dmg = dmg;
  });
}

void ManagerMaths::Set_C5_Bullet_Tail(const engine::Transform& point, float dmg) {
  float rotation = point.rotation();
  UseRing(C5_Bullet_Tail, 10, point.position(), [&](engine::GameObject& o) {
    o.transform().SetRotation(rotation);
    if (auto* box = ComponentOnChild<Trigger_Bullet_C5>(o, 1)) box->dmg = dmg;
  });
}

void ManagerMaths::Set_C9_Bullet(const engine::Transform& bodyRotate, const engine::Transform& point, float dmg) {
  float rotation = point.rotation();
  // Exact comparison: a body scale of -1 gives 1, and every other value gives -1. Set_Sword_C10
  // tests for 1 instead, so the two agree for 1 and -1 but differ for a scale such as 0.8.
  float sx = bodyRotate.localScale().x == -1 ? 1.f : -1.f;
  UseRing(C9_Bullet, 10, point.position(), [&](engine::GameObject& o) {
    o.transform().SetRotation(rotation);
    engine::Vec3 s = o.transform().localScale();
    o.transform().SetLocalScale({sx, 1, s.z});
    // A reused bullet hurts with its current shooter's damage.
    if (auto* bullet = ComponentOn<Bullet_C9_10_Map2>(o)) bullet->dmg = dmg;
  });
}

void ManagerMaths::Set_C4_Bullet_Tail(engine::Transform& point1, float r1, float r2, float r3, float dmg) {
  constexpr int kSize = 22;
  const float angles[3] = {r1, r2, r3};
  // The size is tested once per call, so the ring can grow to 24 while reuse cycles over 22.
  bool grow = static_cast<int>(C4_Bullet_Tail.objects.size()) < kSize;
  // One shot per angle. While growing, a call adds three: 21 entries are still below 22, so they
  // become 24. The caller's transform is really turned and is left at r3.
  for (float r : angles) {
    point1.SetRotation(r);
    auto setup = [&](engine::GameObject& o) {
      if (auto* box = ComponentOnChild<Trigger_Bullet_C5>(o, 1)) box->dmg = dmg;
      o.transform().SetRotation(r);
    };
    if (grow) {
      if (!world().HasTemplate(C4_Bullet_Tail.obj)) {
        engine::Log::Error("ManagerMaths: no template \"" + C4_Bullet_Tail.obj + "\" for an effect ring");
        // Gives up the whole volley, since the remaining angles would need the same template.
        return;
      }
      engine::GameObject* shot = world().Instantiate(C4_Bullet_Tail.obj, point1.position(), C4_Bullet_Tail.t.get());
      setup(*shot);
      shot->SetActive(true);
      C4_Bullet_Tail.objects.push_back(shot);
    } else {
      UseRing(C4_Bullet_Tail, kSize, point1.position(), setup);
    }
  }
}

void ManagerMaths::Set_Ex_Bullet_BossMap1(engine::Vec2 point) { UseRing(Ex_Bullet_BossMap1, 9, point, {}); }

void ManagerMaths::Set_Sword_C10(const engine::Transform& body, engine::Vec2 point, int indexType, float dmg) {
  float sx = body.localScale().x == 1 ? -1.f : 1.f;
  UseRing(Ex_Sword_C10, 9, point, [&](engine::GameObject& o) {
    engine::Vec3 s = o.transform().localScale();
    o.transform().SetLocalScale({sx, 1, s.z});
    if (auto* wave = ComponentOn<Bullet_C9_10_Map2>(o)) wave->dmg = dmg;
    auto& children = o.children();
    // Children 2 to 5 are the four looks. All are hidden first, because a reused object still
    // shows its previous one; indexType 3 then shows child 4, and a type outside 1 to 4 shows
    // none.
    for (size_t c = 2; c <= 5 && c < children.size(); ++c) children[c]->SetActive(false);
    if (indexType >= 1 && indexType <= 4 && static_cast<size_t>(indexType + 1) < children.size())
      children[indexType + 1]->SetActive(true);
  });
}

void ManagerMaths::Set_Trang_Punch_1_5(engine::Vec2 point) { UseRing(Trang_Punch_1_5, 6, point, {}); }

// ---------------- single effects ----------------

void ManagerMaths::Replay(const ObjRef& effect, engine::Vec2 point) {
  // The single effects have one object each, so a second hit moves the effect away from the first
  // even if it is still playing.
  if (!effect) return;
  effect->SetActive(false);
  effect->transform().SetPosition(point);
  effect->SetActive(true);
}

void ManagerMaths::Set_Trang_Punch_6(engine::Vec2 point) { Replay(obj_Trang_Punch_6, point); }

namespace {
// Without a hero this is false, so the second variant of an effect is played.
bool FirstVariant() { return Player::Instance && Player::Instance->dPlayer.indexTypeWeapon == 1; }
}  // namespace

void ManagerMaths::Set_End_Gay(engine::Vec2 point) { Replay(FirstVariant() ? obj_End_Gay : obj_End_Gay2, point); }
void ManagerMaths::Set_End_Chuy(engine::Vec2 point) {
  Replay(FirstVariant() ? obj_End_Chuy : obj_End_Chuy2, point);
}
void ManagerMaths::Set_End_Hammer(engine::Vec2 point) {
  Replay(FirstVariant() ? obj_End_Hammer : obj_End_Hammer2, point);
}

void ManagerMaths::Set_ExBlood(engine::Vec2 point) {
  if (!ObjectPooler::sharedInstance) return;
  engine::GameObject* blood = ObjectPooler::sharedInstance->GetPooledObject("ExBlood");
  if (!blood) return;
  blood->transform().SetPosition(point);
  // The blood is mirrored by the hero's body scale, whichever way the victim faces; 1 is used when
  // there is no body.
  float facing = 1;
  if (Player::Instance && Player::Instance->transBodyPlayer) facing = Player::Instance->transBodyPlayer->localScale().x;
  blood->transform().SetLocalScale({facing, 1, 1});
  blood->SetActive(true);
}

// ---------------- coins and labels ----------------

void ManagerMaths::Spawn_Coin(engine::Vec2 point) {
  // The upper bound is exclusive, so a burst has 2 or 3 coins.
  int n = engine::Random::Current().Range(2, 4);
  index_Coin_Random = n;
  std::deque<ObjRef>* from = &ObjCoin;
  std::deque<ObjRef>* to = &ObjCoinCurrent;
  // Coins pass between two queues. With 1 left in ObjCoin and n = 2, ObjCoinCurrent supplies both
  // and ObjCoin then holds 3. With five or more coins in total, one queue has enough for any
  // burst.
  if (static_cast<int>(from->size()) < n) std::swap(from, to);
  if (static_cast<int>(from->size()) < n) {
    engine::Log::Error("ManagerMaths: the coin holder has too few coins for a burst of " + std::to_string(n));
    return;
  }
  for (int i = 0; i < n; ++i) {
    ObjRef coin = from->front();
    from->pop_front();
    if (coin) {
      coin->SetActive(false);
      coin->transform().SetPosition(point);
      coin->SetActive(true);
    }
    // Pushed even when the reference is empty, so the combined length of the queues stays
    // constant. Joining at the back makes the coin wait behind those already there.
    to->push_back(coin);
    if (MusicManager::Instance) MusicManager::Instance->DropCoin();
  }
}

void ManagerMaths::Label(std::vector<ObjRef>& labels, int& cursor, engine::Vec2 point, const std::string& text) {
  // A holder with fewer labels than the cycle shortens it: with 5 labels the cursor wraps after 4.
  // Extra labels beyond the cycle stay unused.
  int cycle = std::min(kLabelCycle, static_cast<int>(labels.size()));
  if (cycle == 0) return;
  cursor = cursor + 1 >= cycle ? 0 : cursor + 1;
  engine::GameObject* label = labels[cursor].get();
  if (!label) return;
  label->SetActive(false);
  // The text belongs to the label's first child and is changed while the label is off, so the old
  // number does not show at the new place.
  if (!label->children().empty())
    if (auto* t = label->children()[0]->GetComponent<engine::Text>()) t->SetText(text);
  label->transform().SetPosition(point);
  label->SetActive(true);
}

void ManagerMaths::SetCoinFly(engine::Vec2 point) {
  // The number shown is the canvas's current valueEnemy, so it must be set before this call;
  // without a canvas the label reads 0.
  float value = ManagerCanvas::Instance ? ManagerCanvas::Instance->valueEnemy : 0;
  Label(ObjCoinFly, index_Coin_Fly, {point.x, point.y + 1}, engine::FormatGeneral(value));
}

// The damage labels have their own lists and cursors, so a run of hits does not use up the coin
// labels.
void ManagerMaths::SetCoinFly_H(engine::Vec2 point, int dmg) {
  Label(ObjCoinFly_H, index_Coin_Fly_H, point, std::to_string(dmg));
}

void ManagerMaths::SetCoinFly_C(engine::Vec2 point, int dmg) {
  Label(ObjCoinFly_C, index_Coin_Fly_C, point, std::to_string(dmg));
}

}  // namespace game
