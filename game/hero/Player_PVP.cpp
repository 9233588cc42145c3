/*
 * Runs the computer-played PvP opponent: it draws one of five weapon families, walks up to the
 * target, strings attacks together, and jumps or uses skills by plan. A per-frame driver measures
 * distances, moves, lands jumps and counts cooldowns, while two sequences choose the actions: a
 * plan loop that fires every couple of seconds, and a reaction started when the hero begins a
 * skill. Both build a list of timed steps and play it. The flag checkSkill marks an action in
 * progress and keeps walking, attacks and new plans out until an ending clears it. Health is kept
 * in the GameController, and the hit that empties the bar starts the death sequence.
 */
#include "game/hero/Player_PVP.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/results/ObjectPoolManagerHaveScript.h"
#include "game/enemies/common/HurtFlashEffect.h"
#include "game/hero/Player.h"

namespace game {

namespace {

// One row per value of typeEnemy_AI, so the row order must match the switch in SkillSteps and the
// controller names taken from the GameController. The reach is compared with the horizontal
// distance to the target, and maxCombo is the last attack index before the combo wraps to 1.
struct Family {
  const char* controller;
  const char* skins[2];
  int maxCombo;
  float reach;
};

// Bare hands, sword, stick, mace, hammer.
constexpr Family kFamilies[5] = {
    {"EnemyAI_1", {"basic", "basic"}, 6, 2},
    {"EnemyAI_2", {"kiem1", "kiem2"}, 5, 4},
    {"EnemyAI_3", {"Gay_Thuong", "Gay_Thuong2"}, 6, 4},
    {"EnemyAI_4", {"song_chuy", "song_chuy2"}, 4, 2.5f},
    {"EnemyAI_5", {"Hammer_Axe", "Hammer_Axe2"}, 4, 3.5f},
};

/// A safety release comes this long after the clip that should have released.
constexpr float kSafetyMargin = 0.5f;
/// The retreat ends at these x.
constexpr float kRetreatEdge = 6;

engine::Random& Rnd() { return engine::Random::Current(); }

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Tests the whole hierarchy, so an effect under a switched-off parent counts as hidden.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

const char* Player_PVP::FamilyController(int family) { return kFamilies[std::clamp(family, 0, 4)].controller; }

void Player_PVP::OnCreate() { Instance = this; }

// The two sequences start together. The first plan comes after at least 1.5 seconds, while the
// waits in Appear add up to 1.2, so that plan finds the family's reach and combo length already
// set.
void Player_PVP::OnStart() {
  InitData();
  StartSequence(Appear());
  StartPlanLoop();
}

void Player_PVP::InitData() {
  attackCb = true;
  checkAttackCb = true;
  speedMove = 5;
}

// ---------------- animation helpers ----------------

void Player_PVP::SetBool(const char* name, bool v) {
  if (allAnim && allAnim->controller()) allAnim->SetBool(name, v);
}
// Reads false without an animator or controller, so a missing animator counts as not locked.
bool Player_PVP::GetBool(const char* name) const {
  return allAnim && allAnim->controller() && allAnim->GetBool(name);
}
void Player_PVP::SetInt(const char* name, int v) {
  if (allAnim && allAnim->controller()) allAnim->SetInteger(name, v);
}
void Player_PVP::Trigger(const char* name) {
  if (allAnim && allAnim->controller()) allAnim->SetTrigger(name);
}
// Keeps the field and the animator parameter equal. The combo counts on from the field, and 0
// means no attack.
void Player_PVP::SetIndexAttack(int v) {
  indexAttack = v;
  SetInt("IndexAttack", v);
}
void Player_PVP::SetDrawOrder(int order) {
  if (mesh) mesh->sortingOrder = order;
}

// The facing is stored nowhere but in the sign of the body's x scale, with zero counting as right.
// Movement and the choice of left or right effects read it back from here.
bool Player_PVP::FacesRight() const { return (transBody ? *transBody : transform()).localScale().x >= 0; }

// Changes only the sign and keeps the size: a scale of -1.2 turned to the right becomes 1.2.
void Player_PVP::Face(bool right) {
  engine::Transform& t = transBody ? *transBody : transform();
  engine::Vec3 s = t.localScale();
  float x = right ? std::fabs(s.x) : -std::fabs(s.x);
  if (x != s.x) t.SetLocalScale({x, s.y, s.z});
}

// Without a bar this gives 0, which OnTriggerEnter takes as already beaten, so hits are ignored.
float Player_PVP::HealthFill() const {
  GameController* gc = GameController::Instance.get();
  return gc && gc->igHealth_PvP ? gc->igHealth_PvP->fillAmount() : 0.f;
}

void Player_PVP::SetHealthFill(float fill) {
  GameController* gc = GameController::Instance.get();
  if (gc && gc->igHealth_PvP) gc->igHealth_PvP->SetFillAmount(std::clamp(fill, 0.f, 1.f));
}

// A value of 0 means disarmed, hence the lower bound. Arming again replaces the time still left.
void Player_PVP::ArmSafetyEnd(float seconds) { safetyEnd_ = std::max(seconds, 0.01f); }

// ---------------- appearance ----------------

engine::Sequence Player_PVP::Appear() {
  typeEnemy_AI = Rnd().Range(0, 5);
  int w = Rnd().Range(0, 2);
  co_await engine::WaitSeconds{1};
  const Family& f = kFamilies[typeEnemy_AI];
  if (allAnim) {
    std::string controller = f.controller;
    if (GameController* gc = GameController::Instance.get()) {
      const std::string* sets[] = {&gc->enemyAI_1, &gc->enemyAI_2, &gc->enemyAI_3, &gc->enemyAI_4, &gc->enemyAI_5};
      // A controller name set in the GameController wins over the table, and an empty one falls
      // back to the row's own.
      if (!sets[typeEnemy_AI]->empty()) controller = *sets[typeEnemy_AI];
    }
    allAnim->SetController(controller);
  }
  if (allSkin) {
    allSkin->SetSkin(f.skins[w]);
  }
  maxCbAttack = f.maxCombo;
  maxDistanceAtk = f.reach;
  Trigger("Appear");
  co_await engine::WaitSeconds{0.2f};
  if (mesh) mesh->SetEnabled(true);
}

// ---------------- the per-frame driver ----------------

void Player_PVP::OnUpdate() {
  // A release a clip owns comes late or never: the standard end takes over.
  if (safetyEnd_ > 0) {
    // Counted outside AttackCombo, so that it goes on while LockControl is set, which is when a
    // lost release would otherwise hold the opponent still.
    safetyEnd_ -= engine::Time::deltaTime();
    if (safetyEnd_ <= 0) {
      safetyEnd_ = 0;
      if (checkSkill && !dead_ && !idleForGood_) {
        Show(hr2_SkillSword1, false);
        StandardEnd(false, false);
      }
    }
  }
  // A locked opponent skips the whole driver: cooldowns, the retreat timer and the watch on the
  // hero's skills stand still too.
  if (targetAtk && !GetBool("LockControl")) AttackCombo();
}

// The distances are measured first because the turning, the movement and the plans in both
// sequences work from these fields. Turning comes before moving, since a retreat runs the way the
// body faces.
void Player_PVP::AttackCombo() {
  engine::Vec3 p = transform().position();
  engine::Vec3 target = targetAtk->transform().position();
  GameController* gc = GameController::Instance.get();
  float groundY = gc && gc->box_Ground ? gc->box_Ground->transform().position().y : 0.f;
  distanceAtk = std::fabs(p.x - target.x);
  distanceJumpAt = std::fabs(p.y - groundY);
  // Below the ground with the ground collider off (a fall the frame rate stepped over): it lands.
  const bool fellThrough = boxGround && !boxGround->enabled() && p.y < groundY - 0.5f;

  CheckRotation();

  if (!checkSkill && !jumpAI && typePlayer == 0) {
    if (distanceAtk <= maxDistanceAtk) {
      // The first frame within reach stops the walk and arms the combo, so the first attack index
      // is set in the same frame.
      if (checkMovement) {
        checkAttackCb = true;
        checkMovement = false;
        attackCb = true;
        SetBool("Move", false);
      }
      if (checkAttackCb) {
        checkAttackCb = false;
        // Moves the combo on by one and wraps after the family's last attack: with a maximum of 4
        // the index runs 1, 2, 3, 4, 1. Clearing checkAttackCb just above limits this to one
        // advance until something arms it again, such as arriving, landing or a skill's end.
        if (attackCb) SetIndexAttack(indexAttack >= maxCbAttack ? 1 : indexAttack + 1);
      }
    } else if (checkMovement) {
      if (!GetBool("Move")) SetBool("Move", true);
      Movement();
    } else {
      StartWalking();
    }
  }

  // A retreat is under way. The body is set down as soon as it is close to the ground and then
  // keeps running until the timer ends or CheckRotation finds the edge.
  if (timeMoveAI > 0) {
    timeMoveAI -= engine::Time::deltaTime();
    if (distanceJumpAt < 0.5f || fellThrough) LandingCheck();
    if (checkMovement) {
      if (!GetBool("Move") && !checkSkill) SetBool("Move", true);
      Movement();
    } else {
      StartWalking();
    }
  }
  // Clearing jumpAI reopens the walk and combo branch above from the next frame on.
  if (timeMoveAI <= 0) jumpAI = false;

  if (checkJump && !jumpAI) {
    // Stick, mace and hammer are released by LandingCheck within 0.5 of the ground. Bare hands and
    // sword start their landing attack already at 1.5 and stay in the action until the landing
    // clip or the safety end releases them.
    if (typeEnemy_AI >= 2) {
      if (distanceJumpAt < 0.5f || fellThrough) LandingCheck();
    } else if (distanceJumpAt < 1.5f || fellThrough) {
      SetBool("JumpAtk2", true);
      // The ground collider is off only while a jump is in the air, so this runs once per jump.
      // Without that test the safety time would be armed anew every frame and never run out.
      if (boxGround && !boxGround->enabled()) {
        checkMovement = false;
        boxGround->SetEnabled(true);
        // The landing clip releases the opponent; if it never does, this does.
        float length = 0.5f;
        if (allAnim)
          for (const auto& clip : allAnim->animationClips())
            if (clip.name == "jump_land") length = clip.length;
        // With no "jump_land" clip the fallback length gives 0.5 + 0.5 = 1 second.
        ArmSafetyEnd(length + kSafetyMargin);
      }
    }
    Movement();
  }

  // This skill keeps checkSkill set, which shuts the walking branch above, so the opponent's steps
  // during it come from here.
  if (Shown(hr2_SkillSword2)) Movement();

  if (timeCooldownSkill1 > 0) timeCooldownSkill1 -= engine::Time::deltaTime();
  if (timeCooldownSkill2 > 0) timeCooldownSkill2 -= engine::Time::deltaTime();

  Player* hero = Player::Instance.get();
  bool heroSkilling = hero && hero->isSkilling;
  // aiCheck stays set as long as the hero's skill lasts, so one skill gets at most one reaction.
  // If an action is already running the reaction is passed over, not put off. checkSkill is taken
  // at once, so that no plan or walk slips in before AttackAI gets its turn.
  if (heroSkilling && !aiCheck) {
    aiCheck = true;
    if (!checkSkill) {
      checkSkill = true;
      if (ai_) StopSequence(ai_);
      ai_ = StartSequence(AttackAI());
    }
  } else if (!heroSkilling && aiCheck) {
    aiCheck = false;
  }
}

void Player_PVP::CheckRotation() {
  float x = transform().position().x;
  float heroX = targetAtk ? targetAtk->transform().position().x : x;
  // A retreat faces away from the hero: at x = -3 with the hero at 0 the body turns left and runs
  // until it reaches -6, where the retreat ends early.
  if (jumpAI) {
    if (x < heroX) {
      Face(false);
      if (x <= -kRetreatEdge) {
        timeMoveAI = 0;
        jumpAI = false;
      }
    } else {
      Face(true);
      if (x >= kRetreatEdge) {
        timeMoveAI = 0;
        jumpAI = false;
      }
    }
    return;
  }
  // During a skill the facing is frozen, so an effect shown by a later step keeps its side. A
  // planned jump still turns towards the hero, but one made in reaction to the hero's skill does
  // not.
  if (checkSkill && (aiCheck || !checkJump)) return;
  Face(x < heroX);
}

void Player_PVP::Movement() {
  float step = speedMove * engine::Time::deltaTime();
  float x = transform().position().x;
  float heroX = targetAtk ? targetAtk->transform().position().x : x;
  float dir = 0;
  // Retreats and reaction jumps follow the facing, which CheckRotation has set or frozen. Other
  // movement heads for the hero and stops at a distance of 2, so that the bodies do not run
  // through each other. At speed 5 a frame of 0.02 seconds moves 0.1.
  if (jumpAI || (checkMovement && aiCheck && checkJump)) {
    dir = FacesRight() ? 1.f : -1.f;
  } else if (checkMovement && distanceAtk > 2) {
    dir = heroX > x ? 1.f : -1.f;
  }
  if (dir != 0) transform().Translate({dir * step, 0, 0});
}

// Drops the combo: the index returns to 0 and the hit boxes go off, since a swing cut short by
// walking could leave one on.
void Player_PVP::StartWalking() {
  checkMovement = true;
  attackCb = false;
  HideComboBoxes();
  SetIndexAttack(0);
}

void Player_PVP::LandingCheck() {
  SetBool("JumpAtk2", true);
  // The disabled ground collider tells that a jump is still in the air. Once it is back on, the
  // release below is skipped, so a jump is released once even though the callers ask every frame.
  if (!boxGround || boxGround->enabled()) return;
  checkMovement = false;
  boxGround->SetEnabled(true);
  SetInt("IndexSkill", 0);
  SetBool("JumpAtk1", false);
  SetBool("JumpAtk2", false);
  checkJump = false;
  Trigger("Idle");
  checkAttackCb = true;
  attackCb = true;
  checkSkill = false;
  // Take-off hid this object, and the landing brings it back.
  Show(objLock, true);
}

void Player_PVP::HideComboBoxes() {
  for (auto* box : {&boxAtk1_hr1, &boxAtk2_hr1, &boxAtk1_hr2, &boxAtk1_hr3, &boxAtk1_hr4, &boxAtk1_hr5})
    Show(*box, false);
}

// Used at death. A new skill object has to be added to this list, or it would stay on after the
// opponent has fallen.
void Player_PVP::HideAllBoxesAndEffects() {
  HideComboBoxes();
  for (auto* o : {&boxJump_Atk, &boxJump_Atk2, &hr1_holdSkill1, &hr1_rightSkill1Atk, &hr1_leftSkill1Atk,
                  &hr1_holdSkill2, &hr1_Skill2Atk, &hr2_SkillSword1, &hr2_SkillSword2, &hr3_SkillGay1_1,
                  &hr3_SkillGay1_2, &hr3_SkillGay2_1, &hr3_SkillGay2_2, &hr3_SkillGay2_3, &hr4_SkillChuy1_1,
                  &hr4_SkillChuy1_2, &hr4_SkillChuy2, &hr5_holdSkill1, &hr5_Skill1_1, &hr5_Skill1_2,
                  &hr5_holdSkill2})
    Show(*o, false);
  if (GameController* gc = GameController::Instance.get()) Show(gc->skill2_hammer, false);
}

// ---------------- the plans ----------------

void Player_PVP::StopPlanLoop() {
  if (co) StopSequence(co);
  // The handle is cleared because PlanLoopRunning judges by it.
  co = {};
}

// Stops the old loop first, so that two loops never choose actions side by side.
void Player_PVP::StartPlanLoop() {
  StopPlanLoop();
  co = StartSequence(AllSkillControl());
}

bool Player_PVP::PlanLoopRunning() const { return static_cast<bool>(co); }

engine::Sequence Player_PVP::AllSkillControl() {
  for (;;) {
    co_await engine::WaitSeconds{Rnd().Range(1.5f, 2.5f)};
    int r = Rnd().Range(0, 3);
    // The draw is dropped, not kept, when the opponent is busy, locked or retreating; the loop
    // just waits for its next turn.
    if (checkSkill || aiCheck || !targetAtk || GetBool("LockControl") || timeMoveAI > 0 || jumpAI) continue;
    HideComboBoxes();
    // With both skills cooling down, a drawn skill is turned into a jump about eight times in ten.
    // Otherwise the cooldown tests below let the turn pass.
    if (timeCooldownSkill1 > 0 && timeCooldownSkill2 > 0 && r != 0)
      if (Rnd().Range(0, 10) <= 7) r = 0;
    std::vector<Step> steps;
    if (r == 0) {
      // Half of the jumps begin a retreat of several seconds, and the others come down towards the
      // hero.
      if (Rnd().Range(0, 2) == 0) {
        jumpAI = true;
        timeMoveAI = static_cast<float>(Rnd().Range(5, 10));
      } else {
        jumpAI = false;
      }
      steps = JumpSteps(false);
    } else if (r == 1) {
      if (timeCooldownSkill1 > 0) continue;
      steps = SkillSteps(1);
    } else {
      if (timeCooldownSkill2 > 0 || distanceAtk >= 4.5f) continue;
      steps = SkillSteps(2);
    }
    // The action runs inside this run; its end starts the next run, which is this loop going on.
    for (Step& s : steps) {
      // A step's wait counts from the step before it. The steps belong to this sequence, so
      // stopping it drops those not yet played.
      if (s.wait > 0) co_await engine::WaitSeconds{s.wait};
      if (s.act) s.act();
    }
  }
}

engine::Sequence Player_PVP::AttackAI() {
  co_await engine::WaitFrame{};
  if (GetBool("LockControl")) {
    StartPlanLoop();
    co_return;
  }
  HideComboBoxes();
  // The plan loop rests during the reaction, so that the steps of both cannot mix. The exits below
  // start it again; without that the opponent would make no more plans of its own.
  StopPlanLoop();
  const bool ready1 = timeCooldownSkill1 <= 0, ready2 = timeCooldownSkill2 <= 0;
  auto pauseThenJump = [this] {
    std::vector<Step> steps{{0, [this] {
                               SetIndexAttack(0);
                               SetBool("Move", false);
                             }}};
    std::vector<Step> jump = JumpSteps(true);
    // JumpSteps returns its take-off with no wait, so setting it here puts half a second of
    // standing still before the jump.
    jump.front().wait = 0.5f;
    steps.insert(steps.end(), jump.begin(), jump.end());
    return steps;
  };
  auto jumpAtOnce = [this](bool movementBeforeWait) {
    std::vector<Step> steps{{0, [this] {
                               SetIndexAttack(0);
                               SetBool("Move", false);
                             }}};
    std::vector<Step> jump = JumpSteps(movementBeforeWait);
    steps.insert(steps.end(), jump.begin(), jump.end());
    return steps;
  };
  std::vector<Step> steps;
  bool nothing = false;
  // Beyond 6 the reaction is a jump or nothing, at about even odds. Closer in, the cooldowns
  // decide: one ready skill shares the odds with a jump, none ready means a jump, and both ready
  // gives a three-way draw. In that draw the second skill needs a distance under 4.5, so at 5 it
  // comes to nothing.
  if (distanceAtk > 6) {
    if (Rnd().Range(0, 10) <= 4) steps = jumpAtOnce(true);
    else nothing = true;
  } else if (ready1 && !ready2) {
    steps = Rnd().Range(0, 2) == 0 ? SkillSteps(1) : pauseThenJump();
  } else if (ready2 && !ready1) {
    steps = Rnd().Range(0, 2) == 0 ? SkillSteps(2) : jumpAtOnce(true);
  } else if (!ready1 && !ready2) {
    steps = pauseThenJump();
  } else {
    int d = Rnd().Range(0, 3);
    if (d == 0) steps = jumpAtOnce(false);
    else if (d == 1) steps = SkillSteps(1);
    else if (distanceAtk < 4.5f) steps = SkillSteps(2);
    else nothing = true;
  }
  if (nothing) {
    // AttackCombo took this flag before the reaction began. No step will run to give it back, and
    // while it is set neither walking nor plans go on.
    checkSkill = false;
    StartPlanLoop();
    co_return;
  }
  for (Step& s : steps) {
    if (s.wait > 0) co_await engine::WaitSeconds{s.wait};
    if (s.act) s.act();
  }
  StartPlanLoop();
}

// Holds only the rise and the start of the fall; the driver ends the jump when checkJump is set
// and the ground is near. With movementBeforeWait the opponent may move from take-off on,
// otherwise from the second step.
std::vector<Player_PVP::Step> Player_PVP::JumpSteps(bool movementBeforeWait) {
  std::vector<Step> steps;
  steps.push_back({0, [this, movementBeforeWait] {
                     checkSkill = true;
                     SetIndexAttack(0);
                     SetBool("Move", false);
                     if (ri2d) ri2d->SetVelocity({ri2d->velocity().x, 50});
                     Show(objLock, false);
                     Trigger("Jump1");
                     if (movementBeforeWait) checkMovement = true;
                   }});
  steps.push_back({Rnd().Range(0.2f, 0.5f), [this] {
                     checkMovement = true;
                     SetBool("JumpAtk1", true);
                     // From here on nothing holds the body up at the ground, so the landing code
                     // has to switch the collider on again. It is delayed until the body has
                     // risen, because near the ground the driver would land it at once.
                     if (boxGround) boxGround->SetEnabled(false);
                     checkJump = true;
                   }});
  return steps;
}

// setMovement wins over keepMovement. With neither, the opponent stands until the driver starts a
// walk or an attack.
void Player_PVP::StandardEnd(bool setMovement, bool keepMovement) {
  // Disarmed first, so that a time left over from this action cannot cut the next one short.
  safetyEnd_ = 0;
  SetInt("IndexSkill", 0);
  SetBool("JumpAtk1", false);
  SetBool("JumpAtk2", false);
  checkJump = false;
  Trigger("Idle");
  if (setMovement) checkMovement = true;
  else if (!keepMovement) checkMovement = false;
  checkAttackCb = true;
  attackCb = true;
  checkSkill = false;
}

std::vector<Player_PVP::Step> Player_PVP::SkillSteps(int n) {
  std::vector<Step> steps;
  steps.push_back({0, [this, n] {
                     checkSkill = true;
                     (n == 1 ? timeCooldownSkill1 : timeCooldownSkill2) = 10;
                     SetIndexAttack(0);
                     SetBool("Move", false);
                     SetInt("IndexSkill", n);
                   }});
  auto end = [this] { StandardEnd(false, false); };
  switch (typeEnemy_AI) {
    case 0:
      if (n == 1) {
        steps.push_back({0.1f, [this] { Show(hr1_holdSkill1, true); }});
        steps.push_back({1.2f, [this] {
                           Show(hr1_holdSkill1, false);
                           Show(FacesRight() ? hr1_rightSkill1Atk : hr1_leftSkill1Atk, true);
                         }});
      } else {
        steps.push_back({0.1f, [this] { Show(hr1_holdSkill2, true); }});
        steps.push_back({1.2f, [this] {
                           Show(hr1_holdSkill2, false);
                           Show(hr1_Skill2Atk, true);
                         }});
      }
      steps.push_back({1.5f, end});
      break;
    case 1:
    case 2:
      if (n == 1) {
        // The clip shows the effect and releases; the safety end covers a lost release.
        steps.push_back({0, [this] {
                           float length = 1.2f;
                           if (allAnim)
                             for (const auto& clip : allAnim->animationClips())
                               if (clip.name == "skill1") length = clip.length;
                           // With no "skill1" clip the limit is 1.2 + 0.5 = 1.7 seconds.
                           ArmSafetyEnd(length + kSafetyMargin);
                         }});
      } else if (typeEnemy_AI == 1) {
        // The sword's second skill lets the opponent walk behind other sprites for 5 seconds. The
        // last step puts the draw order back and leaves checkMovement as it is, so a walk goes on
        // without a break.
        steps.push_back({0.5f, [this] {
                           Show(hr2_SkillSword2, true);
                           SetDrawOrder(-20);
                           checkMovement = true;
                         }});
        steps.push_back({5, [this] {
                           SetDrawOrder(0);
                           Show(hr2_SkillSword2, false);
                           StandardEnd(false, true);
                         }});
      } else {
        steps.push_back({2.2f, [this] {
                           Show(hr2_SkillSword2, false);
                           StandardEnd(true, false);
                         }});
      }
      break;
    case 3:
      // Mace and hammer list only their end here; the hammer's effects are switched on by the
      // relay methods below.
      steps.push_back({n == 1 ? 2.1f : 2.2f, end});
      break;
    default:
      steps.push_back({n == 1 ? 1.8f : 1.5f, end});
      break;
  }
  return steps;
}

// ---------------- the relay's releases and effects ----------------

void Player_PVP::Hero1_SetEndAllSkill() {
  safetyEnd_ = 0;
  SetBool("JumpAtk1", false);
  SetBool("JumpAtk2", false);
  checkJump = false;
  checkMovement = false;
  checkAttackCb = true;
  attackCb = true;
  Show(objLock, true);
  checkSkill = false;
}

void Player_PVP::ResetAll_FinishSkill() {
  Show(hr2_SkillSword1, false);
  StandardEnd(false, false);
}

// The effect is placed and mirrored while it is off, so that it starts in its new position. It
// stands 7 units ahead, at x = 9 for an opponent at 2 facing right, and its scale is negative when
// facing right.
void Player_PVP::SkillSword1() {
  if (!hr2_SkillSword1) return;
  Show(hr2_SkillSword1, false);
  engine::Transform& t = hr2_SkillSword1->transform();
  engine::Vec3 s = t.localScale();
  bool right = FacesRight();
  t.SetLocalScale({right ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
  engine::Vec3 p = t.position();
  t.SetPosition({transform().position().x + (right ? 7.f : -7.f), p.y, p.z});
  Show(hr2_SkillSword1, true);
}

void Player_PVP::SkillGay1() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Camera_Shake();
  Show(FacesRight() ? hr3_SkillGay1_1 : hr3_SkillGay1_2, true);
}

void Player_PVP::SkillGay2_Hold() { Show(hr3_SkillGay2_1, true); }

void Player_PVP::SkillGay2_Attack() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Camera_Shake();
  Show(FacesRight() ? hr3_SkillGay2_2 : hr3_SkillGay2_3, true);
}

void Player_PVP::SkillHammer1_Attack() {
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Camera_Shake();
  Show(FacesRight() ? hr5_Skill1_1 : hr5_Skill1_2, true);
}

void Player_PVP::SkillHammer2_Attack() {
  GameController* gc = GameController::Instance.get();
  if (!gc || !gc->skill2_hammer) return;
  // Moved before it is switched on; without the point it appears where it was last.
  if (pointInssSkill2_Hammer) gc->skill2_hammer->transform().SetPosition(pointInssSkill2_Hammer->transform().position());
  gc->skill2_hammer->SetActive(true);
}

// ---------------- being hit and dying ----------------

void Player_PVP::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("BoxPlayerAttack") || dead_) return;
  if (HealthFill() <= 0) return;
  // The result is settled once the hero has fallen: its lingering boxes no longer count.
  if (Player* hero = Player::Instance.get(); hero && hero->isDie) return;
  // One blow is one contact, whichever of the opponent's colliders it touches first.
  uint64_t frame = engine::Time::frameCount();
  // The collider is kept only to be compared. A different box touching in the same frame still
  // counts as a blow of its own.
  if (frame == lastHitFrame_ && lastHitBy_ == &other) return;
  lastHitFrame_ = frame;
  lastHitBy_ = &other;
  if (effectHit) {
    effectHit->SetActive(false);
    effectHit->SetActive(true);
  }
  if (hurtEff) hurtEff->Flash();
  InssTextHit();
  GameController* gc = GameController::Instance.get();
  Player* hero = Player::Instance.get();
  if (!gc || !hero) return;
  // Takes a tenth of the hero's damage, or a twelfth during an action: 120 costs 12 or 10. The
  // defence plays no part here, only in the number shown.
  gc->currentHealth_PvP -= hero->defaultDame / (checkSkill ? 12.f : 10.f);
  if (gc->currentHealth_PvP < gc->maxHealth_PvP)
    SetHealthFill(gc->maxHealth_PvP > 0 ? gc->currentHealth_PvP / gc->maxHealth_PvP : 0.f);
  if (HealthFill() <= 0) {
    // Set before the sequence starts, so that further contacts are turned away and the death runs
    // once.
    dead_ = true;
    StartSequence(DelayDie());
  }
}

void Player_PVP::InssTextHit() {
  auto& rnd = Rnd();
  engine::Vec3 p = transform().position();
  float dx = rnd.Range(-1.5f, 1.5f);
  float dy = rnd.Range(1.8f, 3.6f);
  posText = {p.x + dx, p.y + dy};
  GameController* gc = GameController::Instance.get();
  Player* hero = Player::Instance.get();
  float dame = hero ? hero->defaultDame : 0;
  float def = gc ? gc->def_PvP : 0;
  // The number is rolled apart from the health taken. With damage 500, defence 100 and a roll of
  // 35 it shows 400 / 10 + 35 = 75.
  int value = engine::Mathf::RoundToInt((dame - def) / 10 + static_cast<float>(rnd.Range(20, 100)));
  ObjectPoolManagerHaveScript* pools = ObjectPoolManagerHaveScript::Instance.get();
  if (!pools || !pools->numberTextPooler) return;
  if (UnitParent* unit = pools->numberTextPooler->GetUnitPooledObject()) {
    unit->transform().SetPosition(posText);
    unit->Display(std::to_string(value), engine::Color::red);
    unit->gameObject().SetActive(true);
  }
}

engine::Sequence Player_PVP::DelayDie() {
  // Both sequences are stopped before anything is reset, or a waiting step could start a jump or
  // show an effect on the fallen body.
  StopPlanLoop();
  if (ai_) StopSequence(ai_);
  ai_ = {};
  safetyEnd_ = 0;
  SetBool("LockControl", true);
  SetIndexAttack(0);
  SetInt("IndexSkill", 0);
  SetDrawOrder(0);
  // Death can come in mid-jump with the collider off, and the body would then fall through the
  // ground.
  if (boxGround) boxGround->SetEnabled(true);
  SetHealthFill(0);
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas && canvas->obj_Blur_Skill) canvas->obj_Blur_Skill->SetActive(true);
  // Nothing of a fallen opponent strikes the hero any more.
  HideAllBoxesAndEffects();
  SetBool("Die", true);
  engine::Time::SetTimeScale(0.2f);
  co_await engine::WaitSeconds{0.5f};
  Show(hr2_SkillSword2, false);
  // Looked up again because the canvas may have gone during the wait.
  canvas = ManagerCanvas::Instance.get();
  if (canvas && canvas->obj_Blur_Skill) canvas->obj_Blur_Skill->SetActive(false);
  engine::Time::SetTimeScale(1);
}

void Player_PVP::EnemyWin() {
  // A fallen opponent plays its death to the end: that clip declares the result.
  if (dead_) return;
  // Keeps the safety end from releasing the opponent again, while LockControl below stops the
  // driver.
  idleForGood_ = true;
  StopPlanLoop();
  safetyEnd_ = 0;
  SetIndexAttack(0);
  SetInt("IndexSkill", 0);
  const std::string state = allAnim ? allAnim->GetCurrentStateName() : std::string();
  // An opponent already in one of its idle states is left there instead of being sent into idle
  // again.
  if (state != "idle" && state != "idle_kiem") Trigger("Idle");
  SetBool("LockControl", true);
}

}  // namespace game
