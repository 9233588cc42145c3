/*
 * Runs a dead enemy's last seconds as one sequence: bookkeeping for the game mode, a pause, the
 * blink, then parking and hiding. Hiding the object also disables the other components on it, and
 * EnemyStateMachine resets itself for the next life at that moment. OnEnable turns the animator
 * back on when the object is reused.
 */
#include "game/enemies/common/DieEnemy.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/GameController.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/enemies/common/HeroLink.h"
#include "game/services/LoginMobilePlayfab.h"
#include "game/menu/ManagerMenu.h"
#include "game/services/TrackingManager.h"

namespace game {

void DieEnemy::OnEnable() {
  // The death froze the body; the new life animates again.
  if (objBody)
    if (auto* anim = objBody->GetComponent<engine::Animator>()) anim->SetEnabled(true);
}

void DieEnemy::SetDieEnemy() { StartSequence(Die()); }

void DieEnemy::Blink(bool shown) {
  if (objBody) objBody->SetActive(shown);
}

engine::Sequence DieEnemy::Die() {
  ranInssCoin = engine::Random::Current().RangeInclusive(0, 99);
  ManagerWave* wave = ManagerWave::Instance.get();
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();

  // A summoned minion skips both branches and goes straight to the pause and the blink.
  if (ManagerMenu::typeMode == 0 && !checkSlowDie && wave) {
    wave->amount_Enemy -= 1;
    if (wave->amount_Enemy <= 0) {
      // The level's last kill: the hero stops, and the game runs slowed for a moment.
      HeroLink::StopForWin();
      engine::Time::SetTimeScale(0.4f);
      if (canvas) SetShown(canvas->obj_Blur_Skill, true);
      co_await engine::WaitSeconds{0.3f};
      engine::Time::SetTimeScale(1);
      // Fetched again because the canvas may have gone during the wait; the pointer taken before
      // it could dangle.
      if ((canvas = ManagerCanvas::Instance.get())) SetShown(canvas->obj_Blur_Skill, false);
    }
  } else if (ManagerMenu::typeMode == 1 && !checkSlowDie && wave) {
    if (LoginMobilePlayfab::Instance) LoginMobilePlayfab::Instance->RandomRank();
    // Draws 51 to 99 pass, which is 49 of 100 values, so about half of the survival kills drop
    // three coins.
    if (ranInssCoin >= 51 && GameController::Instance) {
      engine::Vec3 at = transform().position();
      for (int i = 0; i < 3; ++i) {
        float dx = engine::Random::Current().Range(-0.5f, 0.5f);
        GameController::Instance->InssCoin({at.x + dx, at.y + 2, 0});
      }
    }
    wave->processSliderSurvival -= 1;
    wave->numberKillEnemy += 1;
    // Kills 15, 30, 45 and so on each raise the stage by one.
    if (wave->numberKillEnemy % 15 == 0) {
      wave->numberStage += 1;
      if (TrackingManager::instance) TrackingManager::instance->PostEvent_StageSurvival(wave->numberStage);
      wave->ShowStageSurvival();
    }
  }

  co_await engine::WaitSeconds{1};
  if (objBody)
    if (auto* anim = objBody->GetComponent<engine::Animator>()) anim->SetEnabled(false);
  Blink(false);
  co_await engine::WaitSeconds{0.11f};
  Blink(true);
  co_await engine::WaitSeconds{0.08f};
  Blink(false);
  co_await engine::WaitSeconds{0.06f};
  Blink(true);
  co_await engine::WaitSeconds{0.03f};
  Blink(false);
  co_await engine::WaitSeconds{0.03f};
  // The blink ends on shown, so the body is active when the object is next taken from the pool.
  Blink(true);
  co_await engine::WaitSeconds{0.03f};

  // Cleared this late because the mode branches above and EnemyStateMachine::Die read it during
  // the death.
  checkSlowDie = false;
  if ((wave = ManagerWave::Instance.get()) && wave->point_Spawn_Enemy_Camera_Lerp) {
    engine::Vec3 park = wave->point_Spawn_Enemy_Camera_Lerp->transform().position();
    transform().SetPosition({park.x, park.y, 0});
  }
  gameObject().SetActive(false);
}

}  // namespace game
