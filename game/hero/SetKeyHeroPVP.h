#pragma once
// The receiver of the PvP opponent's clip events: it sits on the object of the opponent's animator
// and every method acts on Player_PVP::Instance. No code calls them; the clips do.
#include "engine/core/GameObject.h"

namespace game {

// The events that show or hide one of the opponent's objects: event name, field, shown.
#define GAME_PVP_SHOW_EVENTS(X)                 \
  X(Hero1_SetBoxAt1, boxAtk1_hr1, true)         \
  X(Hero1_DisBoxAt1, boxAtk1_hr1, false)        \
  X(Hero1_SetBoxAt2, boxAtk2_hr1, true)         \
  X(Hero1_DisBoxAt2, boxAtk2_hr1, false)        \
  X(Hero1_JunpAt, boxJump_Atk, true)            \
  X(Hero1_EndJumpAt, boxJump_Atk, false)        \
  X(Hero2_SetBoxAt1, boxAtk1_hr2, true)         \
  X(Hero2_DisBoxAt1, boxAtk1_hr2, false)        \
  X(Hero3_SetBoxAt1, boxAtk1_hr3, true)         \
  X(Hero3_DisBoxAt1, boxAtk1_hr3, false)        \
  X(Hero3_JumpAt, boxJump_Atk2, true)           \
  X(Hero3_EndJumpAt, boxJump_Atk2, false)       \
  X(Hero4_SetBoxAt1, boxAtk1_hr4, true)         \
  X(Hero4_DisBoxAt1, boxAtk1_hr4, false)        \
  X(Hero4_JumpAt, boxJump_Atk2, true)           \
  X(Hero4_EndJumpAt, boxJump_Atk2, false)       \
  X(Hero4_SetHoldSkill1, hr4_SkillChuy1_1, true) \
  X(Hero4_SetSkill1, hr4_SkillChuy1_2, true)    \
  X(Hero4_SetSkill2, hr4_SkillChuy2, true)      \
  X(Hero5_SetBoxAt1, boxAtk1_hr5, true)         \
  X(Hero5_DisBoxAt1, boxAtk1_hr5, false)        \
  X(Hero5_JumpAt, boxJump_Atk2, true)           \
  X(Hero5_EndJumpAt, boxJump_Atk2, false)       \
  X(Hero5_SetHoldSkill1, hr5_holdSkill1, true)  \
  X(Hero5_SetHoldSkill2, hr5_holdSkill2, true)

// The events that call one of the opponent's operations: event name, operation.
#define GAME_PVP_CALL_EVENTS(X)                 \
  X(AllHero_SetAttackCb, AllHero_SetAttackCb)   \
  X(Hero1_SetEndAllSkill, Hero1_SetEndAllSkill) \
  X(ResetAll_FinishSkill, ResetAll_FinishSkill) \
  X(Hero2_SetSkill1, SkillSword1)               \
  X(Hero3_SetSkill1, SkillGay1)                 \
  X(Hero3_SetHoldSkill2, SkillGay2_Hold)        \
  X(Hero3_SetSkill2, SkillGay2_Attack)          \
  X(Hero5_SetSkill1, SkillHammer1_Attack)       \
  X(Hero5_SetSkill2, SkillHammer2_Attack)

class SetKeyHeroPVP : public engine::Behaviour {
 public:
  /// The appearance clip ended: "Idle", and the marker shows.
  void AllHero_SetAppear();
  /// The death clip ended: the PvP win.
  void AllHeroDie();
#define GAME_PVP_DECL(name, ...) void name();
  GAME_PVP_SHOW_EVENTS(GAME_PVP_DECL)
  GAME_PVP_CALL_EVENTS(GAME_PVP_DECL)
#undef GAME_PVP_DECL

#define GAME_PVP_METHOD(name, ...) ENGINE_METHOD(name),
  ENGINE_METHODS(SetKeyHeroPVP, Behaviour, GAME_PVP_SHOW_EVENTS(GAME_PVP_METHOD)
                     GAME_PVP_CALL_EVENTS(GAME_PVP_METHOD) ENGINE_METHOD(AllHero_SetAppear),
                 ENGINE_METHOD(AllHeroDie))
#undef GAME_PVP_METHOD
};

}  // namespace game
