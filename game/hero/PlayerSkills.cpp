// The hero's skills: the request with its gates, the ten skills of the five families with their
// delayed steps, the steps the skill clips raise through the relay, and the endings.
//
// The skill clips ("Skill" 1..9 of the hero's controller) raise the relay events that switch the
// effects; the timings between them are delayed calls by name, in scaled game time.
#include "engine/core/Time.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/Tutorial_GamePlay.h"
#include "game/hero/Player.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {

MusicManager* Music() { return MusicManager::Instance.get(); }
GameController* Hud() { return GameController::Instance.get(); }

/// Switches an object off and on again, so that its animation and its components' enable-time work
/// run anew.
void Restart(const ObjRef& obj) {
  if (!obj) return;
  obj->SetActive(false);
  obj->SetActive(true);
}

void Shake() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Camera_Shake();
}

void MoveTo(const ObjRef& obj, const ObjRef& point) {
  if (obj && point) obj->transform().SetPosition(point->transform().position());
}

}  // namespace

// ---------------- the request ----------------

bool Player::HoldsInPlace(int index, int type) {
  // Every skill but the two sword skills and the mace's second holds the hero in place, and its
  // start refuses while the hero's control is locked.
  if (index == 2) return false;
  if (index == 3 && type == 2) return false;
  return index >= 1 && index <= 5 && (type == 1 || type == 2);
}

void Player::Call_Skill(int index, int type) {
  GameController* gc = Hud();
  // 1. The hero must be able to act.
  if (isDie) return;
  if (type == 2 && gc && gc->objLock_Skill_2 && gc->objLock_Skill_2->activeSelf()) return;
  if (isHulk || isMoc) return;
  if (!isGrounded) return;
  // 2. A request that got this far ends the first-fight tutorial's skill step.
  if (ManagerCanvas* canvas = ManagerCanvas::Instance.get();
      canvas && canvas->tutorial_GamePlay && canvas->tutorial_GamePlay->enabled())
    canvas->tutorial_GamePlay->End_Show_Step3();
  if (index < 1 || index > 5 || (type != 1 && type != 2)) return;
  // A start that would refuse under locked control is refused here, before the cooldown, the skill
  // state and the slow motion are taken: otherwise they would stay taken with no skill to end them.
  if (lockControl && HoldsInPlace(index, type)) return;
  // 3. The slot: free of its cooldown, and no skill running.
  const ObjRef* cooldown = gc ? (type == 1 ? &gc->objLockTime1 : &gc->objLockTime2) : nullptr;
  if ((cooldown && *cooldown && (*cooldown)->activeSelf()) || isSkilling) return;
  if (cooldown && *cooldown) (*cooldown)->SetActive(true);
  isSkilling = true;
  // 4. Slow motion, but for the punch's first skill and the sword skills.
  if (!(index == 1 && type == 1) && index != 2) Before_Skill(0.3f, true);
  // 5-6.
  DisBox_When_End_Skill();
  const bool first = type == 1;
  switch (index) {
    case 1:
      first ? Skill_Punch1() : Skill_Punch2();
      break;
    case 2:
      first ? Skill_Sword_1() : Skill_Sword_2();
      break;
    case 3:
      first ? Skill_Chuy_1() : Skill_Chuy_2();
      break;
    case 4:
      first ? Skill_Gay1() : Skill_Gay2();
      break;
    default:
      first ? Skill_Hammer_1() : Skill_Hammer_2();
      break;
  }
}

void Player::LockForSkill(bool lockBody) {
  if (lockBody) Lock_Rigibody(1);
  SetAnimBool("LockControl", true);
  lockControl = true;
  speedMove = 0;
  isMove = false;
  SetVelocity({0, 0});
}

// ---------------- punch ----------------

void Player::Skill_Punch1() {
  if (lockControl) return;
  SetAnimInt("Skill", 1);
  LockForSkill(true);
  if (Music()) Music()->Skill_Punch(1);
}

void Player::Enb_Hold_Skill1() {
  Restart(obj_Hold_Skll1);
  Invoke("DelayLazeSkil1", 1.1f);
}

void Player::DelayLazeSkil1() {
  SetShown(FacesRight() ? obj_Laze_Skill1 : obj_Laze_Skill1_Lerp, true);
  Shake();
  Invoke("End_Skill", 1.5f);
}

void Player::Skill_Punch2() {
  if (lockControl) return;
  SetAnimInt("Skill", 2);
  LockForSkill(true);
  Invoke("Hold_Skill_2", 0.2f);
}

void Player::Hold_Skill_2() { SetShown(obj_Hold_Skill2, true); }

void Player::Enb_Hold_Skill1_2() {
  Restart(obj_Hold_Skll1_2);
  Invoke("DelayLazeSkil1_2", 0.8f);
}

void Player::DelayLazeSkil1_2() {
  if (Music()) Music()->Skill_Punch(2);
  Shake();
  SetShown(obj_Ex_Skill1_2, true);
  Invoke("End_Skill", 1.1f);
}

// ---------------- sword ----------------

void Player::Skill_Sword_1() {
  if (Music()) Music()->Skill_Sword(1);
  SetAnimInt("Skill", 8);
  LockForSkill(false);
}

void Player::Start_Atk_Sword_1() {
  GameController* gc = Hud();
  if (!gc || !gc->obj_Sword_Skill_1) return;
  engine::GameObject& effect = *gc->obj_Sword_Skill_1;
  effect.SetActive(false);
  const bool right = FacesRight();
  effect.transform().SetLocalScale({right ? 1.f : -1.f, 1, 1});
  engine::Vec3 at = effect.transform().position();
  float x = transform().position().x + (right ? 7.f : -7.f);
  effect.transform().SetPosition({x, at.y, at.z});
  effect.SetActive(true);
}

void Player::Enb_Sword_1() { Invoke("End_Skill", 1); }

void Player::Skill_Sword_2() {
  if (Music()) Music()->Skill_Sword(2);
  SetAnimInt("Skill", 9);
  SetAnimBool("LockControl", true);
  lockControl = true;
  SetVelocity({0, 0});
}

void Player::Start_Atk_Sword_2() {
  if (GameController* gc = Hud()) SetShown(gc->obj_Mask_Control, true);
  DisObjAttack();
  if (engine::Renderer* drawn =
          SkeletonAnimator ? SkeletonAnimator->GetComponent<engine::Renderer>() : nullptr) {
    drawn->sortingLayerName = "Default";
    drawn->sortingOrder = -20;
  }
  SetShown(obj_Sword_Skill_2, true);
  // The hero moves and attacks freely while the skill state lasts.
  SetAnimBool("LockControl", false);
  lockControl = false;
  Invoke("End_Skill_2", 5);
}

void Player::End_Skill_2() {
  isSkilling = false;
  SetShown(obj_Sword_Skill_2, false);
  if (engine::Renderer* drawn =
          SkeletonAnimator ? SkeletonAnimator->GetComponent<engine::Renderer>() : nullptr) {
    drawn->sortingLayerName = "Player";
    drawn->sortingOrder = 0;
  }
  End_Skill();
  if (GameController* gc = Hud()) SetShown(gc->obj_Mask_Control, false);
}

// ---------------- mace ----------------

void Player::Skill_Chuy_1() {
  if (lockControl) return;
  SetAnimInt("Skill", 7);
  LockForSkill(true);
  Invoke("Enb_Chuy_Hold_1", 0.05f);
}

void Player::Enb_Chuy_Hold_1() { Restart(obj_Hold_Chuy_1); }

void Player::Enb_Chuy_Skill_1() {
  if (GameController* gc = Hud(); gc && gc->obj_Chuy_Skill_1) {
    gc->obj_Chuy_Skill_1->SetActive(false);
    MoveTo(gc->obj_Chuy_Skill_1, po_Skill_Chuy_1);
    gc->obj_Chuy_Skill_1->SetActive(true);
  }
  Shake();
  Invoke("End_Skill", 1.1f);
}

void Player::Skill_Chuy_2() {
  if (Music()) Music()->Skill_Chuy(2);
  GameController* gc = Hud();
  if (!gc || !gc->obj_Ex_Chuy_Skill_2) return;
  engine::GameObject& effect = *gc->obj_Ex_Chuy_Skill_2;
  effect.SetActive(false);
  engine::Vec3 at = effect.transform().position();
  effect.transform().SetPosition({transform().position().x, at.y, at.z});
  // The effect ends the skill state itself when it goes.
  effect.SetActive(true);
}

// ---------------- stick ----------------

void Player::Skill_Gay1() {
  if (lockControl) return;
  SetAnimInt("Skill", 5);
  LockForSkill(false);
}

void Player::Enb_Gay_Skill1_1() {
  SetShown(obj_Gay_Skill_1, false);
  SetShown(obj_Gay_Skill_1_2, false);
  Invoke("Hold_Skill_Punch_1", 0.2f);
  Invoke("End_Skill", 2);
}

void Player::Hold_Skill_Punch_1() {
  Shake();
  SetShown(FacesRight() ? obj_Gay_Skill_1 : obj_Gay_Skill_1_2, true);
}

void Player::Skill_Gay2() {
  if (lockControl) return;
  SetAnimInt("Skill", 6);
  LockForSkill(false);
  Invoke("Enb_Gay_Hold_1", 0.1f);
}

void Player::Enb_Gay_Hold_1() { Restart(obj_Gay_Hold_1); }

void Player::Enb_Gay_Skill1_2() {
  SetShown(obj_Gay_Skill_2, false);
  SetShown(obj_Gay_Skill_2_2, false);
  Invoke("Hold_Skill_Punch_1_2", 0.2f);
  Invoke("End_Skill", 1.2f);
}

void Player::Hold_Skill_Punch_1_2() {
  Shake();
  SetShown(FacesRight() ? obj_Gay_Skill_2 : obj_Gay_Skill_2_2, true);
}

// ---------------- hammer ----------------

void Player::Skill_Hammer_1() {
  if (lockControl) return;
  SetAnimInt("Skill", 3);
  LockForSkill(true);
  Invoke("Enb_Hammer_Hold_1", 0.3f);
}

void Player::Enb_Hammer_Hold_1() { Restart(obj_Hammer_Hold_1); }

void Player::Enb_Hammer_Skill1_1() {
  GameController* gc = Hud();
  if (gc) {
    SetShown(gc->obj_Hammer_Skll1_1, false);
    SetShown(gc->obj_Hammer_Skll1_1_2, false);
    if (FacesRight()) {
      MoveTo(gc->obj_Hammer_Skll1_1, po_Hammer_Skll1_1);
      SetShown(gc->obj_Hammer_Skll1_1, true);
    } else {
      MoveTo(gc->obj_Hammer_Skll1_1_2, po_Hammer_Skll1_2);
      SetShown(gc->obj_Hammer_Skll1_1_2, true);
    }
  }
  Shake();
  Invoke("End_Skill", 1.25f);
}

void Player::Skill_Hammer_2() {
  if (lockControl) return;
  SetAnimInt("Skill", 4);
  LockForSkill(true);
  Invoke("Enb_Hammer_Hold_2", 0.3f);
}

void Player::Enb_Hammer_Hold_2() { Restart(obj_Hammer_Hold_2); }

void Player::Enb_Hammer_Skill1_2() {
  if (GameController* gc = Hud(); gc && gc->obj_Hammer_Skll1_2) {
    gc->obj_Hammer_Skll1_2->SetActive(false);
    gc->obj_Hammer_Skll1_2->SetActive(true);
    MoveTo(gc->obj_Hammer_Skll1_2, po_Hammer_Skll2_1);
  }
  Shake();
  Invoke("End_Skill", 1.5f);
}

// ---------------- the end ----------------

void Player::End_Skill() {
  Lock_Rigibody(0);
  isSkilling = false;
  SetAnimInt("Skill", 0);
  // A swing the end cuts (the second sword skill lets the hero fight) takes its hit boxes with it:
  // their own switch-off event will not come, and a box left on would touch an enemy for good.
  DisObjAttack();
  // The action release, with the body stopped just before control is given back.
  ActionRelease(true);
}

}  // namespace game
