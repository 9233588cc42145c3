// The hero's close combat: the weapon families, the attack chain, the hit boxes, the air attack, the
// grab by an enemy, the finisher and the slow-motion routine.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Time.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/ManagerStateEnemy.h"
#include "game/enemies/common/ReciveAttack.h"
#include "game/hero/FieldOfView.h"
#include "game/hero/Player.h"
#include "game/services/MusicManager.h"

namespace game {

// ---------------- the family table ----------------

int Player::ComboLength(int family) {
  // Indexed by family minus one, so family 3 has a chain of 4 steps. An unknown family gets 0.
  static const int kLength[] = {6, 5, 4, 6, 4};
  return family >= 1 && family <= 5 ? kLength[family - 1] : 0;
}

// The chain step whose clip doubles as the family's finisher. Check_KetLieu puts this number into
// indexAttack, and AttackPlayerDown then sends it to the animator.
int Player::FinisherStep(int family) {
  static const int kStep[] = {1, 3, 4, 4, 2};
  return family >= 1 && family <= 5 ? kStep[family - 1] : 0;
}

// Seconds between the start of a finisher and the blow in Set_KetLieu, for example 0.6 for family
// 4.
float Player::FinisherLeadIn(int family) {
  static const float kLeadIn[] = {0.2f, 0.3f, 0.5f, 0.6f, 0.3f};
  return family >= 1 && family <= 5 ? kLeadIn[family - 1] : 0.f;
}

const char* Player::SkinName(int family, int tier) {
  static const char* const kSkins[5][2] = {{"default", "default"},
                                           {"kiem1", "kiem2"},
                                           {"song_chuy", "song_chuy2"},
                                           {"Gay_Thuong", "Gay_Thuong2"},
                                           {"Hammer_Axe", "Hammer_Axe2"}};
  // A null name tells ChangerWeapon to leave the present skin on.
  if (family < 1 || family > 5 || tier < 1 || tier > 2) return nullptr;
  return kSkins[family - 1][tier - 1];
}

// AttackPlayerDown raises indexAttack right after it starts a step, so this reads one ahead: while
// step 2 plays the index is 3 and the kind is 3, steps 3 and 4 give 2, and step 1 gives 1. The air
// attack's index of -1 also gives 1.
int Player::HitKind() const {
  switch (indexAttack) {
    case 3:
      return 3;
    case 4:
    case 5:
      return 2;
    default:
      return 1;
  }
}

// ---------------- family change and skill buttons ----------------

void Player::ChangerWeapon(int index) {
  // An index outside 1..5 changes no state and at most replays the idle pose below.
  if (index >= 1 && index <= 5) {
    indexAttack = -1;
    SetAnimInt("IndexAttack", -1);
    EnemyAttack.clear();
    isAttacking = false;
    timerAttackUpCount = 0;
    istimerAttackUp = true;
    EndJumpAttack();
    typePlayer = index;
    SetAnimInt("TypePlayer", index);
    if (skeletonAnimator)
      if (const char* skin = SkinName(index, indexTypeSmallWeapon)) skeletonAnimator->SetSkin(skin);
  }
  // After a valid change isAttacking is already false, so the new family's idle follows. With an
  // invalid index a running attack is not interrupted.
  if (!isAttacking) SetIdleTrigger(typePlayer);
}

namespace {
/// The skill-1, skill-2 and attack-button images of a family (1..5).
struct FamilyImages {
  // These point at the player's own strings, so they are valid only while that Player lives.
  const std::string *skill1, *skill2, *center;
};
// The family is not checked here and must be 1..5. The callers test indexTypeWeapon first.
FamilyImages ImagesOf(const Player& p, int family) {
  const FamilyImages images[] = {{&p.ig_Punch_1, &p.ig_Punch_2, &p.ig_Punch},
                                 {&p.ig_Sword_1, &p.ig_Sword_2, &p.ig_Sword},
                                 {&p.ig_Chuy_1, &p.ig_Chuy_2, &p.ig_Chuy},
                                 {&p.ig_Gay_1, &p.ig_Gay_2, &p.ig_Gay},
                                 {&p.ig_Hammer_1, &p.ig_Hammer_2, &p.ig_Hammer}};
  return images[family - 1];
}
void Show(const ImageRef& image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}
}  // namespace

void Player::Set_Kill_1() {
  if (indexTypeWeapon < 1 || indexTypeWeapon > 5) return;
  GameController* gc = GameController::Instance.get();
  if (!gc) return;
  // The listener reads indexTypeWeapon when the button is pressed, so it follows a later change of
  // weapon without being set again.
  if (gc->btnSkill1) gc->btnSkill1->onClick.SetListener([this] { Call_Skill(indexTypeWeapon, 1); });
  if (gc->btnSkill2) gc->btnSkill2->onClick.SetListener([this] { Call_Skill(indexTypeWeapon, 2); });
  FamilyImages f = ImagesOf(*this, indexTypeWeapon);
  Show(gc->ig_Skill_1, *f.skill1);
  Show(gc->ig_Skill_2, *f.skill2);
  Show(gc->ig_Center, *f.center);
}

void Player::TestCallSkillBtn1() {
  // The skill is called before the checks below, which guard just the button images. A scene
  // without a GameController still gets the skill.
  Call_Skill(indexTypeWeapon, 1);
  GameController* gc = GameController::Instance.get();
  if (!gc || indexTypeWeapon < 1 || indexTypeWeapon > 5) return;
  FamilyImages f = ImagesOf(*this, indexTypeWeapon);
  Show(gc->ig_Skill_1, *f.skill1);
  Show(gc->ig_Center, *f.center);
}

void Player::TestCallSkillBtn2() {
  Call_Skill(indexTypeWeapon, 2);
  GameController* gc = GameController::Instance.get();
  if (!gc || indexTypeWeapon < 1 || indexTypeWeapon > 5) return;
  FamilyImages f = ImagesOf(*this, indexTypeWeapon);
  Show(gc->ig_Skill_2, *f.skill2);
  Show(gc->ig_Center, *f.center);
}

// ---------------- the attack chain ----------------

void Player::AttackPlayerDown() {
  // Set before the lock test so that a press made under a lock is remembered. ActionRelease turns
  // it into isDownBtn, and OnUpdate then starts the attack.
  giunut = true;
  if (lockControl) return;
  isDownBtn = true;
  // Stops the combo window, so the chain cannot reset while the next step is being started.
  istimerAttackUp = false;
  // In the air, or during the landing hold of a jump attack, the press goes to the air attack and
  // leaves the ground chain alone.
  if (!isGrounded || checkJumpAtk2) {
    JumpAttackAir();
    return;
  }
  SetAnimBool("JumpAttack", false);
  isJumpAttack = false;
  // A press during a running step ends here, but isDownBtn stays set, so OnUpdate tries again once
  // the step has cleared isAttacking.
  if (isAttacking) return;
  SetVelocity({0, Velocity().y});
  // The hero creeps while striking. The default speed comes back when the combo window runs out,
  // in ActionRelease, or when a direction is held on the ground with no attack.
  speedMove = 1;
  isAttacking = true;
  if (indexAttack <= 0) indexAttack = 1;
  if (typePlayer >= 1 && typePlayer <= 5) {
    // Wraps the chain: family 3 has 4 steps, so after step 4 the index is 5 and the next press
    // plays step 1.
    if (indexAttack > ComboLength(typePlayer)) indexAttack = 1;
    if (MusicManager* music = MusicManager::Instance.get()) {
      switch (typePlayer) {
        case 1:
          music->Punch(indexAttack);
          break;
        case 2:
          music->Sword(indexAttack);
          break;
        case 3:
          music->Chuy(indexAttack);
          break;
        case 4:
          music->Gay(indexAttack);
          break;
        case 5:
          music->Hammer(indexAttack);
          break;
      }
    }
  }
  // Only enemies in front of the hero can start a finisher.
  if (fieldOfView) {
    float x = transform().position().x;
    bool right = FacesRight();
    // This edits the field of view's own list, so Check_Enemy_KetLieu and the later Set_KetLieu
    // work on the filtered targets. Facing right at x 5, an enemy at 4 is dropped and one at
    // exactly 5 stays.
    std::erase_if(fieldOfView->visibelTarget, [&](const ObjRef& e) {
      if (!e) return true;
      float ex = e->transform().position().x;
      return right ? ex < x : ex > x;
    });
  }
  // Must run before the animator is told the step, because a finisher replaces indexAttack with
  // its own.
  if (typePlayer >= 1 && typePlayer <= 5) Check_KetLieu(FinisherStep(typePlayer), typePlayer);
  SetAnimInt("IndexAttack", indexAttack);
  // From here on the index names the next step, not the one playing; HitKind depends on this.
  ++indexAttack;
}

void Player::AttackPlayerUp() {
  // In the finisher's frozen phase a release is ignored. The code that ends the finisher clears
  // isDownBtn itself.
  if (isLock_AttackUp) return;
  isDownBtn = false;
  giunut = false;
}

// Ends a step and opens the combo window: a press before OnUpdate has counted timerAttackUpDelay
// goes on with the next step, a later one starts again at step 1.
void Player::EndAttack() {
  EnemyAttack.clear();
  istimerAttackUp = true;
  isAttacking = false;
  timerAttackUpCount = 0;
}

// Restarts the combo window without ending the step. If the window runs out, OnUpdate clears
// isAttacking.
void Player::SetTimeChecAttaclkUp() {
  timerAttackUpCount = 0;
  istimerAttackUp = true;
}

// ---------------- hit boxes ----------------

Player::BoxSet Player::Boxes(int setter) {
  // A set holds pointers to the player's fields in numbering order, so a box's place in the list
  // is the number the setters take, counted from 1.
  auto set = [](std::initializer_list<ObjRef*> boxes) {
    BoxSet s;
    for (ObjRef* b : boxes) s.boxes[static_cast<size_t>(s.count++)] = b;
    return s;
  };
  switch (setter) {
    case 0:
      return set({&objBox1, &objBox2, &objBox3, &objBox4, &objBox5, &objBox6, &objBox7});
    case 1:
      return set({&objSwordBox1, &objSwordBox2, &objSwordBox3, &objSwordBox4, &objSwordBox5});
    case 2:
      return set({&objChuy1, &objChuy2, &objChuy3, &objChuy4});
    case 3:
      return set({&objGay1, &objGay2, &objGay3, &objGay4, &objGay5, &objGay6, &objGay7});
    case 4:
      return set({&objHammer1, &objHammer2, &objHammer3, &objHammer4});
    // SetFlyAttack reaches this with 5. The air boxes stand in family order, one for each family.
    default:
      return set({&objFlyPunch, &objFlyKiem, &objFlyChuy, &objFlyGay, &objFlyHammer});
  }
}

// The sign of n is the switch: 3 turns the third box on and -3 turns it off. Zero, a number beyond
// the set and an unassigned box do nothing.
void Player::SwitchBox(const BoxSet& set, int n) {
  int count = set.count;
  if (n == 0 || n > count || n < -count) return;
  ObjRef& box = *set.boxes[static_cast<size_t>(std::abs(n) - 1)];
  if (box) box->SetActive(n > 0);
}

void Player::SetBoxAttack(int n) { SwitchBox(Boxes(0), n); }
void Player::SetSwordAttack(int n) { SwitchBox(Boxes(1), n); }
void Player::SetBoxChuy(int n) { SwitchBox(Boxes(2), n); }
void Player::SetBoxGay(int n) { SwitchBox(Boxes(3), n); }
void Player::SetHammerAttack(int n) { SwitchBox(Boxes(4), n); }

// Numbers 1 and 2 also replace the whole velocity, so sideways motion stops: at height 4 the
// upward speed is 18, at height 2 it is 24. Switching a box off with a negative number gives no
// kick.
void Player::SetFlyAttack(int n) {
  SwitchBox(Boxes(5), n);
  // The punch and sword air attacks kick the hero upward as they strike.
  if (n == 1 || n == 2) SetVelocity({0, distanceJumpAt > 3 ? 18.f : 24.f});
}

// Switches off the children and leaves the parents active, so SwitchBox can show a single box
// again later.
void Player::DisObjAttack() {
  for (const ObjRef* parent : {&transBoxAttack, &transBoxAttackFly})
    if (*parent)
      for (auto& child : (*parent)->children()) child->SetActive(false);
}

// Covers other parents than DisObjAttack. OnUpdate calls it when the combo window runs out and
// JumpPlayer before a jump.
void Player::DisBox_When_End_Skill() {
  for (const ObjRef* parent : {&trans_Attack_Box_Player, &trans_Attack_Player})
    if (*parent)
      for (auto& child : (*parent)->children())
        if (child->activeSelf()) child->SetActive(false);
}

// ---------------- air attack ----------------

void Player::JumpAttackAir() {
  // At 1.9 or less above the ground marker no air attack starts. The button stays marked as held,
  // so OnUpdate retries and the attack begins once the hero is higher.
  if (distanceJumpAt <= 1.9f) return;
  // The ground chain begins at step 1 after landing.
  indexAttack = -1;
  SetAnimBool("JumpAttack", true);
  SetAnimBool("JumpAttackAir", true);
}

// Stops the release timer and the combo window as well, since the chain is already reset here. The
// JumpAttackAir parameter is left for JumpPlayer to clear.
void Player::EndJumpAttack() {
  isJumpAttack = false;
  indexAttack = -1;
  isAttacking = false;
  istimerAttackUp = false;
  istimerUp = false;
  SetAnimBool("JumpAttack", false);
  EnemyAttack.clear();
}

// ---------------- grab by an enemy ----------------

void Player::EnbHulk() {
  // With isHulk set, OnFixedUpdate skips the horizontal drive but still feeds Speed and Ground to
  // the animator. With lockControl alone it would return before that.
  isHulk = true;
  istimerUp = false;
  istimerAttackUp = false;
  lockControl = true;
  SetAnimInt("IndexAttack", -1);
  DisObjAttack();
  SetVelocity({0, 0});
  // The fall pose comes 0.05 s after IndexAttack was reset.
  Invoke("Delay_Set", 0.05f);
}

void Player::Delay_Set() { SetAnimBool("Fall", true); }

void Player::DisAnimHulk() { SetAnimBool("Fall", false); }

void Player::DisHulk() {
  // Lets JumpPlayer accept a jump again if the grab came in the first phase of one.
  isJump02 = false;
  // A knock-down that cut a jump attack's landing short also ends its landing hold, whose own
  // event will not come: else the hero could never move or strike on the ground again.
  checkJumpAtk2 = false;
  ActionRelease();
}

// Common way back to free control: it resets the chain, both timers, the grab and the hook. Pass
// false for stopBody to keep the present velocity.
void Player::ActionRelease(bool stopBody) {
  indexAttack = -1;
  SetAnimInt("IndexAttack", -1);
  isAttacking = false;
  EnemyAttack.clear();
  isMove = istimerUp = istimerAttackUp = isHulk = isMoc = false;
  speedMove = speedDefault;
  // isAttacking was cleared above, so the held button decides. A press made under the lock has set
  // giunut but not isDownBtn, and is passed on here.
  if (!isDownBtn && !isAttacking) {
    SetIdleTrigger(typePlayer);
    if (giunut) isDownBtn = true;
  }
  SetAnimBool("LockControl", false);
  if (stopBody) SetVelocity({0, 0});
  lockControl = false;
}

// ---------------- finisher ----------------

bool Player::Check_Enemy_KetLieu() {
  if (!fieldOfView) return false;
  for (const ObjRef& e : fieldOfView->visibelTarget) {
    if (!e) continue;
    if (auto* state = e->GetComponent<ManagerStateEnemy>(); state && state->isKetLieu) return true;
  }
  return false;
}

void Player::Check_KetLieu(int index, int type) {
  // A chain that has reached this step by itself plays it as an ordinary swing, with no finisher.
  if (indexAttack == index) return;
  is_Check_E_KL = Check_Enemy_KetLieu();
  if (!is_Check_E_KL) return;
  isKetLieu = true;
  // The player's input is refused for the whole finisher (a held button would otherwise chain on past
  // the kill and the finisher would never reach its frozen phase); Delay_Finish gives it back.
  lockControl = true;
  SetIdleTrigger(type);
  Invoke("Set_KetLieu", FinisherLeadIn(type));
  // Jumps the chain ahead: the family 2 hero at step 1 goes to step 3, and AttackPlayerDown then
  // leaves the index at 4.
  indexAttack = index;
}

void Player::Set_KetLieu() {
  if (fieldOfView) {
    auto& targets = fieldOfView->visibelTarget;
    std::erase_if(targets, [](const ObjRef& e) { return !e; });
    // The loop runs over a copy, so it stays valid if a blow changes the list of visible targets.
    std::vector<ObjRef> hit = targets;
    for (const ObjRef& e : hit)
      if (e)
        if (auto* health = e->GetComponent<HeathEnemy>()) health->SetHeathEnemy(1, false, 0, 0, true);
  }
  // isAttacking is freed here, but lockControl still refuses new attacks until Delay_Finish.
  EndAttack();
}

void Player::Set_Finish() {
  // The finisher step's clip is also the family's ordinary swing of that step: its finisher events
  // act only while a finisher runs.
  if (!isKetLieu || isFinish) return;
  // Keeps a repeated event of the same clip from starting the frozen phase twice. Delay_Finish
  // clears it.
  isFinish = true;
  // Must come before the time scale is set to 0 below, because Before_Skill sets it to 0.2.
  Before_Skill(0.4f, false);
  isLock_AttackUp = true;
  isAttacking = true;
  isDownBtn = false;
  if (animPlayer) {
    // On unscaled time the hero's clip goes on, at 0.3 speed, while the world stands still.
    animPlayer->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animPlayer->speed = 0.3f;
  }
  engine::Time::SetTimeScale(0);
  is_Count_End = true;
}

void Player::Delay_F() {
  if (isKetLieu) Before_Skill(0.4f, false);
}

void Player::Count_End_KetLieu() {
  if (!is_Count_End) return;
  // Counts calls, not seconds: with a count_Delay of 1 the phase lasts about 50 calls.
  count_End += 0.02f;
  if (count_End <= count_Delay) return;
  is_Count_End = false;
  count_End = 0;
  isLock_AttackUp = false;
  isDownBtn = false;
  Delay_Finish();
}

void Player::Delay_Normal_Finish() {
  // The end event of an ordinary swing, or one arriving after the count has already closed the
  // finisher, does nothing.
  if (!isKetLieu) return;
  isLock_AttackUp = false;
  isDownBtn = false;
  Delay_Finish();
}

void Player::Finish_Enemy_Attack() { Delay_Normal_Finish(); }

void Player::RestoreSlowedBodies() {
  // Bodies of enemies already back in the pool are restored too, so no slowed body reaches a new life.
  std::erase_if(list_F, [](const ObjRef& e) { return !e; });
  for (const ObjRef& e : list_F)
    if (auto* anim = e->GetComponent<engine::Animator>()) {
      anim->updateMode = engine::AnimatorUpdateMode::Normal;
      anim->speed = 1;
    }
  list_F.clear();
}

void Player::Delay_Finish() {
  isFinish = false;
  // The lock must go first: LerpControlUp returns at once while lockControl is set, and the held
  // direction would not be released.
  lockControl = false;
  LerpControlUp();
  RightControlUp();
  SetVelocity({0, 0});
  isAttacking = false;
  EnemyAttack.clear();
  timerAttackUpCount = 0;
  istimerAttackUp = true;
  if (animPlayer) {
    animPlayer->updateMode = engine::AnimatorUpdateMode::Normal;
    animPlayer->speed = 1;
  }
  engine::Time::SetTimeScale(1);
  isKetLieu = false;
  // Every ending closes the frozen phase and gives the slowed enemy bodies back their normal time.
  is_Count_End = false;
  count_End = 0;
  RestoreSlowedBodies();
}

// ---------------- slow motion ----------------

void Player::Before_Skill(float time, bool enb_Blur) {
  // The blur is optional; the slow motion runs without it.
  if (enb_Blur && ManagerCanvas::Instance && ManagerCanvas::Instance->obj_Blur_Skill)
    ManagerCanvas::Instance->obj_Blur_Skill->SetActive(true);
  engine::Time::SetTimeScale(0.2f);
  // A new slow motion replaces the restore of one still running, so an earlier, shorter one cannot
  // end a later one in its middle.
  CancelInvoke("Dis_Blur_Skill");
  Invoke("Dis_Blur_Skill", time);
}

void Player::Dis_Blur_Skill() {
  // Returns to full speed and hides the blur, even if Before_Skill did not show it.
  engine::Time::SetTimeScale(1);
  if (ManagerCanvas::Instance && ManagerCanvas::Instance->obj_Blur_Skill)
    ManagerCanvas::Instance->obj_Blur_Skill->SetActive(false);
}

// ---------------- attack points for the enemies ----------------

engine::Vec2 Player::GetCheckDisTarget(float pointCurrent_x, float pointCurrent_y) {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  // Without a ManagerMaths there is no random spread and no boundary test.
  float r = maths ? maths->DistanceRandom() : 0.f;
  float hx = transform().position().x;
  auto xOf = [](const ObjRef& o, float fallback) { return o ? o->transform().position().x : fallback; };
  float lerpFar = xOf(transAttackLerpFar, hx), rightFar = xOf(transAttackRightFar, hx);
  bool left;
  if (pointCurrent_x < hx) {
    // An enemy on the left goes to the left point unless the left boundary is within 2 of it. With
    // the boundary at -10 and the point at -9 there is no room, so it is sent to the right.
    left = !(maths && maths->pointBoundary_Lerp_A8 &&
             std::fabs(maths->pointBoundary_Lerp_A8->transform().position().x - lerpFar) <= 2);
  } else {
    // The mirror case: an enemy on the right, or at the hero's own x, changes to the left only
    // when the right boundary is that near.
    left = maths && maths->pointBoundary_Right_A8 &&
           std::fabs(maths->pointBoundary_Right_A8->transform().position().x - rightFar) <= 2;
  }
  // The target lies 2 units plus the random distance beyond the far point: 6 with a distance of 1
  // gives 9 on the right. The enemy's own height is kept.
  pointTargetChoose =
      left ? engine::Vec2{lerpFar - r - 2, pointCurrent_y} : engine::Vec2{rightFar + r + 2, pointCurrent_y};
  return pointTargetChoose;
}

}  // namespace game
