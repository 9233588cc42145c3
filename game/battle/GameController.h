#pragma once
// The battle's control hub: the HUD objects the hero and the PvP opponent drive, the opponent's
// statistics, the attack and jump handlers of the on-screen buttons and the keyboard, and the dropped
// coins with their floating text.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/battle/BattleRefs.h"

namespace game {

class GameController : public engine::Behaviour {
 public:
  static engine::Ref<GameController> Instance;

  // ---- skill buttons ----
  ButtonRef btnSkill1, btnSkill2;
  ImageRef ig_Skill_1, ig_Skill_2, ig_Center;
  ObjRef objLock_Skill_2, objLockTime1, objLockTime2;
  // ---- hero HUD ----
  ImageRef igHeath;
  ObjRef obj_Shadow, obj_Mask_Control;
  engine::Ref<engine::Animator> controlUI;
  ObjRef box_Ground;
  // ---- skill effects ----
  ObjRef obj_Hammer_Skll1_1, obj_Hammer_Skll1_1_2, obj_Hammer_Skll1_2, obj_Sword_Skill_1, obj_Chuy_Skill_1,
      obj_Ex_Chuy_Skill_2, skill2_hammer;
  // ---- survival ----
  engine::Ref<engine::Animator> rankIngameSurvival;
  // ---- PvP opponent ----
  std::string enemyAI_1, enemyAI_2, enemyAI_3, enemyAI_4, enemyAI_5;  ///< its animation controllers
  ImageRef avatar_PvP, igHealth_PvP;
  TextRef txtLevelEnemyAI;
  float maxHealth_PvP = 0, currentHealth_PvP = 0, def_PvP = 0, damage_PvP = 0;
  int level_PvP = 0;
  // ---- coin text ----
  engine::Vec2 posTxt;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void AttackHeroDown();
  void AttackHeroUp();
  /// The jump press, ignored during the air attacks and their landings.
  void JumpDown();
  void JumpUp();
  /// Drops one pooled coin at the point with a random throw.
  void InssCoin(engine::Vec3 point);
  /// Shows "+" and the amount above the point.
  void DisplayTextCoin(engine::Vec3 point, int coin);

  ENGINE_METHODS(GameController, Behaviour, ENGINE_METHOD(AttackHeroDown), ENGINE_METHOD(AttackHeroUp),
                 ENGINE_METHOD(JumpDown), ENGINE_METHOD(JumpUp))
};

}  // namespace game
