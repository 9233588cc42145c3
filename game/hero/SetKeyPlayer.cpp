/*
 * Carries clip events to the hero, its animator, the sounds, the camera shake and the combo end
 * effects. Targets are looked up again at each event, and a missing one is skipped. Only the punch
 * and sword air attacks keep state here: `indexJump` is set by their enabling event and cleared by
 * the disabling one, while a sequence waits to raise the animator's "AtkJump2".
 */
#include "game/hero/SetKeyPlayer.h"

#include "game/battle/CameraShake.h"
#include "game/battle/ManagerMaths.h"
#include "game/hero/Player.h"
#include "game/services/AdmobScript.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {
// Read afresh at each use, even after a sequence has waited, so no pointer to an earlier hero is
// kept across frames.
Player* Hero() { return Player::Instance.get(); }
// Null when either the hero or its animator is missing, so callers need a single test.
engine::Animator* HeroAnim() { return Hero() ? Hero()->animPlayer.get() : nullptr; }
MusicManager* Music() { return MusicManager::Instance.get(); }
// Falls back from the given point to the hero's own position, and to the zero vector when there is
// no hero either.
engine::Vec2 PointOf(const Player::ObjRef& point) {
  if (point) return point->transform().position();
  return Hero() ? engine::Vec2(Hero()->transform().position()) : engine::Vec2{};
}
}  // namespace

// ---------------- appearance, sounds and camera ----------------

void SetKeyPlayer::SetAppear() {
  if (auto* anim = HeroAnim()) anim->SetBool("Appear", true);
}
void SetKeyPlayer::SetInvisible() {
  if (auto* anim = HeroAnim()) anim->SetInteger("WinAnim", 2);
}
void SetKeyPlayer::SetSoundAppear() {
  if (Music()) Music()->SoundAppearHero();
}
void SetKeyPlayer::SetSoundRevival() {
  if (Music()) Music()->SoundHeroRevival();
}
void SetKeyPlayer::SetSoundInvisible() {
  if (Music()) Music()->SoundHeroWin();
}
void SetKeyPlayer::SoundExplosion() {
  if (Music()) Music()->Explosion();
}
void SetKeyPlayer::SetCameraShake() {
  if (CameraShake* shake = CameraShake::OnMainCamera()) shake->ShakeOnce(15, 5, 0.02f, 0.2f);
}

// ---------------- swing and jump control ----------------

void SetKeyPlayer::SetEndKeyAttack() {
  if (Hero()) Hero()->EndAttack();
}
void SetKeyPlayer::EndAttack() {
  if (Hero()) Hero()->EndAttack();
}
void SetKeyPlayer::SetEndJumpKeyAttack() {
  if (Hero()) Hero()->EndJumpAttack();
}
void SetKeyPlayer::SetKeyMove() {
  if (Hero() && Hero()->checkJumpAtk2) Hero()->checkJumpAtk2 = false;
}

// ---------------- box switches ----------------

#define GAME_HERO_BOX_DEF(name, setter, n) \
  void SetKeyPlayer::name() {              \
    if (Hero()) Hero()->setter(n);         \
  }
// The sign travels inside the number: `SetEnbBoxAtk3` calls `SetBoxAttack(3)` and `SetDisBoxAtk3`
// calls `SetBoxAttack(-3)`.
GAME_HERO_BOX_EVENTS(GAME_HERO_BOX_DEF)
#undef GAME_HERO_BOX_DEF

// ---------------- air boxes ----------------

void SetKeyPlayer::EnbFlyOnce(int box) {
  // A repeated event is dropped until `DisFlyOnce` resets `indexJump`. With no hero the method
  // returns before setting it, so the next event can still get through.
  if (indexJump != 0 || !Hero()) return;
  indexJump = 1;
  Hero()->SetFlyAttack(box);
  DelayJumpAtk2();
}

// Undoes `EnbFlyOnce`: the negated number goes to the hero and "AtkJump2" is lowered. The reset of
// `indexJump` stands outside both tests because, if it were skipped, the next punch or sword air
// attack would be refused.
void SetKeyPlayer::DisFlyOnce(int box) {
  if (Hero()) Hero()->SetFlyAttack(-box);
  if (auto* anim = HeroAnim()) anim->SetBool("AtkJump2", false);
  indexJump = 0;
}

void SetKeyPlayer::EnbFlyPunch() { EnbFlyOnce(1); }
void SetKeyPlayer::DisFlyPunch() { DisFlyOnce(1); }
void SetKeyPlayer::EnbFlyKiem() { EnbFlyOnce(2); }
void SetKeyPlayer::DisFlyKiem() { DisFlyOnce(2); }
// The mace, stick and hammer events go straight to the hero, with neither the `indexJump` guard
// nor the landing wait.
void SetKeyPlayer::EnbFlyChuy() {
  if (Hero()) Hero()->SetFlyAttack(3);
}
void SetKeyPlayer::DisFlyChuy() {
  if (Hero()) Hero()->SetFlyAttack(-3);
}
void SetKeyPlayer::EnbFlyGay() {
  if (Hero()) Hero()->SetFlyAttack(4);
}
void SetKeyPlayer::DisFlyGay() {
  if (Hero()) Hero()->SetFlyAttack(-4);
}
void SetKeyPlayer::EnbFlyHammer() {
  if (Hero()) Hero()->SetFlyAttack(5);
}
void SetKeyPlayer::DisFlyHammer() {
  if (Hero()) Hero()->SetFlyAttack(-5);
}

// Each call starts another run; the limit of one per jump comes from the guard in `EnbFlyOnce`,
// not from here.
void SetKeyPlayer::DelayJumpAtk2() { StartSequence(DelayJumpAtk2Run()); }

engine::Sequence SetKeyPlayer::DelayJumpAtk2Run() {
  // During this first 0.1 s the distance is not looked at, so a value already below 1.6 at the
  // start cannot end the wait at once.
  co_await engine::WaitSeconds{0.1f};
  // A distance of 2.0 or exactly 1.6 keeps waiting and 1.5 goes on. A vanished hero also ends the
  // wait, which keeps the condition from reading through null; the animator test below then skips
  // the flag.
  co_await engine::WaitUntil{[] { return !Hero() || Hero()->distanceJumpAt < 1.6f; }};
  if (auto* anim = HeroAnim()) anim->SetBool("AtkJump2", true);
}

// ---------------- grab ----------------

void SetKeyPlayer::DisAnimHulk() {
  if (Hero()) Hero()->DisAnimHulk();
}
void SetKeyPlayer::DisHulk() {
  if (Hero()) Hero()->DisHulk();
}

// ---------------- end effects ----------------

void SetKeyPlayer::EffectTrangEnd() {
  // The hero is tested here, before `PointOf`, because the argument itself reads a field of the
  // hero.
  if (ManagerMaths::Instance && Hero())
    ManagerMaths::Instance->Set_Trang_Punch_6(PointOf(Hero()->pointEffectTrangEnd));
}
void SetKeyPlayer::EffectTrangEnd_Gay() {
  if (ManagerMaths::Instance && Hero())
    ManagerMaths::Instance->Set_End_Gay(PointOf(Hero()->pointEffect_End_Gay));
}
void SetKeyPlayer::EffectTrangEnd_Chuy() {
  if (ManagerMaths::Instance && Hero())
    ManagerMaths::Instance->Set_End_Chuy(PointOf(Hero()->pointEffect_End_Chuy));
}
void SetKeyPlayer::EffectTrangEnd_Hammer() {
  if (ManagerMaths::Instance && Hero())
    ManagerMaths::Instance->Set_End_Hammer(PointOf(Hero()->pointEffect_End_Hammer));
}

// ---------------- skill effects ----------------

void SetKeyPlayer::Skill_Enb_Hold() {
  if (Hero()) Hero()->Enb_Hold_Skill1();
}
void SetKeyPlayer::Skill_Enb_Hold_2() {
  if (Hero()) Hero()->Enb_Hold_Skill1_2();
}
void SetKeyPlayer::Skill_Hammer_1() {
  if (Hero()) Hero()->Enb_Hammer_Skill1_1();
}
void SetKeyPlayer::Skill_Hammer_2() {
  if (Hero()) Hero()->Enb_Hammer_Skill1_2();
}
// Sound and effect are tested separately, so either one still runs when the other's target is
// missing.
void SetKeyPlayer::Skill_Gay_1() {
  if (Music()) Music()->Skill_Gay(1);
  if (Hero()) Hero()->Enb_Gay_Skill1_1();
}
void SetKeyPlayer::Skill_Gay_2() {
  if (Music()) Music()->Skill_Gay(2);
  if (Hero()) Hero()->Enb_Gay_Skill1_2();
}
void SetKeyPlayer::Skill_Chuy_1() {
  if (Music()) Music()->Skill_Chuy(1);
  if (Hero()) Hero()->Enb_Chuy_Skill_1();
}
void SetKeyPlayer::Skill_Sword_1() {
  if (Hero()) Hero()->Enb_Sword_1();
}
void SetKeyPlayer::Atk_Sword_1() {
  if (Hero()) Hero()->Start_Atk_Sword_1();
}
void SetKeyPlayer::Atk_Sword_2() {
  if (Hero()) Hero()->Start_Atk_Sword_2();
}

}  // namespace game
