#pragma once
// The receiver of the hero's clip events. It sits on the object that carries the hero's animator and
// offers one method per event; each forwards to the hero (Player::Instance) or plays a sound or an
// effect. The clips switch the hit boxes, end swings, drive the air attacks, end a grab, spawn the
// end effects of a combo, start the skills' effects and mark the ends of the appear and win
// animations through it. No code
// calls these methods; the clips do.
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace game {

class Player;

// The box events: event name, the hero's box setter, the signed box number it passes.
#define GAME_HERO_BOX_EVENTS(X)      \
  X(SetEnbBoxAtk1, SetBoxAttack, 1)  \
  X(SetDisBoxAtk1, SetBoxAttack, -1) \
  X(SetEnbBoxAtk2, SetBoxAttack, 2)  \
  X(SetDisBoxAtk2, SetBoxAttack, -2) \
  X(SetEnbBoxAtk3, SetBoxAttack, 3)  \
  X(SetDisBoxAtk3, SetBoxAttack, -3) \
  X(SetEnbBoxAtk4, SetBoxAttack, 4)  \
  X(SetDisBoxAtk4, SetBoxAttack, -4) \
  X(SetEnbBoxAtk5, SetBoxAttack, 5)  \
  X(SetDisBoxAtk5, SetBoxAttack, -5) \
  X(SetEnbBoxAtk6, SetBoxAttack, 6)  \
  X(SetDisBoxAtk6, SetBoxAttack, -6) \
  X(SetEnbBoxAtk7, SetBoxAttack, 7)  \
  X(SetDisBoxAtk7, SetBoxAttack, -7) \
  X(Enb4, SetBoxAttack, 6)           \
  X(Dis4, SetBoxAttack, 7)           \
  X(EnbSword1, SetSwordAttack, 1)    \
  X(DisSword1, SetSwordAttack, -1)   \
  X(EnbSword2, SetSwordAttack, 2)    \
  X(DisSword2, SetSwordAttack, -2)   \
  X(EnbSword3, SetSwordAttack, 3)    \
  X(DisSword3, SetSwordAttack, -3)   \
  X(EnbSword4, SetSwordAttack, 4)    \
  X(DisSword4, SetSwordAttack, -4)   \
  X(EnbSword5, SetSwordAttack, 5)    \
  X(DisSword5, SetSwordAttack, -5)   \
  X(EnbChuy1, SetBoxChuy, 1)         \
  X(DisChuy1, SetBoxChuy, -1)        \
  X(EnbChuy2, SetBoxChuy, 2)         \
  X(DisChuy2, SetBoxChuy, -2)        \
  X(EnbChuy3, SetBoxChuy, 3)         \
  X(DisChuy3, SetBoxChuy, -3)        \
  X(EnbChuy4, SetBoxChuy, 4)         \
  X(DisChuy4, SetBoxChuy, -4)        \
  X(EnbGay1, SetBoxGay, 1)           \
  X(DisGay1, SetBoxGay, -1)          \
  X(EnbGay2, SetBoxGay, 2)           \
  X(DisGay2, SetBoxGay, -2)          \
  X(EnbGay3, SetBoxGay, 3)           \
  X(DisGay3, SetBoxGay, -3)          \
  X(EnbGay4, SetBoxGay, 4)           \
  X(DisGay4, SetBoxGay, -4)          \
  X(EnbGay5, SetBoxGay, 5)           \
  X(DisGay5, SetBoxGay, -5)          \
  X(EnbGay6, SetBoxGay, 6)           \
  X(DisGay6, SetBoxGay, -6)          \
  X(EnbGay7, SetBoxGay, 7)           \
  X(DisGay7, SetBoxGay, -7)          \
  X(EnbHammer1, SetHammerAttack, 1)  \
  X(DisHammer1, SetHammerAttack, -1) \
  X(EnbHammer2, SetHammerAttack, 2)  \
  X(DisHammer2, SetHammerAttack, -2) \
  X(EnbHammer3, SetHammerAttack, 3)  \
  X(DisHammer3, SetHammerAttack, -3) \
  X(EnbHammer4, SetHammerAttack, 4)  \
  X(DisHammer4, SetHammerAttack, -4)

class SetKeyPlayer : public engine::Behaviour {
 public:
  /// 1 while the punch or sword air box of the current jump is on (each fires once per jump).
  static inline int indexJump = 0;

  // Appearance, sounds and camera.
  void SetAppear();
  void SetInvisible();
  void SetSoundAppear();
  void SetSoundRevival();
  void SetSoundInvisible();
  void SoundExplosion();
  void SetCameraShake();
  void HeroRun1() {}

  // Swing and jump control.
  void SetEndKeyAttack();
  void EndAttack();
  void SetEndJumpKeyAttack();
  void SetKeyMove();

  // Box switches.
#define GAME_HERO_BOX_DECL(name, setter, n) void name();
  GAME_HERO_BOX_EVENTS(GAME_HERO_BOX_DECL)
#undef GAME_HERO_BOX_DECL

  // Air boxes.
  void EnbFlyPunch();
  void DisFlyPunch();
  void EnbFlyKiem();
  void DisFlyKiem();
  void EnbFlyChuy();
  void DisFlyChuy();
  void EnbFlyGay();
  void DisFlyGay();
  void EnbFlyHammer();
  void DisFlyHammer();
  /// Starts the wait for the landing part of the punch or sword air attack.
  void DelayJumpAtk2();

  // Grab.
  void DisAnimHulk();
  void DisHulk();

  // End effects of a combo's last strike.
  void EffectTrangEnd();
  void EffectTrangEnd_Gay();
  void EffectTrangEnd_Chuy();
  void EffectTrangEnd_Hammer();

  // Skill effects.
  void Skill_Enb_Hold();
  void Skill_Enb_Hold_2();
  void Skill_Hammer_1();
  void Skill_Hammer_2();
  void Skill_Gay_1();
  void Skill_Gay_2();
  void Skill_Chuy_1();
  void Skill_Sword_1();
  void Atk_Sword_1();
  void Atk_Sword_2();

#define GAME_HERO_BOX_METHOD(name, setter, n) ENGINE_METHOD(name),
  ENGINE_METHODS(SetKeyPlayer, Behaviour, ENGINE_METHOD(SetAppear), ENGINE_METHOD(SetInvisible),
                 ENGINE_METHOD(SetSoundAppear), ENGINE_METHOD(SetSoundRevival),
                 ENGINE_METHOD(SetSoundInvisible), ENGINE_METHOD(SoundExplosion),
                 ENGINE_METHOD(SetCameraShake), ENGINE_METHOD(HeroRun1), ENGINE_METHOD(SetEndKeyAttack),
                 ENGINE_METHOD(EndAttack), ENGINE_METHOD(SetEndJumpKeyAttack), ENGINE_METHOD(SetKeyMove),
                 GAME_HERO_BOX_EVENTS(GAME_HERO_BOX_METHOD) ENGINE_METHOD(EnbFlyPunch),
                 ENGINE_METHOD(DisFlyPunch), ENGINE_METHOD(EnbFlyKiem), ENGINE_METHOD(DisFlyKiem),
                 ENGINE_METHOD(EnbFlyChuy), ENGINE_METHOD(DisFlyChuy), ENGINE_METHOD(EnbFlyGay),
                 ENGINE_METHOD(DisFlyGay), ENGINE_METHOD(EnbFlyHammer), ENGINE_METHOD(DisFlyHammer),
                 ENGINE_METHOD(DelayJumpAtk2), ENGINE_METHOD(DisAnimHulk), ENGINE_METHOD(DisHulk),
                 ENGINE_METHOD(EffectTrangEnd), ENGINE_METHOD(EffectTrangEnd_Gay),
                 ENGINE_METHOD(EffectTrangEnd_Chuy), ENGINE_METHOD(EffectTrangEnd_Hammer),
                 ENGINE_METHOD(Skill_Enb_Hold), ENGINE_METHOD(Skill_Enb_Hold_2), ENGINE_METHOD(Skill_Hammer_1),
                 ENGINE_METHOD(Skill_Hammer_2), ENGINE_METHOD(Skill_Gay_1), ENGINE_METHOD(Skill_Gay_2),
                 ENGINE_METHOD(Skill_Chuy_1), ENGINE_METHOD(Skill_Sword_1), ENGINE_METHOD(Atk_Sword_1),
                 ENGINE_METHOD(Atk_Sword_2))
#undef GAME_HERO_BOX_METHOD

 private:
  engine::Sequence DelayJumpAtk2Run();
  /// The punch (1) or sword (2) air box: once per jump, with the kick and the landing wait.
  void EnbFlyOnce(int box);
  void DisFlyOnce(int box);
};

}  // namespace game
