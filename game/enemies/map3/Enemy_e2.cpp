/*
 * Three sequences and a per-frame update drive this enemy from shared state. A non-zero typeAppear
 * lets MoveEne run it in and start DellayAtBegin; zero leaves it standing until DellayAtRecall
 * leaps. Both entries end by setting begin to 1, which admits the attack loop DellayAttackNormal.
 * From then on finishAnim passes control back and forth: reaching the hero hands over to the loop,
 * and a finished attack clears it so that the approach can resume. MoveJump moves the body in a
 * leap, while the sequences time its clip and hit box.
 */
#include "game/enemies/map3/Enemy_e2.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/HeroLink.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/BulletEnemy15.h"

namespace game {

std::vector<std::string> Enemy_e2::ClipNames() const { return {idle, run, at1, at2, at3, die}; }

void Enemy_e2::SetData(int indexLevel) {
  static const std::vector<EnemyInfo> none;
  Stats s;
  // Without a canvas the empty list takes the table's place; when StatsFor fails, the stats set
  // before stay.
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE2.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  if (damage1) damage1->dmg = s.dmg;
  if (damage2) damage2->dmg = s.dmg;
  speedMove = s.speed;
}

void Enemy_e2::OnEnable() {
  // Every life starts as the first: the blocking box its last death took away is back.
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
  checkDie = false;
  finishAnim = false;
  begin = 0;
  checkOpening = false;
  timeHit = 0;
  // This sequence waits 0.5 s before it reads typeAppear, so the field can still be set after the
  // object is enabled.
  StartSequence(DellayAtRecall());
  StartSequence(DellayAttackNormal());
  Face(transform().position().x < HeroPosition().x);
  StartSequence(DellayTrueMesh());
}

void Enemy_e2::OnDisable() {
  if (allAnim) allAnim->ClearTracks();
  Play(idle, true);
  if (meshEne) meshEne->SetEnabled(false);
}

void Enemy_e2::OnUpdate() {
  if (checkDie) return;
  RaycastEnemy();
  MoveEne();
  MoveJump();
  CheckHit();
}

void Enemy_e2::RaycastEnemy() {
  if (!stopLeft && !stopRight && !finishAnim) {
    checkRun = SightLine();
    if (IsClip(idle) && typeAppear != 0) Play(run, true, 1.75f);
  }
  ReachLines();
}

void Enemy_e2::MoveEne() {
  if (checkDie) return;
  float x = transform().position().x;
  float hx = HeroPosition().x;
  float step = engine::Time::deltaTime() * speedMove;
  // The approach.
  bool free = checkRun && !stopLeft && !stopRight && !finishAnim && begin != 0;
  // The one-unit band on either side of the hero keeps the enemy from turning back and forth when
  // it stands almost on top of him.
  if (hx < x && x - hx > 1 && free) {
    Face(false);
    if (typeAppear != 0) MoveX(-step);
  } else if (hx > x && hx - x > 1 && free) {
    Face(true);
    if (typeAppear != 0) MoveX(step);
  }
  // The run-in: to 6 units from the camera's centre on its own side, then the three shots. Once
  // the hero is in reach (finishAnim) it opens where it stands, even if its run never started.
  if (typeAppear != 0 && begin == 0) {
    x = transform().position().x;
    bool arrived = finishAnim;
    if (hx < x) {
      Face(false);
      // With the camera's centre at 20, an enemy coming from the right runs until its x is 26 or
      // less; from the left the mark is 14.
      if (!finishAnim && x > EdgeX(6)) MoveX(-step);
      arrived = arrived || transform().position().x <= EdgeX(6);
    } else {
      Face(true);
      if (!finishAnim && x < EdgeX(-6)) MoveX(step);
      arrived = arrived || transform().position().x >= EdgeX(-6);
    }
    if (arrived && !checkOpening && (IsClip(run) || finishAnim)) {
      checkOpening = true;
      // Holds the enemy in place for all three shots: the run-in stops moving and RaycastEnemy
      // does not switch idle back to run.
      finishAnim = true;
      Play(idle, true);
      StartSequence(DellayAtBegin());
    }
  }
  // The reach reaction.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie && typeAppear != 0) {
    TurnToReach();
    if (begin != 0) Play(idle, true);
  }
}

void Enemy_e2::MoveJump() {
  // The leap's step is a fixed 0.15 units per frame and does not shrink with deltaTime, so a
  // freeze or a pause has to be tested for here.
  if (checkDie || !IsClip(at2) || Frozen()) return;
  ManagerCanvas* canvas = ManagerCanvas::Instance.get();
  if (canvas && canvas->objPause && canvas->objPause->activeInHierarchy()) return;
  if (timeJumpAt > 0) {
    timeJumpAt -= engine::Time::deltaTime();
    return;
  }
  engine::Vec3 p = transform().position();
  float hx = targetHero ? targetHero->transform().position().x : HeroPosition().x;
  // The summoned leap comes down on the hero, a fighting leap 1.5 units past him: with the hero at
  // 10 and the enemy facing right, 11.5. His x is read again every frame, so the leap follows him.
  float tx = typeAppear == 0 ? hx : hx + (FacesRight() ? 1.5f : -1.5f);
  transform().SetPosition(engine::Vec3::MoveTowards(p, {tx, p.y, 0}, 0.15f));
}

void Enemy_e2::CheckHit() {
  if (timeHit <= 0) return;
  float dt = engine::Time::deltaTime();
  timeHit -= dt;
  // The push goes against the facing side: 5 units a second for about 0.1 s is roughly half a
  // unit.
  MoveX((FacesRight() ? -5.f : 5.f) * dt);
}

void Enemy_e2::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("BoxPlayerAttack") && timeHit <= 0) timeHit = 0.1f;
}

engine::Sequence Enemy_e2::DellayAtBegin() {
  co_await engine::WaitSeconds{0.1f};
  for (int shot = 0; shot < 3; ++shot) {
    Play(at3, false);
    timeDellay = Length(at3);
    co_await engine::WaitSeconds{timeDellay / 3};
    InssBullet();
    co_await engine::WaitSeconds{timeDellay / 1.5f};
  }
  Play(idle, true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
  begin = 1;
  finishAnim = false;
}

void Enemy_e2::InssBullet() {
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject("BulletEne15") : nullptr;
  if (!obj) return;
  engine::Vec3 at = targetBullet ? targetBullet->transform().position() : transform().position();
  obj->transform().SetPosition(at);
  // Turned about the vertical axis when facing right: its left axis then points right.
  engine::Vec3 s = obj->transform().localScale();
  // Taking abs first drops the sign left by the object's last use: a pooled shot still at -1 goes
  // back to 1 when fired to the left.
  obj->transform().SetLocalScale({FacesRight() ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
  obj->SetActive(true);
  if (auto* shot = obj->GetComponent<BulletEnemy15>()) shot->damage = damage1 ? damage1->dmg : 0;
}

engine::Sequence Enemy_e2::DellayAtRecall() {
  co_await engine::WaitSeconds{0.5f};
  if (typeAppear != 0) co_return;
  timeJumpAt = 0.2f;
  targetHero = HeroLink::Hero() ? &HeroLink::Hero()->gameObject() : nullptr;
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
  Play(at2, false);
  timeDellay = Length(at2);
  co_await engine::WaitSeconds{timeDellay / 3};
  SetBox(damage2, true);
  co_await engine::WaitSeconds{timeDellay / 1.5f};
  SetBox(damage2, false);
  Play(idle, true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
  // Until this point typeAppear 0 has held back the run, the reach reaction and the attack loop.
  typeAppear = 1;
  begin = 1;
}

engine::Sequence Enemy_e2::DellayAttackNormal() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{0.01f};
    if (!checkDie && finishAnim && typeAppear != 0 && begin != 0) {
      // Eight of the ten draws, 0 to 7, strike; 8 and 9 leap.
      if (rnd.RangeInclusive(0, 9) <= 7) {
        Play(at1, true);
        timeDellay = Length(at1);
        co_await engine::WaitSeconds{timeDellay * 0.5f};
        SetBox(damage1, true);
        co_await engine::WaitSeconds{timeDellay * 0.5f};
        SetBox(damage1, false);
      } else {
        targetHero = HeroLink::Hero() ? &HeroLink::Hero()->gameObject() : nullptr;
        // The leap has to cross the hero, so the blocking box is away until the clip ends.
        if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
        timeJumpAt = 0.2f;
        Play(at2, true);
        timeDellay = Length(at2);
        SetBox(damage2, true);
        co_await engine::WaitSeconds{timeDellay};
        SetBox(damage2, false);
        if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
      }
      finishAnim = false;
      Play(idle, true);
    }
    co_await engine::WaitSeconds{rnd.Range(0.2f, 0.8f)};
  }
}

void Enemy_e2::Die() {
  if (checkDie) return;
  FreeSlot();
  SetBox(damage1, false);
  SetBox(damage2, false);
  DieWith(die);
}

}  // namespace game
