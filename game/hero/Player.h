#pragma once
// The hero of a battle. One component on the hero object that the battle canvas creates from the
// template "Prefab/Player". It holds the hero's statistics (computed when the object is created from
// the level, the stat upgrades, the skill tree, the weapon and the accessories), moves the hero under
// the pad, the buttons and the arrow keys, runs the five weapon families' combos, the air attacks,
// the grab and the finisher, and takes the hero through death and revival. Its code is split by
// concern: PlayerStats.cpp, PlayerMove.cpp, PlayerCombo.cpp, PlayerDamage.cpp.
//
// The animator, the relay SetKeyPlayer and this component sit on the same object, so clip events
// reach both: the relay takes the events it forwards, this component lists only the events that
// call it directly (Set_Finish, Delay_F, Delay_Normal_Finish, Finish_Enemy_Attack,
// Count_End_KetLieu, SetTimeCheckUp, CheckDirBody, SetTimeChecAttaclkUp).
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "game/data/HeroData.h"
#include "game/data/Inventory.h"
#include "game/data/MenuData.h"
#include "game/hero/FieldOfView.h"

namespace game {

class HeathPlayer;
class FieldOfView;
class HeathEnemy;

class Player : public engine::Behaviour {
 public:
  using ObjRef = engine::Ref<engine::GameObject>;

  /// The hero of the running battle; set when the hero object is created, never cleared.
  static engine::Ref<Player> Instance;

  // ---- body, movement and ground tests ----
  engine::Ref<engine::SkeletonAnimation> spHealing;  ///< the survival heal effect
  engine::Ref<engine::Rigidbody2D> rb;
  bool isMove = false;      ///< a direction is held: every physics step drives the body
  float speedPlayer = 0;    ///< signed drive velocity (-speedMove left, +speedMove right)
  float speedMove = 0;      ///< speedDefault normally, 1 while a ground swing runs
  float speedDefault = 0;   ///< defaultSpeed from the first start on
  float jumpVelocity = 18;  ///< units per second upward (template)
  bool isGrounded = false;
  float radius = 0.2f;  ///< ground test: radius, layer mask and centre (template)
  int ground = 0;
  ObjRef grounder;
  engine::Ref<engine::Animator> animPlayer;
  float absXVel = 0;
  /// The visible body; horizontal scale 1 faces right, -1 left.
  engine::Transform* transBodyPlayer = nullptr;

  // ---- the six battle statistics ----
  float defaultHp = 0, defaultDame = 0, defaultDef = 0, defaultCrit = 0, defaultSpeed = 0,
        defaultAttackTime = 0;

  // ---- data assets (template) ----
  DPlayer dPlayer;
  DDataWeapon dKiem, dGay, dSongChuy, dRiuBua;
  Inventory inventoryData;

  // ---- accessory values (fractions) ----
  float hapThu_Nhan_Default = 0;            ///< ring: absorbed share of every hit
  float hoiPhuc_Nhan_Default = 0;           ///< ring: regeneration share of full health per tick
  float hoiPhuc_VongCo_Default = 0;         ///< necklace: regeneration share per tick
  float giamSatThuong_DaiLung_Default = 0;  ///< belt: removed share of ranged hits
  float tangSuc_Kinh_Default = 0;           ///< glasses: attack bonus share

  int indexTypeWeapon = 1;       ///< equipped family: 1 punch, 2 sword, 3 mace, 4 stick, 5 hammer
  int indexTypeSmallWeapon = 1;  ///< weapon tier 1 or 2
  float a = 0;                   ///< scratch of the statistics computation
  DUpgradeHero dUpgradeHero;
  engine::Ref<engine::Renderer> mesh;  ///< the hero's renderer, shown by the entrance
  ObjRef arrow;                        ///< shown at the end of the entrance

  // ---- release timer ----
  float timerUpCount = 0, timerUpDelay = 0.05f;
  bool istimerUp = false;
  bool isBtnLerpRight = false;  ///< a left or right control is held

  // ---- second ground test, jump ----
  bool isGroundedLock = false;
  float radiusLock = 0.35f;
  int groundLock = 0;
  ObjRef grounderLock;
  bool checkJumpAtk2 = false;  ///< the landing pose of a jump attack holds the hero
  float distanceJumpAt = 0;    ///< height of the ground-test centre above the ground marker
  bool isDownJump = false;     ///< the jump control is held
  engine::Ref<engine::CircleCollider2D> cir2D;
  bool isJump02 = false;  ///< a jump is in its first 0.3 s

  // ---- combo ----
  int indexAttack = 1;  ///< the step the next swing plays; -1 the chain is reset
  bool isAttacking = false, isDownBtn = false;
  int typePlayer = 1;  ///< the family whose moves play
  bool giunut = false, isKetLieu = false, is_Check_E_KL = false;
  float timerAttackUpCount = 0, timerAttackUpDelay = 0.1f;
  bool istimerAttackUp = false;
  bool isLock_AttackUp = false, isJumpAttack = false;
  ObjRef transAttackRight, transAttackLerp;  ///< where melee enemies stand to strike (right, left)
  int indexDir = 1;
  ObjRef objBox1, objBox2, objBox3, objBox4, objBox5, objBox6, objBox7;
  ObjRef objChuy1, objChuy2, objChuy3, objChuy4;
  ObjRef objGay1, objGay2, objGay3, objGay4, objGay5, objGay6, objGay7;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimator;
  ObjRef transAttackRightFar, transAttackLerpFar;
  engine::Vec2 pointTargetChoose;
  bool isHulk = false;  ///< grabbed, hooked, falling or rising from a revival

  // ---- pickups ----
  int amount_Drop_Luc_TamGiac = 0, amount_Drop_Lam_TamGiac = 0;
  int minCoin = 1, maxCoin = 4;
  int amountCoin = 0;
  int amount_Drop_InGame = 0;

  // ---- sword, hammer and air boxes and the box parents ----
  ObjRef objSwordBox1, objSwordBox2, objSwordBox3, objSwordBox4, objSwordBox5;
  ObjRef objHammer1, objHammer2, objHammer3, objHammer4;
  ObjRef objFlyPunch, objFlyKiem, objFlyChuy, objFlyGay, objFlyHammer;
  ObjRef transBoxAttack, transBoxAttackFly;

  bool lockControl = false;  ///< player input is refused
  bool isDie = false;
  engine::Ref<engine::CapsuleCollider2D> box2D;  ///< the body collider, off while dead
  engine::Ref<HeathPlayer> heathPlayer;
  ObjRef transTriggerAttack;        ///< parent of the attack triggers, all switched off at a revival
  bool checkHeroRevival = false;    ///< the 3 s protection after a revival runs
  std::vector<ObjRef> EnemyAttack;  ///< enemies already hit by the current swing
  bool isMoc = false;               ///< held by an enemy's hook
  ObjRef pointEffectTrangEnd, pointEffect_End_Gay, pointEffect_End_Chuy, pointEffect_End_Hammer;

  // ---- skill button images per family (sprite names): skill 1, skill 2, the attack button ----
  std::string ig_Punch, ig_Sword, ig_Chuy, ig_Gay, ig_Hammer;
  std::string ig_Punch_1, ig_Punch_2, ig_Sword_1, ig_Sword_2, ig_Chuy_1, ig_Chuy_2, ig_Gay_1, ig_Gay_2,
      ig_Hammer_1, ig_Hammer_2;

  bool isSkilling = false;  ///< a skill runs
  // Skill effect objects and points (the skills drive them).
  ObjRef obj_Hold_Skll1, obj_Laze_Skill1, obj_Laze_Skill1_Lerp, obj_Hold_Skll1_2, obj_Ex_Skill1_2,
      obj_Hold_Skill2;
  ObjRef obj_Sword_Skill_2;
  ObjRef obj_Hold_Chuy_1, po_Skill_Chuy_1;
  ObjRef obj_Gay_Skill_1, obj_Gay_Skill_1_2, obj_Gay_Hold_1, obj_Gay_Skill_2, obj_Gay_Skill_2_2;
  ObjRef obj_Hammer_Hold_1, obj_Hammer_Hold_2, po_Hammer_Skll1_1, po_Hammer_Skll1_2, po_Hammer_Skll2_1;
  /// A second reference to the hero's skeleton, whose renderer's drawing layer the PvP death resets.
  engine::Ref<engine::SkeletonAnimation> SkeletonAnimator;

  ObjRef eff_Hit;  ///< the spark of every hit taken (restarted)
  ObjRef Obj_Eff_Coin1, Obj_Eff_Coin2, Obj_Eff_Gem1, Obj_Eff_Gem2;
  bool isCheck_Delay_Eff = false, isCheck_Delay_Eff_Gem = false;
  ObjRef trans_Attack_Box_Player, trans_Attack_Player;  ///< parents of skill boxes and effects

  // ---- skill tree ----
  Info_Tree_Skill info_Tree_Skill;
  float valueCurrent = 0;
  float percent_Hp = 0, percent_Def = 0, percent_Dame = 0, percent_Attacktime = 0;
  float percent_Hp_Wp = 0, percent_Def_Wp = 0, percent_Dame_Wp = 0, percent_Attacktime_Wp = 0;
  float hp_Nhan_Default = 0, hp_VongCo_Default = 0;
  float def_DaiLung_Default = 0, crit_DaiLung_Default = 0;
  float def_Kinh_Default = 0, crit_Kinh_Default = 0;
  ObjRef point_Bullet_Target;  ///< where enemy rockets aim

  // ---- finisher ----
  bool isFinish = false;
  float count_End = 0, count_Delay = 2;
  bool is_Count_End = false;
  std::vector<ObjRef> list_F;  ///< enemy bodies slowed for the finisher (the enemies add themselves)
  engine::Ref<FieldOfView> fieldOfView;

  // ================= statistics =================
  void OnCreate() override;
  void OnStart() override;
  /// Computes the six statistics, the weapon family and tier, and stores the six keys.
  void Caculator_Info();
  /// Reads the equipped accessories into the accessory fields.
  void CheckInventory();
  static float MathPercent(float valueDefault) { return valueDefault / 100; }
  /// The equipped necklace's reflect share (its row's phanHoi / 100; 0 without one).
  float NecklaceReflectShare() const;

  // ================= movement and input =================
  void OnUpdate() override;
  void OnFixedUpdate() override;
  void LerpControlDown();
  void RightControlDown();
  void LerpControlUp();
  void RightControlUp();
  void JumpPlayer();
  void JumpUp();
  void SetDisMove();
  /// Puts a hero found beyond one of the campaign's edge walls back inside them.
  void KeepInsideWalls();
  void SetTimeCheckUp();
  void DelayJump02();
  void Delay_Cir2D();
  void Delay_Sound_Land();
  int CheckDirBody();
  void SetIdle();
  void Set_Idle_Win();
  void Lock_Rigibody(int type);
  engine::Sequence DellayInit();

  // ================= combo and finisher =================
  void ChangerWeapon(int index);
  void Set_Kill_1();
  void TestCallSkillBtn1();
  void TestCallSkillBtn2();
  void AttackPlayerDown();
  void AttackPlayerUp();
  void EndAttack();
  void SetTimeChecAttaclkUp();
  void ClearListAttack() { EnemyAttack.clear(); }
  void SetBoxAttack(int n);
  void SetSwordAttack(int n);
  void SetBoxChuy(int n);
  void SetBoxGay(int n);
  void SetHammerAttack(int n);
  void SetFlyAttack(int n);
  void DisObjAttack();
  void DisBox_When_End_Skill();
  void JumpAttackAir();
  void EndJumpAttack();
  void EnbHulk();
  void Delay_Set();
  void DisAnimHulk();
  void DisHulk();
  /// The tail shared by the end of a grab, a hook's fall, a revival and a skill (which stops the
  /// body just before control comes back).
  void ActionRelease(bool stopBody = false);
  void Check_KetLieu(int index, int type);
  bool Check_Enemy_KetLieu();
  void Set_KetLieu();
  void Set_Finish();
  void Delay_F();
  void Count_End_KetLieu();
  void Delay_Normal_Finish();
  void Finish_Enemy_Attack();
  void Delay_Finish();
  void Before_Skill(float time, bool enb_Blur);
  void Dis_Blur_Skill();
  engine::Vec2 GetCheckDisTarget(float pointCurrent_x, float pointCurrent_y);
  /// The hit kind (1..3) of a hit made now, from the combo counter.
  int HitKind() const;
  /// Whether the hero faces right (the body's horizontal scale is 1).
  bool FacesRight() const;

  // ================= skills (PlayerSkills.cpp) =================
  /// Requests skill `type` (1, 2) of family `index` (1..5): the only entry into a skill. Refused
  /// while dead, grabbed, hooked or in the air, for a locked second skill, during the slot's
  /// cooldown or while a skill runs, and (for the skills that hold the hero in place) while the
  /// hero's control is locked; a refused request starts nothing.
  void Call_Skill(int index, int type);
  // The start operations of the ten skills.
  void Skill_Punch1();
  void Skill_Punch2();
  void Skill_Sword_1();
  void Skill_Sword_2();
  void Skill_Chuy_1();
  void Skill_Chuy_2();
  void Skill_Gay1();
  void Skill_Gay2();
  void Skill_Hammer_1();
  void Skill_Hammer_2();
  // Steps raised by the skill clips (through SetKeyPlayer) or by delayed calls.
  void Enb_Hold_Skill1();
  void DelayLazeSkil1();
  void Hold_Skill_2();
  void Enb_Hold_Skill1_2();
  void DelayLazeSkil1_2();
  void Start_Atk_Sword_1();
  void Enb_Sword_1();
  void Start_Atk_Sword_2();
  void Enb_Chuy_Hold_1();
  void Enb_Chuy_Skill_1();
  void Enb_Gay_Skill1_1();
  void Hold_Skill_Punch_1();
  void Enb_Gay_Hold_1();
  void Enb_Gay_Skill1_2();
  void Hold_Skill_Punch_1_2();
  void Enb_Hammer_Hold_1();
  void Enb_Hammer_Skill1_1();
  void Enb_Hammer_Hold_2();
  void Enb_Hammer_Skill1_2();
  /// The end of a skill: the body unlocked, the skill state cleared, the hero released.
  void End_Skill();
  /// The end of the second sword skill, 5 s after its strike.
  void End_Skill_2();

  // ================= damage, death and revival =================
  void SetDie();
  void DelayRevival();
  engine::Sequence Delay_Ads_Lose_Panel();
  void SetRevival();
  void Delay_Shadow();
  engine::Sequence DelayLayerRevival();
  void MocPlayer();
  void DisMoc();
  float HpPercent() const;
  void Set_Eff_Hit();
  void Set_Eff_Coin();
  void Set_Eff_Gem();
  void Check_Delay_Eff() { isCheck_Delay_Eff = false; }
  void Check_Delay_Eff_Gem() { isCheck_Delay_Eff_Gem = false; }
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Family table.
  static int ComboLength(int family);
  static int FinisherStep(int family);
  static float FinisherLeadIn(int family);
  static const char* SkinName(int family, int tier);

  ENGINE_METHODS(Player, Behaviour, ENGINE_METHOD(SetTimeCheckUp), ENGINE_METHOD(CheckDirBody),
                 ENGINE_METHOD(DelayJump02), ENGINE_METHOD(Delay_Cir2D), ENGINE_METHOD(Delay_Sound_Land),
                 ENGINE_METHOD(SetTimeChecAttaclkUp), ENGINE_METHOD(Delay_Set), ENGINE_METHOD(Set_KetLieu),
                 ENGINE_METHOD(Set_Finish), ENGINE_METHOD(Delay_F), ENGINE_METHOD(Count_End_KetLieu),
                 ENGINE_METHOD(Delay_Normal_Finish), ENGINE_METHOD(Finish_Enemy_Attack),
                 ENGINE_METHOD(Dis_Blur_Skill), ENGINE_METHOD(DelayRevival), ENGINE_METHOD(Delay_Shadow),
                 ENGINE_METHOD(Check_Delay_Eff), ENGINE_METHOD(Check_Delay_Eff_Gem),
                 ENGINE_METHOD(LerpControlDown), ENGINE_METHOD(RightControlDown),
                 ENGINE_METHOD(LerpControlUp), ENGINE_METHOD(RightControlUp), ENGINE_METHOD(JumpPlayer),
                 ENGINE_METHOD(JumpUp), ENGINE_METHOD(AttackPlayerDown), ENGINE_METHOD(AttackPlayerUp),
                 ENGINE_METHOD(ChangerWeapon), ENGINE_METHOD(SetIdle), ENGINE_METHOD(Set_Idle_Win),
                 ENGINE_METHOD(SetRevival), ENGINE_METHOD(DelayLazeSkil1), ENGINE_METHOD(Hold_Skill_2),
                 ENGINE_METHOD(DelayLazeSkil1_2), ENGINE_METHOD(Enb_Chuy_Hold_1),
                 ENGINE_METHOD(Hold_Skill_Punch_1), ENGINE_METHOD(Enb_Gay_Hold_1),
                 ENGINE_METHOD(Hold_Skill_Punch_1_2), ENGINE_METHOD(Enb_Hammer_Hold_1),
                 ENGINE_METHOD(Enb_Hammer_Hold_2), ENGINE_METHOD(End_Skill), ENGINE_METHOD(End_Skill_2))

 private:
  /// The hit boxes of a setter, in box order (a fixed list: clip events switch boxes every swing).
  struct BoxSet {
    std::array<ObjRef*, 7> boxes{};
    int count = 0;
  };
  BoxSet Boxes(int setter);
  void SwitchBox(const BoxSet& set, int n);
  void SetVelocity(engine::Vec2 v);
  engine::Vec2 Velocity() const;
  void SetAnimBool(const char* name, bool v);
  void SetAnimInt(const char* name, int v);
  void SetAnimFloat(const char* name, float v);
  void SetAnimTrigger(const char* name);
  void ResetAnimTrigger(const char* name);
  void SetIdleTrigger(int family);
  /// True while the animator is in one of the two landing poses of the jump attacks.
  bool InLandingPose() const;
  /// Reads the weapon family and tier from the stored keys; returns the weapon's stats asset or null.
  const DDataWeapon* ReadWeapon(int& row);
  void ApplyBattleItems();
  void RestoreSlowedBodies();
  /// The hold of most skills: input refused, the hero stopped, its body locked when `lockBody`.
  void LockForSkill(bool lockBody);
  /// Whether the start operation of skill `type` of family `index` refuses while control is locked.
  static bool HoldsInPlace(int index, int type);
};

}  // namespace game
