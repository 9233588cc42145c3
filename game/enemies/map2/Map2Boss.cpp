#include "game/enemies/map2/Map2Boss.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/Prefs.h"
#include "game/battle/BattleRefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/IdleEnemy.h"
#include "game/enemies/map2/MoveBoomC9.h"
#include "game/menu/ManagerMenu.h"

namespace game {

namespace {
constexpr const char* kJumpSteps[] = {"Delay_Step3", "Delay_Dis_End_Step3", "Delay_End_Step3",
                                      "Delay_State_Step3"};
}

void Map2Boss::OnEnable() {
  EnemyStateMachine::OnEnable();
  // The bosses start each life from the reset, with the controller restarted.
  DataReset();
  if (anim) {
    anim->SetEnabled(false);
    anim->SetEnabled(true);
  }
}

void Map2Boss::OnDisable() {
  EnemyStateMachine::OnDisable();
  // A timer or an approach left running by the last life does not end a state of the next one.
  if (idleEnemy) idleEnemy->SetEnabled(false);
  StopApproach();
  // A boss taken away in the air keeps nothing of its flight into the next life.
  for (const char* step : kJumpSteps) CancelInvoke(step);
  JumpFlag() = false;
  check_Dis_End_Step3 = false;
  flightTime = 0;
  if (moveBoomC9) moveBoomC9->SetEnabled(false);
  if (rb) {
    rb->SetVelocity({0, 0});
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  }
}

void Map2Boss::OnUpdate() {
  EnemyStateMachine::OnUpdate();
  AlwaysChecks();
}

void Map2Boss::StepStates() {
  if (JumpFlag() || HeroLink::CheckHeroRevival()) {
    LandingCheck();
    return;
  }
  CycleStep();
}

void Map2Boss::CycleStep() {
  if (isState || isDie) return;
  isState = true;
  StartState(indexState);
}

void Map2Boss::SetAnimRun(int) {
  if (!isDie) SetIndex(indexWalk);
}

bool Map2Boss::HealthBelow(float fraction) const {
  return heathEnemy && heathEnemy->heathCurent < fraction * heathEnemy->heathDefault;
}

void Map2Boss::Face(float x) {
  if (!bodyRotate) return;
  engine::Transform& t = bodyRotate->transform();
  engine::Vec3 s = t.localScale();
  t.SetLocalScale({t.position().x > x ? -1.f : 1.f, s.y, s.z});
}

void Map2Boss::StartJump(int jumpIndex) {
  if (isDie) return;
  SetIndex(jumpIndex);
  JumpFlag() = true;
  check_Dis_End_Step3 = true;
  flightTime = 0;
  Invoke("Delay_Step3", 0.3f);
}

void Map2Boss::Delay_Step3() {
  if (isDie) return;
  SetShown(obj_Box_LockPlayer, false);
  // Aimed at where the hero stands now, on the floor the boss stands on.
  pointTarget = {HeroLink::Position().x, transform().position().y};
  Face(pointTarget.x);
  StopApproach();
  flightTime = 0;
  if (moveBoomC9) {
    moveBoomC9->pointTaget = pointTarget;
    moveBoomC9->SetEnabled(false);
    moveBoomC9->SetEnabled(true);
    // The launch is done; a later showing of the object must not launch again.
    moveBoomC9->SetEnabled(false);
  }
  Invoke("Delay_Dis_End_Step3", 0.3f);
}

void Map2Boss::Delay_Dis_End_Step3() {
  if (!isDie) check_Dis_End_Step3 = false;
}

void Map2Boss::LandingCheck() {
  if (!JumpFlag()) return;
  flightTime += engine::Time::deltaTime();
  if (check_Dis_End_Step3 || HeroLink::CheckHeroRevival()) return;
  engine::Vec3 p = transform().position();
  bool onTarget = engine::Vec2::Distance({p.x, p.y}, pointTarget) < 1 && p.y < HeroLink::Position().y + 0.2f;
  // A flight that went past its floor, or lasts too long, lands where it is.
  bool missed = p.y < pointTarget.y - 1 || flightTime > maxFlightTime;
  if (!onTarget && !missed) return;
  check_Dis_End_Step3 = true;
  Delay_End_Step3();
}

void Map2Boss::Delay_End_Step3() {
  if (isDie) return;
  LandingPose();
  if (rb) {
    rb->SetVelocity({0, 0});
    rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
  }
  engine::Vec3 p = transform().position();
  transform().SetPosition({p.x, pointTarget.y, p.z});
  Invoke("Delay_State_Step3", 1);
}

void Map2Boss::TutorialCheck(const std::string& key, int number) {
  if (ManagerMenu::typeMode != 0 || isTutorial || !ManagerMaths::Instance) return;
  const ObjRef& left = ManagerMaths::Instance->pointBoundary_Lerp_A8;
  const ObjRef& right = ManagerMaths::Instance->pointBoundary_Right_A8;
  if (!left || !right) return;
  float x = transform().position().x;
  float l = left->transform().position().x, r = right->transform().position().x;
  bool inside = x < l ? x > l - 0.3f : x < r + 0.3f;
  if (!inside) return;
  isTutorial = true;
  if (engine::Prefs::Global().GetInt(key) != 0) return;
  engine::Time::SetTimeScale(0);
  if (ManagerCanvas::Instance) ManagerCanvas::Instance->Open_Tutorial(number);
}

}  // namespace game
