/*
 * Runs a three-step shuttle from OnUpdate. While `isState` is false, EnterStep raises the motion
 * flag that belongs to `indexState`; that flag's block then writes the velocity every frame until
 * x passes a bound, and EndStep advances `indexState` and releases `isState` for the next frame.
 * `isLerp` fixes the direction of each leg. The stop in step 2 has no motion flag, so the two
 * timed calls carry it on. The flinch and the hit window run beside the steps.
 */
#include "game/enemies/map2/EnemyC5.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/MusicManager.h"

namespace game {

namespace {

float XOf(const ObjRef& point, float fallback) { return point ? point->transform().position().x : fallback; }

void Place(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::GameObject>& at) {
  if (obj && at) obj->transform().SetPosition(at->transform().position());
}

void StepTowards(const engine::Ref<engine::GameObject>& obj, const engine::Ref<engine::GameObject>& goal,
                 float step) {
  if (!obj || !goal) return;
  engine::Vec3 p = obj->transform().position();
  engine::Vec2 next = engine::Vec2::MoveTowards({p.x, p.y}, goal->transform().position(), step);
  // Only x and y move; the marker keeps its own depth.
  obj->transform().SetPosition({next.x, next.y, p.z});
}

}  // namespace

void EnemyC5::OnCreate() {
  if (!heathEnemy) heathEnemy = GetComponent<HeathEnemy>();
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void EnemyC5::OnEnable() {
  checkRevival = false;
  // The test is strict: a runner exactly level with the hero charges left.
  isLerp = X() < HeroLink::Position().x;
  // The last life's stop does not shoot or run out in this one.
  CancelInvoke("Delay_Shot");
  CancelInvoke("Delay_End_Step2");
}

void EnemyC5::OnDisable() { DataReset(); }

void EnemyC5::DataReset() {
  indexState = 1;
  isState = false;
  isDie = false;
  SetIndex(0);
  if (anim) anim->SetEnabled(true);
  // Die hides the shadow, so a reused object needs it back.
  SetShown(obj_Shadow, true);
  // What a life leaves half done does not carry into the next one.
  isMoveStep1 = isMoveStep2 = isMoveStep2_End = isMoveStep3 = false;
  SetDisHulk();
  SetVelocity(0);
  isHit = isTimeHit = false;
  timeCount_Hit = 0;
  isMoveSpone = isDir1 = false;
  // Puts the markers home, since a life may end in the middle of a swing.
  Place(targetSpone, point1Spone);
  Place(targetSpone2, point1Spone2);
}

void EnemyC5::SetData(int level) {
  // Stored before the row is checked, which is why Set_Bullet repeats the range test before it
  // reads the damage.
  indexLevel = level;
  if (ManagerMenu::typeMode == 0) {
    ManagerCanvas* canvas = ManagerCanvas::Instance.get();
    if (!canvas || level < 0 || level >= static_cast<int>(canvas->dC5.Level.size())) {
      engine::Log::Error("EnemyC5: no statistics row " + std::to_string(level));
      return;
    }
    if (heathEnemy) heathEnemy->SetHeathDesign(canvas->dC5.Level[level].hp);
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || level < 0 || level >= static_cast<int>(wave->survival_mod.Level.size())) {
      engine::Log::Error("EnemyC5: no survival row " + std::to_string(level));
      return;
    }
    if (heathEnemy) heathEnemy->SetHeathDesign(wave->survival_mod.Level[level].hp);
  }
}

void EnemyC5::SetIndex(int value) {
  if (anim) anim->SetInteger("Index", value);
}

void EnemyC5::SetVelocity(float vx) {
  if (rb) rb->SetVelocity({vx, 0});
}

void EnemyC5::FaceHero() {
  if (!bodyRotate) return;
  engine::Transform& t = bodyRotate->transform();
  engine::Vec3 s = t.localScale();
  // The scale must be exactly 1 or -1, because Set_Bullet compares it with 1 to aim the shot.
  // Equal x faces right.
  t.SetLocalScale({t.position().x > HeroLink::Position().x ? -1.f : 1.f, s.y, s.z});
}

void EnemyC5::PlaceAnchors(bool attack) {
  Place(N2, attack ? Attack_N2 : Normal_N2);
  Place(N1, attack ? Attack_N1 : Normal_N1);
}

void EnemyC5::SetDisHulk() { SetShown(obj_Hulk, false); }

void EnemyC5::Default_Attack() {
  // A dead runner keeps its death clip.
  if (!isDie) SetIndex(5);
}

void EnemyC5::EnterStep() {
  // Clearing all four flags first leaves at most one leg writing the velocity.
  isMoveStep1 = isMoveStep2 = isMoveStep2_End = isMoveStep3 = false;
  isState = true;
  SetVelocity(0);
  SetDisHulk();
  switch (indexState) {
    case 1:
      isMoveStep1 = true;
      SetShown(obj_Hulk, true);
      FaceHero();
      SetIndex(1);
      PlaceAnchors(true);
      break;
    case 2:
      isMoveStep2 = true;
      isMoveStep2_End = false;
      SetIndex(3);
      FaceHero();
      PlaceAnchors(false);
      break;
    case 3:
      isMoveStep3 = true;
      SetIndex(6);
      FaceHero();
      break;
    default:
      break;
  }
}

void EnemyC5::EndStep(bool& flag) {
  flag = false;
  Default_Attack();
  // Runs 1, 2, 3, 1; the new step is entered at the next frame's `isState` test.
  indexState = indexState >= 3 ? 1 : indexState + 1;
  isState = false;
}

void EnemyC5::OnUpdate() {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  // Happens at most once per showing: `indexState` stays, so the current step is entered again
  // from its start.
  if (!checkRevival && canvas && canvas->withoutReviving) {
    isState = false;
    checkRevival = true;
  }
  if (!isState) EnterStep();
  ManagerMaths* maths = ManagerMaths::Instance.get();
  // The fallbacks lie far outside the arena: without an outer point a leg has no end, without an
  // inner one the stop comes at once.
  const float lerp = XOf(maths ? maths->trans_C5_Lerp : ObjRef{}, -1e9f);
  const float right = XOf(maths ? maths->trans_C5_Right : ObjRef{}, 1e9f);
  const float lerpIn = XOf(maths ? maths->trans_C5_Lerp_In : ObjRef{}, -1e9f);
  const float rightIn = XOf(maths ? maths->trans_C5_Right_In : ObjRef{}, 1e9f);
  if (!isDie) {
    if (isMoveStep1) {
      // Example with outer points at -10 and 10, inner ones at -6 and 6, and `isLerp` true: the
      // charge ends past 10, the return stops below 6, the run out ends below -10 and the crossing
      // ends past 10.
      SetVelocity(isLerp ? speedStep1 : -speedStep1);
      if (isLerp ? X() > right : X() < lerp) EndStep(isMoveStep1);
    }
    if (isMoveStep2) {
      SetVelocity(isLerp ? -speedStep1 : speedStep1);
      if (isLerp ? X() < rightIn : X() > lerpIn) {
        // The stop: the shot comes after 0.5 s, the run out after 1 s.
        isMoveStep2 = false;
        SetVelocity(0);
        SetIndex(4);
        // `isMoveStep2` is already false here, so this pair is scheduled once per stop and not
        // every frame. Both delays count from the stop, which leaves 0.5 s between the shot clip's
        // start and the run out.
        Invoke("Delay_Shot", 0.5f);
        Invoke("Delay_End_Step2", 1);
      }
    }
    if (isMoveStep2_End) {
      SetVelocity(isLerp ? -speedStep1 : speedStep1);
      if (isLerp ? X() < lerp : X() > right) EndStep(isMoveStep2_End);
    }
    if (isMoveStep3) {
      SetVelocity(isLerp ? speedStep1 : -speedStep1);
      if (isLerp ? X() > right : X() < lerp) {
        // The runner now stands past the bound this direction ends at. Unturned, the coming charge
        // would meet its end test in its first frame.
        isLerp = !isLerp;
        EndStep(isMoveStep3);
      }
    }
  }
  // Outside the `isDie` test, so a swing and the hit window also run out on a dead runner.
  MoveSpone();
  if (isTimeHit) {
    timeCount_Hit += engine::Time::deltaTime();
    // With frames of 0.03 s the window closes on the seventh, at 0.21 s.
    if (timeCount_Hit > timeDelay_Hit) {
      timeCount_Hit = 0;
      isTimeHit = false;
      isHit = false;
    }
  }
}

void EnemyC5::Delay_Shot() {
  // Die does not cancel the timed calls, so each one checks for death itself.
  if (isDie) return;
  if (MusicManager::Instance) MusicManager::Instance->C5_atk();
  SetIndex(5);
}

void EnemyC5::Delay_End_Step2() {
  if (isDie) return;
  isMoveStep2 = false;
  isMoveStep2_End = true;
  SetIndex(3);
}

// Moves both markers out and then home; the first marker's x alone decides when to turn and when
// to stop. At speed 2 a frame of 0.02 s moves each by up to 0.04 units.
void EnemyC5::MoveSpone() {
  if (!isMoveSpone || !targetSpone) return;
  float step = speedMoveSpone * engine::Time::deltaTime();
  bool charging = indexState == 1;
  // Without a charge point the ordinary outer point serves.
  const auto& out = charging && point2Spone_Atk ? point2Spone_Atk : point2Spone;
  const auto& out2 = charging && point2Spone2_Atk ? point2Spone2_Atk : point2Spone2;
  const auto& goal = isDir1 ? out : point1Spone;
  StepTowards(targetSpone, goal, step);
  StepTowards(targetSpone2, isDir1 ? out2 : point1Spone2, step);
  if (goal && std::fabs(targetSpone->transform().position().x - goal->transform().position().x) <= 0.1f) {
    if (isDir1) {
      isDir1 = false;
    } else {
      isMoveSpone = false;
    }
  }
}

void EnemyC5::HitAttack(int type) {
  if (isDie || isHit) return;
  if (MusicManager::Instance) MusicManager::Instance->A1_hit();
  // The window starts from zero with the accepted hit, and the swing starts outward again from
  // wherever the markers are.
  timeCount_Hit = 0;
  isHit = true;
  isTimeHit = true;
  isMoveSpone = true;
  isDir1 = true;
}

void EnemyC5::Die(int type) {
  DieEnemy* death = GetComponent<DieEnemy>();
  // The spawn slot goes back first.
  if (ManagerWave::Instance && !(death && death->checkSlowDie)) ManagerWave::Instance->controlAmountEne += 1;
  if (isDie) return;
  SetShown(obj_Shadow, false);
  SetDisHulk();
  if (MusicManager::Instance) MusicManager::Instance->C5_die();
  // OnUpdate tests `isState` before `isDie`, so a false value here would let EnterStep replace the
  // death clip.
  isState = true;
  indexState = 2;
  SetIndex(7);
  isDie = true;
  // The steps stop writing the velocity once `isDie` is set, so the body would otherwise slide on.
  SetVelocity(0);
  if (death) death->SetDieEnemy();
}

void EnemyC5::Set_Bullet() {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths) return;
  float dmg = 0;
  // The damage is looked up at the moment of the shot, in the same table that gave the health.
  if (ManagerMenu::typeMode == 0) {
    ManagerCanvas* canvas = ManagerCanvas::Instance.get();
    if (!canvas || indexLevel < 0 || indexLevel >= static_cast<int>(canvas->dC5.Level.size())) return;
    dmg = canvas->dC5.Level[indexLevel].dmg;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevel < 0 || indexLevel >= static_cast<int>(wave->survival_mod.Level.size())) return;
    dmg = wave->survival_mod.Level[indexLevel].atk;
  } else {
    return;  // no shots in PvP
  }
  // A missing body counts as facing left.
  bool facingRight = bodyRotate && bodyRotate->transform().localScale().x == 1;
  engine::Vec3 muzzle = pointKnife ? pointKnife->transform().position() : transform().position();
  maths->Set_C5_Shot(muzzle, {facingRight ? 1.f : -1.f, 0, 0}, speed_Bullet, facingRight ? 1.f : -1.f, dmg);
}

void EnemyC5::Set_Bullet_Tail() {
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths || !point_Bullet_Tail) return;
  float x = X();
  // The runner's own x is tested, not the muzzle's; a missing bound leaves its side open.
  if (x > XOf(maths->pointBoundary_Lerp_A8, -1e9f) && x < XOf(maths->pointBoundary_Right_A8, 1e9f))
    maths->Set_C5_Bullet_Tail(point_Bullet_Tail->transform(), dmg_Bullet_Tail);
}

}  // namespace game
