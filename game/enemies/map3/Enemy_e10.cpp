/*
 * Runs an enemy that walks up to the hero and then swings at him, teleports to a screen edge to
 * shoot or lay a toxic pool, or summons minions. The per-frame code senses, moves and turns, while
 * the sequence DellayAttack takes a turn once a reach flag and `finishAnim` are both set. The clip
 * on track 0 and `finishAnim` are the state they share, and CommonEnding hands control back to the
 * per-frame code. The balls, pools and minions come from the object pool and are filled in before
 * they are activated.
 */
#include "game/enemies/map3/Enemy_e10.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerMaths.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/BulletEnemyE10.h"
#include "game/enemies/map3/Enemy_e11.h"
#include "game/enemies/map3/ToxicbeachEne10.h"
#include "game/menu/ManagerMenu.h"

namespace game {

std::vector<std::string> Enemy_e10::ClipNames() const {
  return {idle, run, attack_normal, at_shoot1, at_shoot2, at_recall, invisible, appear, die};
}

// Does its own lookup instead of using StatsFor, because a campaign row holds three damages here:
// swing, toxic and ball. In survival the single `atk` feeds all three. A missing row is logged and
// changes nothing, and in other modes the values stay too.
void Enemy_e10::SetData(int indexLevel) {
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (ManagerMenu::typeMode == 0) {
    if (!canvas || indexLevel < 0 || indexLevel >= static_cast<int>(canvas->dE10.Level.size())) {
      engine::Log::Error("Enemy_e10: no statistics row " + std::to_string(indexLevel));
      return;
    }
    const DE10::Info& r = canvas->dE10.Level[indexLevel];
    if (heathEnemy) heathEnemy->SetHeathDesign(r.hp);
    if (damageAt_normal) damageAt_normal->dmg = r.dmg;
    if (damageAt_shoot2) damageAt_shoot2->dmg = r.dmg_Toxic;
    damageAt_Shoot1 = r.dmg_shoot;
    speedMove = r.speedMove;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    // The canvas is needed in survival as well, since the speed comes from row 0 of its table.
    if (!wave || indexLevel < 0 || indexLevel >= static_cast<int>(wave->survival_mod.Level.size()) ||
        !canvas || canvas->dE10.Level.empty()) {
      engine::Log::Error("Enemy_e10: no survival row " + std::to_string(indexLevel));
      return;
    }
    const auto& s = wave->survival_mod.Level[indexLevel];
    if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
    if (damageAt_normal) damageAt_normal->dmg = s.atk;
    if (damageAt_shoot2) damageAt_shoot2->dmg = s.atk;
    damageAt_Shoot1 = s.atk;
    speedMove = canvas->dE10.Level[0].speedMove;
  }
}

void Enemy_e10::OnEnable() {
  checkDie = false;
  finishAnim = false;
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttack());
}

// Puts back what a death or a teleport cut short can leave changed: the clip on track 0 and the
// two boxes. Idle matters most, as RaycastEnemy starts the run from it.
void Enemy_e10::EnemyAppear() {
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e10::OnUpdate() {
  if (checkDie) return;
  RaycastEnemy();
  MoveEne();
  Check_Tutorial();
  // Counted in frame time, so the cooldown stands still while the game is frozen.
  if (timeDellayRecall > 0) timeDellayRecall -= engine::Time::deltaTime();
}

void Enemy_e10::RaycastEnemy() {
  // The stop flags read here are those of the previous frame. During the run clip the sight line
  // is not cast, so `checkRun` keeps its last value.
  if (!stopLeft && !stopRight && !IsClip(run)) {
    checkRun = SightLine();
    if (IsClip(idle)) {
      Play(run, true, 1.15f);
      // The hero can leave reach before the attack loop takes a turn, and then CommonEnding never
      // runs. Without this reset the flag raised by TurnToReach would keep MoveEne from walking.
      finishAnim = false;
    }
  }
  ReachLines();
}

void Enemy_e10::MoveEne() {
  if (checkDie) return;
  float x = transform().position().x;
  float hx = HeroPosition().x;
  float step = engine::Time::deltaTime() * speedMove;
  // There is no minimum gap to the hero here; with the sight line met, the reach flags are what
  // stop the walk.
  bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
  if (hx < x && free) {
    Face(false);
    MoveX(-step);
  } else if (hx > x && free) {
    Face(true);
    MoveX(step);
  }
  // Teleport clips are left alone, so the reaction cannot put idle over them.
  if ((stopLeft || stopRight) && !finishAnim && !IsClip(appear) && !IsClip(invisible)) {
    TurnToReach();
    if (!IsClip(idle)) Play(idle, true);
  }
}

float Enemy_e10::EdgePoint(bool right) {
  engine::Camera* cam = engine::Camera::main();
  float pixels = cam ? cam->pixelWidth() : engine::Camera::kDesignWidth;
  // A view 1280 pixels wide puts the edge 12.8 units from the camera's x. Without a camera the
  // design width stands in.
  return CameraX() + (right ? 1 : -1) * pixels * 0.01f;
}

// Idle with the flag down lets the next frame choose again: run if the hero is out of reach,
// otherwise turn to him for another turn.
void Enemy_e10::CommonEnding() {
  Play(idle, true);
  finishAnim = false;
}

engine::Sequence Enemy_e10::DellayAttack() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    // The wait opens each pass, so the `continue` below cannot spin without a pause.
    co_await engine::WaitSeconds{rnd.Range(0.3f, 0.6f)};
    int r = rnd.RangeInclusive(0, 99);
    // `finishAnim` is required because TurnToReach raises it: the enemy has then already turned to
    // the hero.
    if (checkDie || !(stopLeft || stopRight) || !finishAnim) continue;
    // Of 100 draws, 0 to 50 swing (51), 51 to 75 teleport (25) and 76 to 99 summon (24). A
    // summoning draw during the cooldown or outside campaign does nothing, and the next pass draws
    // again.
    if (r <= 50) {
      // The swing's three pulses: T/6-T/4, 5T/12-T/2, 2T/3-5T/6, the ending at 7T/6.
      Play(attack_normal, false);
      // For a clip of 1.2 s the box is on from 0.2 to 0.3, 0.5 to 0.6 and 0.8 to 1.0 s, and the
      // turn ends at 1.4 s, 0.2 s after the clip.
      float t = Length(attack_normal);
      co_await engine::WaitSeconds{t / 6};
      SetBox(damageAt_normal, true);
      co_await engine::WaitSeconds{t / 12};
      SetBox(damageAt_normal, false);
      co_await engine::WaitSeconds{t / 6};
      SetBox(damageAt_normal, true);
      co_await engine::WaitSeconds{t / 12};
      SetBox(damageAt_normal, false);
      co_await engine::WaitSeconds{t / 6};
      SetBox(damageAt_normal, true);
      co_await engine::WaitSeconds{t / 6};
      SetBox(damageAt_normal, false);
      co_await engine::WaitSeconds{t / 3};
      CommonEnding();
    } else if (r <= 75) {
      // Teleport to a screen edge, then the balls or the pool.
      int p = rnd.RangeInclusive(0, 1);
      int a = rnd.RangeInclusive(0, 1);
      Play(invisible, false);
      // Both boxes are off while the enemy vanishes and come back only at the new place.
      if (boxEnemy) boxEnemy->SetEnabled(false);
      if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
      co_await engine::WaitSeconds{Length(invisible)};
      // It faces inwards: p 0 is the left edge facing right, p 1 the right edge facing left.
      Face(p == 0);
      transform().SetPosition({EdgePoint(p == 1), transform().position().y, 0});
      Play(appear, false);
      if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
      if (boxEnemy) boxEnemy->SetEnabled(true);
      co_await engine::WaitSeconds{Length(appear)};
      if (a == 0) {
        // Three shots in a row, each with a longer `distanceBullet`. The ball leaves halfway
        // through the clip, and the second wait lets the clip finish before the next shot restarts
        // it.
        for (float distance : {12.f, 16.f, 26.f}) {
          Play(at_shoot1, false);
          timeAnim = Length(at_shoot1);
          co_await engine::WaitSeconds{timeAnim / 2};
          InssBullet(distance);
          co_await engine::WaitSeconds{timeAnim / 2};
        }
      } else {
        Play(at_shoot2, false);
        timeAnim = Length(at_shoot2);
        // The box is live for the middle third, from 0.5 to 1.0 s of a 1.5 s clip, and the pool is
        // laid as it goes off.
        co_await engine::WaitSeconds{timeAnim / 3};
        SetBox(damageAt_shoot2, true);
        co_await engine::WaitSeconds{timeAnim / 3};
        SetBox(damageAt_shoot2, false);
        Toxicbeach();
        co_await engine::WaitSeconds{timeAnim / 3};
      }
      CommonEnding();
    } else if (timeDellayRecall <= 0 && ManagerMenu::typeMode == 0) {
      // The summoning; its cooldown counts from its start.
      timeDellayRecall = 10;
      Play(at_recall, false);
      float t = Length(at_recall);
      for (int i = 0; i < 4; ++i) {
        // The wait comes first, so a 2 s clip brings minions at 0.5, 1, 1.5 and 2 s.
        co_await engine::WaitSeconds{t / 4};
        InssEnemy11();
      }
      CommonEnding();
    }
  }
}

void Enemy_e10::InssBullet(float distance) {
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject("BulletEneE10") : nullptr;
  auto* ball = obj ? obj->GetComponent<BulletEnemyE10>() : nullptr;
  // With no ball to be had the shot is skipped and the attack's timing goes on unchanged.
  if (!ball) return;
  obj->transform().SetPosition(gunTip ? gunTip->transform().position() : transform().position());
  ball->flip = FacesRight();
  ball->distanceBullet = distance;
  ball->damage = damageAt_Shoot1;
  obj->SetActive(true);
}

void Enemy_e10::Toxicbeach() {
  engine::GameObject* obj = ObjectPooler::sharedInstance
                                ? ObjectPooler::sharedInstance->GetPooledObject("ToxicbeachEne10")
                                : nullptr;
  auto* pool = obj ? obj->GetComponent<ToxicbeachEne10>() : nullptr;
  if (!pool) return;
  obj->transform().SetPosition(gunToxic ? gunToxic->transform().position() : transform().position());
  // Takes the damage SetData gave the shoot2 box, so box and pool hurt alike; without the box the
  // pool gets 0.
  pool->damage = damageAt_shoot2 ? damageAt_shoot2->dmg : 0;
  obj->SetActive(true);
  // Called after the activation, unlike the fields above, which are set before it.
  pool->Appear();
}

void Enemy_e10::InssEnemy11() {
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject("EnemyE11") : nullptr;
  auto* minion = obj ? obj->GetComponent<Enemy_e11>() : nullptr;
  if (!minion) return;
  // Summoned: it takes no slot, and its death neither counts towards the stage nor ends it.
  if (auto* die = obj->GetComponent<DieEnemy>()) die->checkSlowDie = true;
  obj->transform().SetPosition(pointRecall ? pointRecall->transform().position() : transform().position());
  // The statistics row is the saved "Mode" plus 1: mode 0 reads row 1.
  minion->SetData(engine::Prefs::Global().GetInt("Mode") + 1);
  obj->SetActive(true);
  minion->EnemyAppear();
}

void Enemy_e10::Check_Tutorial() {
  if (isTutorial) return;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  // Leaves before `isTutorial` is set, so the test is repeated each frame until the boundary
  // points exist.
  if (!maths || !maths->pointBoundary_Lerp_A8 || !maths->pointBoundary_Right_A8) return;
  float l = maths->pointBoundary_Lerp_A8->transform().position().x;
  float r = maths->pointBoundary_Right_A8->transform().position().x;
  float x = transform().position().x;
  // With the points at 10 and 30, the enemy counts as inside between 9.7 and 30.3.
  if (x <= l - 0.3f || x >= r + 0.3f) return;
  // Set on the first entry whether or not the tutorial opens, so the stored value is read once.
  isTutorial = true;
  if (engine::Prefs::Global().GetInt("Tutorial_Boss3") == 0) {
    engine::Time::SetTimeScale(0);
    if (ManagerCanvas::Instance) ManagerCanvas::Instance->Open_Tutorial(6);
  }
}

void Enemy_e10::OnTriggerEnter(engine::Collider& other) {
  // A blow only pushes this enemy. HitEne is not started, so its attack clips are not interrupted.
  if (other.gameObject().CompareTag("BoxPlayerAttack")) CheckHit();
}

void Enemy_e10::Die() {
  // A repeated call would free the slot and raise the saved count a second time.
  if (checkDie) return;
  FreeSlot();
  // DieWith stops the attack sequence, which then never reaches its own switching off of these
  // boxes.
  SetBox(damageAt_normal, false);
  SetBox(damageAt_shoot2, false);
  engine::Prefs& store = engine::Prefs::Global();
  store.SetInt("M_SL10", store.GetInt("M_SL10") + 1);
  store.Save();
  DieWith(die);  // balls, pools and minions already out live on
}

}  // namespace game
