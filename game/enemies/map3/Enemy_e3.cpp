/*
 * The current clip decides who moves the body. While ball_start or ball_loop plays, RaycastEnemy
 * and MoveEne step aside, and during ball_loop MoveBall carries the enemy along arcs prepared by
 * NewArc. DellayAtBegin and DellayAttackNormal start a roll through StartRoll and do not wait for
 * its end; MoveBall finishes it at the view's edge, closing the ball's box and clearing
 * finishAnim. That flag has to stay set during a roll, because MoveBall needs it to chain or
 * finish arcs.
 */
#include "game/enemies/map3/Enemy_e3.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/battle/ManagerCanvas.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"

namespace game {

std::vector<std::string> Enemy_e3::ClipNames() const {
  return {idle, run, at1, at2, at_run, ball_start, ball_loop, die, hitClip};
}

void Enemy_e3::SetData(int indexLevel) {
  static const std::vector<EnemyInfo> none;
  Stats s;
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE3.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  for (auto* box : {&boxAt2, &boxAt_run, &boxAt1, &boxAt_ball})
    if (*box) (*box)->dmg = s.dmg;
  speedMove = s.speed;
}

void Enemy_e3::OnEnable() {
  // Every life starts as the first: no clip held from the last death, the blocking box up.
  if (allAnim) allAnim->ClearTracks();
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
  checkDie = false;
  finishAnim = false;
  // typeAppear is not reset here, and a finished roll leaves it at 0, so a life that is to start
  // with the run-in needs it set anew.
  begin = 0;
  count = 0;
  checkOpening = false;
  StartSequence(DellayTrueMesh());
  StartSequence(DellayAttackNormal());
}

void Enemy_e3::OnMeshShown() {
  // A roll that began within the delay (the hero was already in reach) goes on as it is.
  if (Balling()) return;
  Play(idle, true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
}

void Enemy_e3::OnUpdate() {
  if (!checkDie) {
    RaycastEnemy();
    MoveEne();
    MoveBall();
  }
  // A body that died in the air settles on the ground line.
  if (IsClip(die) && !Frozen()) {
    engine::Vec3 p = transform().position();
    // Covers half the remaining distance each frame: 2 units above the ground become 1, then 0.5.
    // It stands outside the checkDie test because it is meant for a dead body.
    transform().SetPosition(engine::Vec3::Lerp(p, {p.x, yGround, 0}, 0.5f));
  }
}

void Enemy_e3::RaycastEnemy() {
  if (Balling()) return;
  if (!stopLeft && !stopRight && !finishAnim) {
    checkRun = SightLine();
    if (IsClip(idle)) Play(run, true);
  }
  ReachLines();
}

void Enemy_e3::StartOpening() {
  // The conditions that lead here can hold for several frames; the flag lets only one sequence
  // wait at a time.
  if (checkOpening) return;
  checkOpening = true;
  StartSequence(DellayAtBegin());
}

void Enemy_e3::MoveEne() {
  if (checkDie || Balling()) return;
  float x = transform().position().x;
  float hx = HeroPosition().x;
  float step = engine::Time::deltaTime() * speedMove;
  if (typeAppear != 0 && begin == 0) {
    // The run-in needs no sight line; the opening starts where the enemy stands once the hero is in
    // reach.
    bool left = hx < x;
    Face(!left);
    float edge = EdgeX(left ? 6.5f : -6.5f);
    if (!finishAnim && (left ? x > edge : x < edge)) MoveX(left ? -step : step);
    x = transform().position().x;
    bool inside = left ? x <= edge : x >= edge;
    if (((inside && IsClip(run)) || finishAnim) && !checkOpening) {
      finishAnim = true;
      Play(idle, true);
      StartOpening();
    }
  } else if (typeAppear == 0) {
    bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
    if (hx < x && free) {
      Face(false);
      MoveX(-step);
    } else if (hx > x && free) {
      Face(true);
      MoveX(step);
    }
  }
  // The reach reaction.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie) {
    TurnToReach();
    if (begin == 0)
      StartOpening();
    else if (!IsClip(idle))
      Play(idle, true);
  }
}

void Enemy_e3::NewArc() {
  float x = transform().position().x;
  point0.x = x;
  point2.x = FacesRight() ? x + 4 : x - 4;
  // Halfway between the ends, so x advances evenly: from 10 facing right the points are 10, 12 and
  // 14, and at half progress x is 12.
  point1.x = (point0.x + point2.x) / 2;
}

void Enemy_e3::StartRoll() {
  NewArc();
  Play(ball_loop, true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(false);
  SetBox(boxAt_ball, true);
}

engine::Sequence Enemy_e3::DellayAtBegin() {
  co_await engine::WaitSeconds{0.1f};
  checkOpening = false;  // started: a roll cut short by the mesh delay's idle opens again
  if (typeAppear != 0) {
    // The roll ends the opening.
    count = 0;
    // finishAnim is still set and begin still 0 at this point; MoveBall changes both when the roll
    // ends.
    StartRoll();
    co_return;
  }
  Play(at_run, false);
  timeDellay = Length(at_run);
  co_await engine::WaitSeconds{timeDellay / 3};
  SetBox(boxAt_run, true);
  co_await engine::WaitSeconds{timeDellay / 1.5f};
  SetBox(boxAt_run, false);
  finishAnim = false;
  begin = 1;
}

engine::Sequence Enemy_e3::DellayAttackNormal() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{rnd.Range(0.6f, 1.2f)};
    if (checkDie || !(stopLeft || stopRight || finishAnim) || begin != 1 || Balling()) continue;
    int draw = rnd.RangeInclusive(0, 99);
    // Of the draws 0 to 99, 41 give at1, 40 give at2 and 19 the roll.
    if (draw <= 40) {
      Play(at1, false);
      timeDellay = Length(at1);
      co_await engine::WaitSeconds{timeDellay * 0.5f};
      SetBox(boxAt1, true);
      co_await engine::WaitSeconds{timeDellay * 0.5f};
      SetBox(boxAt1, false);
      finishAnim = false;
      Play(idle, true);
    } else if (draw <= 80) {
      Play(at2, false);
      timeDellay = Length(at2);
      co_await engine::WaitSeconds{timeDellay / 3};
      SetBox(boxAt2, true);
      co_await engine::WaitSeconds{timeDellay / 1.5f};
      SetBox(boxAt2, false);
      finishAnim = false;
      Play(idle, true);
    } else {
      Play(ball_start, false);
      timeDellay = Length(ball_start);
      co_await engine::WaitSeconds{timeDellay};
      StartRoll();  // `count` keeps its value: a finished roll left it at 1, so a new arc starts
      // Sensing is off during a roll, so flags left set here would still report the old contact
      // when it ends.
      stopLeft = stopRight = false;
    }
  }
}

void Enemy_e3::MoveBall() {
  if (checkDie) return;
  if (count < 1 && IsClip(ball_loop)) {
    count += engine::Time::deltaTime();
    // Clamping makes the last frame of an arc land exactly on point2: 0.99 plus 0.02 counts as 1.
    float t = engine::Mathf::Clamp01(count);
    engine::Vec3 a = engine::Vec3::Lerp(point0, point1, t);
    engine::Vec3 b = engine::Vec3::Lerp(point1, point2, t);
    transform().SetPosition(engine::Vec3::Lerp(a, b, t));
  } else if (count > 0 && finishAnim && IsClip(ball_loop)) {
    float x = transform().position().x;
    // With EdgeX(6) at 26, a roll to the right that lands at 25 gets one more arc, to 29, and ends
    // there.
    bool beyond = FacesRight() ? x >= EdgeX(6) : x <= EdgeX(-6);
    if (beyond) {
      SetBox(boxAt_ball, false);
      begin = 1;
      // From here on MoveEne uses the plain approach instead of the run-in.
      typeAppear = 0;
      finishAnim = false;
      Play(idle, true);
      if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
    } else {
      count = 0;
      NewArc();
    }
  }
}

void Enemy_e3::OnTriggerEnter(engine::Collider& other) {
  // MoveBall works only while ball_loop plays, so a reaction that changed the clip would strand
  // the roll.
  if (!other.gameObject().CompareTag("BoxPlayerAttack") || Balling()) return;
  HitReaction();
}

void Enemy_e3::Die() {
  if (checkDie) return;
  FreeSlot();
  // MoveBall no longer runs after death, so the ball's box must be closed here, like that of a
  // strike cut short.
  for (auto* box : {&boxAt1, &boxAt2, &boxAt_ball, &boxAt_run}) SetBox(*box, false);
  DieWith(die);
}

}  // namespace game
