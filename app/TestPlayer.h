#pragma once
// The test player of the headless driver: plays a battle as a person would, through the input a
// person has and nothing else. Before every frame it looks at what is shown (the hero's and the
// enemies' places and health, the panels and buttons on the screen) and then holds or lets go of
// the arrow keys and the attack button, presses the jump and skill buttons, answers the revive offer
// and presses on through tutorials, dialogues and popups. Every press goes through the UI's routing,
// as the driver's `press` does; it presses only what it sees shown, uncovered and interactable, and a
// press that does not fire anyway stops the run. It never calls the game's logic, and for a seed it
// always plays the same way.
//
// In a PvP duel it fights the opponent as it fights an enemy.
//
// Outside the battle scene it holds nothing and presses nothing: the script drives the menus.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace engine {
class World;
}
namespace game {
class ManagerCanvas;
}

namespace app {

class TestPlayer {
 public:
  TestPlayer(engine::World& world, uint64_t seed);

  /// Off lets go of every key and button it holds and stops acting.
  void SetOn(bool on);
  bool on() const { return on_; }
  /// Whether it takes the revive offer (with gems or a free revive) or declines it.
  void SetRevive(bool yes) { revive_ = yes; }
  bool revive() const { return revive_; }

  /// Acts before the coming frame. Throws ScriptError when a press it chose does not fire.
  void BeforeFrame();

  // ---- what it saw of the current battle (a new battle scene starts these afresh) ----
  /// The battle canvas of the battle it is playing, or nullptr outside a battle.
  game::ManagerCanvas* battle() const;
  /// Game seconds since it first saw the current battle.
  double BattleSeconds() const;
  /// Its finger is on the attack button.
  bool holdsAttack() const { return !attackHeldPath_.empty(); }
  /// Revive buttons it pressed in the current battle.
  int revives() const { return revives_; }

 private:
  struct Seen {
    engine::Ref<engine::GameObject> object;
    engine::Vec2 last;
    engine::Vec2 velocity;  ///< units per real second, from the last two frames
    bool fresh = false;     ///< seen this frame
    int stillFrames = 0;    ///< frames in a row it has not moved along x
  };
  struct Threat {
    bool any = false;
    float fromX = 0;  ///< where it comes from
    bool charge = false;  ///< a charging enemy (not a shot)
  };

  void NewBattle(game::ManagerCanvas* canvas);
  void Observe();
  void Track(engine::GameObject* obj, bool enemy);
  Threat Incoming() const;
  /// A lobbed shot coming down on the hero.
  Threat IncomingLob() const;
  const Seen* NearestEnemy(bool inViewOnly) const;

  bool AnswerReviveOffer();
  bool PressOn();
  void UseSkills(const Seen* target);
  void Fight();

  /// Shown, uncovered and interactable: a press at its centre would reach it.
  bool Pressable(engine::GameObject* obj) const;
  /// Presses a button it judged pressable; throws ScriptError when the press does not fire.
  void Press(engine::GameObject* obj);
  /// After a person's reaction time to `key` (a thing that showed), true once; false while waiting.
  bool Reacted(const std::string& key);

  void HoldArrow(int direction);  ///< -1 left, 0 none, 1 right
  void HoldAttack(bool down);
  void ReleaseAll();

  engine::World& world_;
  engine::Random random_;
  bool on_ = false;
  bool revive_ = false;

  // The battle being played.
  const game::ManagerCanvas* canvasSeen_ = nullptr;
  engine::Ref<engine::GameObject> canvasObject_;
  double startTime_ = 0;
  int revives_ = 0;
  engine::Ref<engine::GameObject> attackButton_, jumpButton_, skillButtons_[2];
  std::vector<engine::Ref<engine::GameObject>> pressOnButtons_, pressOnPanels_;
  engine::Ref<engine::GameObject> mathsRoot_;

  // What it saw.
  std::vector<Seen> enemies_, shots_;
  engine::Vec2 hero_;
  bool heroFacesRight_ = true;
  float reach_ = 1.8f;  ///< how far the shown weapon's blows reach
  float viewCentre_ = 0, viewHalfWidth_ = 12;

  // What it holds and how long it keeps doing it.
  int arrow_ = 0;
  std::string attackHeldPath_;
  int comboFrames_ = 0;  ///< frames left of the current combo (then a pause)
  int pauseFrames_ = 0;
  int dodgeFrames_ = 0, dodgeDirection_ = 0;
  int frame_ = 0;
  int jumpCooldown_ = 0;
  int skillCooldown_ = 0;
  std::string reactingTo_;
  int reactionLeft_ = 0;
  std::map<const engine::GameObject*, int> pressCounts_;  ///< presses of each press-on button
};

}  // namespace app
