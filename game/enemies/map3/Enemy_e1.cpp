/*
 * Runs an enemy that closes in on the hero and strikes once in reach. Each frame refreshes the
 * sight and reach flags, then walks or turns to the hero, while a looping sequence beside it
 * chooses the attacks. The two meet in `finishAnim`, raised when the hero comes into reach and
 * cleared when a turn ends, and in `begin`, which holds the loop back until the opening strike is
 * over.
 */
#include "game/enemies/map3/Enemy_e1.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Prefs.h"
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ObjectPooler.h"
#include "game/enemies/common/DieEnemy.h"
#include "game/enemies/common/HeathEnemy.h"
#include "game/enemies/common/TriggerAttackEnemy.h"
#include "game/enemies/map3/Enemy_e2.h"
#include "game/menu/ManagerMenu.h"

namespace game {

std::vector<std::string> Enemy_e1::ClipNames() const {
  return {idle, walk, run, at1, at2, skill_recall, die1, die2, hitClip};
}

void Enemy_e1::SetData(int indexLevel) {
  // Stands in for the table when there is no canvas, so StatsFor finds no row and the present
  // values stay.
  static const std::vector<EnemyInfo> none;
  Stats s;
  if (!StatsFor(ManagerCanvas::Instance ? ManagerCanvas::Instance->dE1.Level : none, indexLevel, s)) return;
  if (heathEnemy) heathEnemy->SetHeathDesign(s.hp);
  if (damage) damage->dmg = s.dmg;
  speedMove = s.speed;
}

void Enemy_e1::OnEnable() {
  speedMove = 2;
  // The loop waits 0.01 s before it first reads the flags, so the resets below come in time.
  StartSequence(DellayAttack());
  checkDie = false;
  finishAnim = false;
  begin = 0;
  StartSequence(DellayTrueMesh());
}

void Enemy_e1::OnDisable() {
  // Drops the die clip and any flinch. Idle must then be on track 0, because RaycastEnemy starts
  // the walk or run only from idle.
  if (allAnim) allAnim->ClearTracks();
  Play(idle, true);
  if (obj_Box_LockPlayer) obj_Box_LockPlayer->SetActive(true);
  if (meshEne) meshEne->SetEnabled(false);
}

void Enemy_e1::OnUpdate() {
  if (checkDie) return;
  // Sensing goes first, since MoveEne acts on the flags of the same frame.
  RaycastEnemy();
  MoveEne();
}

void Enemy_e1::RaycastEnemy() {
  if (!stopLeft && !stopRight && !finishAnim && !checkDie) {
    checkRun = SightLine();
    // Only idle is replaced, so a walk is not restarted every frame and a hit clip plays to its
    // end.
    if (IsClip(idle)) Play(typeAppear != 0 ? run : walk, true);
  }
  ReachLines();
}

void Enemy_e1::MoveEne() {
  if (IsClip(hitClip) || checkDie) return;
  float x = transform().position().x;
  float hx = HeroPosition().x;
  bool free = checkRun && !stopLeft && !stopRight && !finishAnim;
  // At speed 2 and a frame of 0.02 s this is 0.04 units walking and 0.08 running.
  float step = engine::Time::deltaTime() * speedMove * (typeAppear != 0 ? 2.f : 1.f);
  if (hx < x) {
    // Within 1 unit the enemy neither turns nor steps, which keeps it from crossing the hero and
    // flipping back and forth.
    if (x - hx > 1 && free) {
      Face(false);
      MoveX(-step);
    }
  } else if (hx > x) {
    if (hx - x > 1 && free) {
      Face(true);
      MoveX(step);
    }
  }
  // The reach reaction: turn to the hero (right wins when both are set) and strike.
  if ((stopLeft || stopRight) && !finishAnim && !checkDie) {
    TurnToReach();
    // The first reach of a life starts the opening strike; later ones only stand in idle and leave
    // the choice to DellayAttack.
    if (begin == 0)
      StartSequence(DellayAtBegin());
    else
      Play(idle, true);
  }
}

engine::Sequence Enemy_e1::DellayAtBegin() {
  if (!finishAnim || checkDie) co_return;
  // The clip still on track 0 tells how the enemy arrived: a walk opens with at1, a run with at2.
  // Clip() below then names the strike just started.
  if (IsClip(walk))
    Play(at1, false);
  else if (IsClip(run))
    Play(at2, false);
  timeDellay = Length(Clip());
  // The two waits add up to the whole clip: at 1.2 s the box goes on at 0.4 s and off at 1.2 s.
  co_await engine::WaitSeconds{timeDellay / 3};
  SetBox(damage, true);
  co_await engine::WaitSeconds{timeDellay / 1.5f};
  SetBox(damage, false);
  Play(idle, true);
  finishAnim = false;
  begin = 1;
}

// Takes its own copy of the name, since the sequence lives on across its waits. It does not return
// to idle; the caller ends the turn.
engine::Sequence Enemy_e1::Strike(std::string clip) {
  Play(clip, false);
  timeDellay = Length(clip);
  co_await engine::WaitSeconds{timeDellay / 3};
  SetBox(damage, true);
  co_await engine::WaitSeconds{timeDellay / 1.5f};
  SetBox(damage, false);
}

engine::Sequence Enemy_e1::DellayAttack() {
  auto& rnd = engine::Random::Current();
  for (;;) {
    co_await engine::WaitSeconds{0.01f};
    // `finishAnim` counts as well as the reach flags: if the hero steps away after the turn to
    // him, the turn must still run and clear it, or walking would stay blocked.
    if ((stopLeft || stopRight || finishAnim) && begin == 1 && !checkDie) {
      int draw = rnd.RangeInclusive(0, 99);
      // Of 100 draws, 0 to 50 give at1 (51), 51 to 80 give at2 (30) and 81 to 99 the summoning
      // (19). When the summoning is used up or the mode is not campaign, those 19 end the turn
      // without a strike.
      if (draw <= 50) {
        co_await Strike(at1);
      } else if (draw <= 80) {
        co_await Strike(at2);
      } else if (!checkRecall && ManagerMenu::typeMode == 0) {
        checkRecall = true;
        Play(skill_recall, false);
        timeDellay = Length(skill_recall);
        co_await engine::WaitSeconds{timeDellay * 0.5f};
        RecallEnemy15();
        co_await engine::WaitSeconds{timeDellay * 0.5f};
      }
      // The end of a turn, whatever it did.
      Play(idle, true);
      typeAppear = rnd.RangeInclusive(0, 1);
      finishAnim = false;
    }
    co_await engine::WaitSeconds{rnd.Range(0.2f, 0.8f)};
  }
}

void Enemy_e1::RecallEnemy15() {
  engine::GameObject* obj =
      ObjectPooler::sharedInstance ? ObjectPooler::sharedInstance->GetPooledObject("EnemyE2") : nullptr;
  auto* e2 = obj ? obj->GetComponent<Enemy_e2>() : nullptr;
  if (!e2) return;  // no companion to send: the gesture summons nothing
  if (auto* die = obj->GetComponent<DieEnemy>()) die->checkSlowDie = true;
  int side = engine::Random::Current().RangeInclusive(0, 1);
  float camX = CameraX();
  // With the camera at x 10 the companion appears at 4 or 16, at the summoner's own height.
  obj->transform().SetPosition({side == 1 ? camX - 6 : camX + 6, transform().position().y, 0});
  e2->SetData(engine::Prefs::Global().GetInt("Mode") + 1);
  e2->typeAppear = 0;
  // Activated last, so that it wakes with its place, statistics and `typeAppear` already set.
  obj->SetActive(true);
}

void Enemy_e1::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("BoxPlayerAttack")) return;
  HitReaction();
}

void Enemy_e1::Die() {
  // A second call would give the spawn slot back twice.
  if (checkDie) return;
  FreeSlot();
  SetBox(damage, false);
  // Allows one summoning again in the next life.
  checkRecall = false;
  DieWith(engine::Random::Current().RangeInclusive(0, 1) == 1 ? die1 : die2);
}

}  // namespace game
