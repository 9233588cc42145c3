/*
 * Two loops run this enemy side by side: OnUpdate moves it and answers reach, while the
 * DellayAttack sequence picks swings and skills at random intervals. They meet through the playing
 * clip, which decides the moving speed, and through stopLeft, stopRight, finishAnim and backIdle.
 * The dash passes between them: DellayAttack starts its clip, MoveEne runs and times it, and
 * DellayAttackDash strikes and clears the flags. An attack has to hold backIdle until its last
 * step, or the reach reaction may cut its clip to idle.
 */
#include "game/enemies/map3/Enemy_e9.h"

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
#include "game/enemies/map3/BulletEnemyE6.h"
#include "game/menu/ManagerMenu.h"

namespace game {

std::vector<std::string> Enemy_e9::ClipNames() const {
  return {idle,        walk,        attack_normal, invisible,   appear, attack_appear, start_dash, dash,
          attack_dash, start_shoot, shoot_left,    shoot_right, die};
}

void Enemy_e9::SetData(int indexLevel) {
  if (ManagerMenu::typeMode == 0) {
    ManagerCanvas* canvas = ManagerCanvas::Instance.get();
    // The row is read only after this check; when it fails, health and damage keep the values they
    // had.
    if (!canvas || indexLevel < 0 || indexLevel >= static_cast<int>(canvas->dE9.Level.size())) {
      engine::Log::Error("Enemy_e9: no statistics row " + std::to_string(indexLevel));
      return;
    }
    const DE9::Info& r = canvas->dE9.Level[indexLevel];
    if (heathEnemy) heathEnemy->SetHeathDesign(r.hp);
    if (damageAt_normal) damageAt_normal->dmg = r.dmg;
    if (damageAt_dash) damageAt_dash->dmg = r.dmg_dash;
    if (damageAt_jump) damageAt_jump->dmg = r.dmg_jump;
    damage_shoot = r.dmg_shoot;
  } else if (ManagerMenu::typeMode == 1) {
    ManagerWave* wave = ManagerWave::Instance.get();
    if (!wave || indexLevel < 0 || indexLevel >= static_cast<int>(wave->survival_mod.Level.size())) {
      engine::Log::Error("Enemy_e9: no survival row " + std::to_string(indexLevel));
      return;
    }
    const auto& s = wave->survival_mod.Level[indexLevel];
    if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
    // A survival row has one attack value, so the three boxes and the rockets all get the same
    // damage.
    for (auto* box : {&damageAt_normal, &damageAt_dash, &damageAt_jump})
      if (*box) (*box)->dmg = s.atk;
    damage_shoot = s.atk;
  }
}

void Enemy_e9::OnEnable() {
  checkDie = false;
  finishAnim = false;
  backIdle = false;
  dashTime = 0;
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttack());
  speedMove = 3;
}

void Enemy_e9::EnemyAppear() {
  Play(idle, true);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e9::OnUpdate() {
  if (checkDie) return;
  // This goes before MoveEne, which reads the checkRun that may be refreshed here in the same
  // frame.
  RaycastEnemy();
  MoveEne();
  Check_Tutorial();
}

void Enemy_e9::RaycastEnemy() {
  if (!stopLeft && !stopRight && !IsClip(walk)) {
    checkRun = SightLine();
    if (IsClip(idle)) {
      Play(walk, true, 1.15f);
      // A finishAnim left set would keep `free` false in MoveEne, and the walk would not move.
      finishAnim = false;
    }
  }
  ReachLines();
  // The cooldown also runs during skills and may end slightly below zero, so readiness is tested
  // with <= 0.
  if (timeSkill > 0) timeSkill -= engine::Time::deltaTime();
}

void Enemy_e9::MoveEne() {
  float dt = engine::Time::deltaTime();
  float x = transform().position().x;
  float hx = HeroPosition().x;
  // Speed follows the clip: 3 for the walk, 15 for the dash, 0 for the rest, so swings, shots and
  // reappearances stand still without a flag of their own.
  float speed = IsClip(walk) ? speedMove : IsClip(dash) ? 5 * speedMove : 0.f;
  bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
  if (hx < x && free) {
    // The facing is frozen during the strike, so a hero who slips past is not followed round.
    if (!IsClip(attack_dash)) Face(false);
    MoveX(-speed * dt);
  } else if (hx > x && free) {
    if (!IsClip(attack_dash)) Face(true);
    MoveX(speed * dt);
  }
  // The dash strikes within 4 units of the hero, or where it is once it has run its longest.
  if (IsClip(dash) && !checkDie) {
    dashTime += dt;
    engine::Vec3 h = HeroPosition(), p = transform().position();
    distanceAtk = engine::Vec2::Distance({h.x, h.y}, {p.x, p.y});
    // The strike changes the clip, so this block runs once per dash. At 15 units a second the 2.5
    // s limit allows at most 37.5 units.
    if (distanceAtk < 4 || dashTime >= kDashTimeout) StartDashStrike();
  }
  // The reach reaction.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie && !IsClip(appear) && !IsClip(invisible) &&
      !IsClip(start_dash)) {
    TurnToReach();
    // In practice this cuts the walk short; the dash and its strike keep their clips, and backIdle
    // shields swings and skills.
    if (!IsClip(idle) && !IsClip(dash) && !IsClip(attack_dash) && !backIdle) Play(idle, true);
  }
}

void Enemy_e9::StartDashStrike() {
  Play(attack_dash, false);
  // Set before the sequence starts, which reads it for both waits. The ambush writes the same
  // field, but DellayAttack picks nothing while a dash or its strike plays.
  timeAnim = Length(attack_dash);
  dashTime = 0;
  StartSequence(DellayAttackDash());
}

engine::Sequence Enemy_e9::DellayAttackDash() {
  co_await engine::WaitSeconds{timeAnim * 0.02f};
  SetBox(damageAt_dash, true);
  co_await engine::WaitSeconds{timeAnim * 0.98f};
  SetBox(damageAt_dash, false);
  Play(idle, true);
  // The dash branch of DellayAttack ends without CommonEnding, so the backIdle set by BeginSkill
  // is cleared here. With the reach flags down too, RaycastEnemy can turn idle into a walk.
  stopLeft = stopRight = finishAnim = backIdle = false;
}

float Enemy_e9::EdgePoint(float k) const {
  engine::Camera* cam = engine::Camera::main();
  float pixels = cam ? cam->pixelWidth() : engine::Camera::kDesignWidth;
  // At a width of 1280, k = 0.01 gives a point 12.8 units from the camera's x, and k = 0.013 gives
  // 16.64.
  return CameraX() + (FacesRight() ? 1 : -1) * pixels * k;
}

// Whatever is switched off here must be switched on again by the skill: the dash and the volley do
// it through Reappear, the ambush by hand after its strike.
void Enemy_e9::BeginSkill() {
  timeSkill = 5;
  backIdle = true;
  Play(invisible, false);
  if (boxEnemy) boxEnemy->SetEnabled(false);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
}

void Enemy_e9::Reappear(const std::string& clip) {
  Play(clip, false);
  if (boxEnemy) boxEnemy->SetEnabled(true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e9::CommonEnding() {
  Play(idle, true);
  finishAnim = false;
  backIdle = false;
}

engine::Sequence Enemy_e9::DellayAttack() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{rnd.Range(0.6f, 0.9f)};
    int r = rnd.RangeInclusive(0, 99);
    // A dash belongs to MoveEne and DellayAttackDash until it ends; a new pick would replace its
    // clip midway. Before the arena is entered nothing is picked.
    if (checkDie || IsClip(dash) || IsClip(attack_dash) || !isTutorial) continue;
    bool ready = timeSkill <= 0;
    auto setX = [this](float x) { transform().SetPosition({x, transform().position().y, 0}); };
    // The order of the branches sets the odds. In reach with finishAnim set and the cooldown over:
    // swing 60%, dash 10%, ambush 15%, volley 15%. Otherwise rolls 0 to 59 fall through to the
    // dash, making it 70%; during the cooldown only the swing is left.
    if (r <= 59 && (stopLeft || stopRight) && finishAnim) {
      // The triple swing: the box armed three times, each arming a new contact.
      backIdle = true;
      Play(attack_normal, false);
      // With a clip of 1.2 s the box is armed at 0.3, 0.6 and 0.9 s and goes off for good at 1.2
      // s.
      float t = Length(attack_normal);
      co_await engine::WaitSeconds{t / 4};
      SetBox(damageAt_normal, true);
      co_await engine::WaitSeconds{t / 4};
      SetBox(damageAt_normal, false);
      SetBox(damageAt_normal, true);
      co_await engine::WaitSeconds{t / 4};
      SetBox(damageAt_normal, false);
      SetBox(damageAt_normal, true);
      co_await engine::WaitSeconds{t / 4};
      SetBox(damageAt_normal, false);
      CommonEnding();
    } else if (r <= 69 && ready) {
      // Vanish and dash: back from the screen edge it faced; the dash runs in MoveEne.
      BeginSkill();
      co_await engine::WaitSeconds{Length(invisible)};
      setX(EdgePoint(0.01f));
      finishAnim = false;
      // Turned only after the move, because EdgePoint reads the facing: facing right with the
      // camera at 0, it lands at 12.8 and then looks left, back into the view.
      Face(!FacesRight());
      Reappear(appear);
      co_await engine::WaitSeconds{Length(appear)};
      Play(start_dash, false);
      co_await engine::WaitSeconds{Length(start_dash)};
      dashTime = 0;
      // The sequence returns to its loop here while backIdle stays set; MoveEne takes over from
      // the next frame it sees this clip.
      Play(dash, true);
    } else if (r >= 70 && r <= 84 && ready) {
      // The ambush: 2 units beside the hero, on the side it faced, striking back at it.
      BeginSkill();
      co_await engine::WaitSeconds{1};
      // The hero's x is read after the wait, so the ambush lands beside where the hero is now:
      // hero at 5, facing right, gives 7, then it turns left.
      setX(HeroPosition().x + (FacesRight() ? 2.f : -2.f));
      Face(!FacesRight());
      Play(attack_appear, false);
      timeAnim = Length(attack_appear);
      // The two waits add up to the whole clip: for 1.5 s, 1 s unarmed and then 0.5 s armed.
      co_await engine::WaitSeconds{timeAnim / 1.5f};
      SetBox(damageAt_jump, true);
      co_await engine::WaitSeconds{timeAnim / 3};
      SetBox(damageAt_jump, false);
      // The body box comes back only after the strike, so the hero's blows do not meet it during
      // attack_appear.
      if (boxEnemy) boxEnemy->SetEnabled(true);
      if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
      CommonEnding();
    } else if (r >= 85 && ready) {
      // The rocket volley from a little farther out.
      BeginSkill();
      co_await engine::WaitSeconds{Length(invisible)};
      setX(EdgePoint(0.013f));
      finishAnim = false;
      Face(!FacesRight());
      Reappear(appear);
      co_await engine::WaitSeconds{Length(appear)};
      Play(start_shoot, false);
      co_await engine::WaitSeconds{Length(start_shoot)};
      for (int shot = 0; shot < 4; ++shot) {
        bool left = shot % 2 == 0;
        const std::string& clip = left ? shoot_left : shoot_right;
        Play(clip, false);
        InssRocket(left ? gunLeft : gunRight);
        co_await engine::WaitSeconds{Length(clip)};
      }
      CommonEnding();
    }
  }
}

void Enemy_e9::InssRocket(const engine::Ref<engine::GameObject>& gunTip) {
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject("BulletEneE6") : nullptr;
  auto* rocket = obj ? obj->GetComponent<BulletEnemyE6>() : nullptr;
  if (!rocket) return;
  rocket->Launch(gunTip ? gunTip->transform().position() : transform().position(), FacesRight(),
                 damage_shoot);
}

void Enemy_e9::Check_Tutorial() {
  if (isTutorial) return;
  ManagerMaths* maths = ManagerMaths::Instance.get();
  if (!maths || !maths->pointBoundary_Lerp_A8 || !maths->pointBoundary_Right_A8) return;
  float l = maths->pointBoundary_Lerp_A8->transform().position().x;
  float r = maths->pointBoundary_Right_A8->transform().position().x;
  float x = transform().position().x;
  // Entry counts from 0.3 units outside either boundary: with boundaries at -10 and 10, any x
  // strictly between -10.3 and 10.3.
  if (x <= l - 0.3f || x >= r + 0.3f) return;
  isTutorial = true;
  if (engine::Prefs::Global().GetInt("Tutorial_MiniBoss3") == 0) {
    engine::Time::SetTimeScale(0);
    if (ManagerCanvas::Instance) ManagerCanvas::Instance->Open_Tutorial(5);
  }
}

void Enemy_e9::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("BoxPlayerAttack")) CheckHit();
}

void Enemy_e9::Die() {
  if (checkDie) return;
  FreeSlot();
  // Death can come in the middle of a swing or strike, while a box is armed.
  for (auto* box : {&damageAt_normal, &damageAt_dash, &damageAt_jump}) SetBox(*box, false);
  DieWith(die);  // rockets already fired fly on
}

}  // namespace game
