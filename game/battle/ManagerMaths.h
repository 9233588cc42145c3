#pragma once
// The battle's geometry and effect services: the cycle of stop distances, the target points of the
// enemy movers, the appear points, fixed-size effect rings for explosions, shots and weapon effects,
// the coin burst, the flying number labels, and values the hero and the enemies read (knock-back
// timing, the arena bounds, a few anchors). Nothing here creates objects once the rings are full.
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/battle/BattleRefs.h"

namespace game {

/// A fixed-size cycle of reused effect or shot objects, created lazily under a holder.
struct EffectRing {
  std::vector<ObjRef> objects;  ///< the created objects, in creation order
  std::string obj;              ///< the template the objects are copies of
  ObjRef t;                     ///< the holder they are created under
  int index = 0;                ///< the cursor: the last object reused
};

class ManagerMaths : public engine::Behaviour {
 public:
  static engine::Ref<ManagerMaths> Instance;

  // ---- stop-distance cycle ----
  int indexStt = 0;
  float inndexValue = 0;

  // ---- target points: trans<k>_<g> is target point k of group g ----
  ObjRef trans1_1, trans2_1, trans3_1, trans4_1;
  ObjRef trans1_2, trans2_2, trans3_2, trans4_2;
  ObjRef trans1_3, trans2_3, trans3_3, trans4_3;
  ObjRef trans1_4, trans2_4, trans3_4, trans4_4;
  ObjRef transCurrent;
  engine::Vec2 pointChoose;
  int indexPointStt = 0;
  int indexWaveCurent = 0;

  // ---- bounds ----
  ObjRef pointBoundary_Lerp_A8, pointBoundary_Right_A8;  ///< the arena's left and right bounds
  ObjRef transBoundaryLerp1, transBoundaryLerp2, transBoundaryLerp3, transBoundaryLerp4;
  ObjRef transBoundaryRight1, transBoundaryRight2, transBoundaryRight3, transBoundaryRight4;
  ObjRef transBoudary;

  // ---- knock-back values, written by the wave director at its start ----
  float timerMoveHit = 0;
  float speedMoveHit = 0;

  // ---- appear points and enemy anchors ----
  ObjRef tras_XH_C6_1, tras_XH_C6_2, tras_XH_C6_3, tras_XH_C6_4, tras_XH_C6_5;
  std::vector<int> list_R_C6;
  ObjRef trans_C5_Right, trans_C5_Lerp, trans_C5_Right_In, trans_C5_Lerp_In;
  ObjRef trans_Bullet_Atk5, t_Bullet_Bossmap1;
  ObjRef C9_Trans1, C9_Trans2, C9_Trans3, C9_Trans4, transApearBoss;

  // ---- effect rings ----
  EffectRing EX_Boom, EX_Boom_A6, EX_Bullet_Tail, A8_Knife, A5_Shot, C5_Shot, C1_Shot, Ex_Bullet_A5, A7_Boom,
      C5_Bullet_Tail, C9_Bullet, C4_Bullet_Tail, Ex_Bullet_BossMap1, Ex_Sword_C10, Trang_Punch_1_5;

  // ---- single effects ----
  ObjRef obj_Trang_Punch_6;
  ObjRef obj_End_Gay, obj_End_Gay2, obj_End_Chuy, obj_End_Chuy2, obj_End_Hammer, obj_End_Hammer2;

  // ---- coins ----
  ObjRef t_Coin;  ///< its children are the coin objects
  std::deque<ObjRef> ObjCoin, ObjCoinCurrent;  ///< ready and shown
  int index_Coin_Random = 0;

  // ---- flying labels: each label's first child carries the text ----
  ObjRef t_CoinFly, t_CoinFly_H, t_CoinFly_C;
  std::vector<ObjRef> ObjCoinFly, ObjCoinFly_H, ObjCoinFly_C;
  int index_Coin_Fly = 0, index_Coin_Fly_H = 0, index_Coin_Fly_C = 0;

  void OnCreate() override;
  void OnStart() override;

  /// The next stop distance of the shared nine-value cycle.
  float DistanceRandom();
  /// Target point `type` (1..4) of the group that `trans`'s place among its parent's children
  /// names; the previous choice for a place above 15 or a type outside 1..4.
  engine::GameObject* ChooseTrans(int type, const engine::Transform* trans);
  /// One of the four target points of `trans`'s group, with a stop distance added to its x.
  engine::Vec2 Choose1From4Target(const engine::Transform* trans);
  engine::GameObject* ChooseBoundary(bool isLerp);
  /// The x of one of the five appear points; no point repeats before all five were used.
  float Get_Point_XH_C6();

  // Rings (size in brackets).
  void Set_EX_Boom(engine::Vec3 point, float dmg);                               // 10
  void Set_EX_Boom_A6(engine::Vec3 point, float dmg);                            // 10
  void Set_EX_Bullet_Tail(engine::Vec3 point);                                   // 22
  void Set_A8_Knife(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun);  // 6
  void Set_A5_Shot(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun);   // 13
  void Set_C5_Shot(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun);   // 13
  void Set_C1_Shot(engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun);   // 13
  void Set_Ex_Bullet_A5(engine::Vec2 point);                                     // 9
  void Set_A7_Boom(engine::Vec2 point, float dmg);                               // 6
  void Set_C5_Bullet_Tail(const engine::Transform& point, float dmg);            // 10
  /// A bullet at `point`, mirrored against `bodyRotate`'s facing, that hurts the hero by `dmg`.
  void Set_C9_Bullet(const engine::Transform& bodyRotate, const engine::Transform& point, float dmg);  // 10
  /// Three shots per call, turned to r1, r2 and r3 degrees; `point1` is left turned to r3.
  void Set_C4_Bullet_Tail(engine::Transform& point1, float r1, float r2, float r3, float dmg);  // 22
  void Set_Ex_Bullet_BossMap1(engine::Vec2 point);                               // 9
  /// A sword wave of variant `indexType` (1..4) that hurts the hero by `dmg`.
  void Set_Sword_C10(const engine::Transform& body, engine::Vec2 point, int indexType, float dmg);  // 9
  void Set_Trang_Punch_1_5(engine::Vec2 point);                                  // 6

  // Single effects.
  void Set_Trang_Punch_6(engine::Vec2 point);
  void Set_End_Gay(engine::Vec2 point);
  void Set_End_Chuy(engine::Vec2 point);
  void Set_End_Hammer(engine::Vec2 point);
  void Set_ExBlood(engine::Vec2 point);

  /// Bursts 2 or 3 coins at the point from the ready queue (or, when it is short, the shown one).
  void Spawn_Coin(engine::Vec2 point);
  /// The coin value of one kill above the point.
  void SetCoinFly(engine::Vec2 point);
  /// A damage number at the point; _C for a critical hit.
  void SetCoinFly_H(engine::Vec2 point, int dmg);
  void SetCoinFly_C(engine::Vec2 point, int dmg);

 private:
  using Setup = std::function<void(engine::GameObject&)>;
  /// One use of a ring of size n: a new copy while it holds fewer, else the next object in turn.
  /// `beforeReuse` sees a reused object before it is hidden and moved.
  engine::GameObject* UseRing(EffectRing& ring, int n, engine::Vec3 point, const Setup& setup,
                              const Setup& beforeReuse = {});
  void Shot(EffectRing& ring, int n, engine::Vec2 point, engine::Vec3 dir, float force, float xscale, float dmgGun,
            bool burstOnReuse);
  void Replay(const ObjRef& effect, engine::Vec2 point);
  void Label(std::vector<ObjRef>& labels, int& cursor, engine::Vec2 point, const std::string& text);
  const ObjRef* Target(int k, int g) const;
};

}  // namespace game
