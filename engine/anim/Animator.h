#pragma once
// The animator component: runs an animation controller (AnimatorController.h) on its object.
//
// Evaluation: once a frame, in the Animation system's Animate hook, which comes after every
// per-frame handler and after the frame's due delayed calls and timed steps; a parameter set before
// that in the frame takes effect at that evaluation, and a state entered then is what state queries
// answer from then on. A frame in which the animator's clock stands still (game time at time scale
// 0 in Normal mode) is no evaluation: the machine is frozen, parameter changes wait. Each
// evaluation:
//   1. takes at most one transition whose conditions hold (and whose exit time is reached);
//   2. advances the current state by the frame time (game time, or real time in UnscaledTime mode)
//      times `speed`, the state's speed and its speed parameter, firing the clip events it crosses
//      and taking exit-time transitions at the exact point their exit time is reached.
// Clip events: an event fires exactly once each time playback crosses its time: a long frame that
// jumps over it fires it, every loop of a looping clip fires it again, an event at the very start
// fires when the state starts playing, one at the very end of a clip fires before an exit-time
// transition at that end. Playback cut by a transition fires nothing further of the old state.
// An event calls its method (with its argument) on every component of the animator's object that
// lists the method (ENGINE_METHODS), in component order, enabled or not. At the first evaluation
// after a controller is set, every event of every clip must find at least one such component,
// otherwise the evaluation throws std::logic_error naming the controller, the clip and the method.
// Disabled (or on a hidden object): frozen, fires nothing. Enabled again, or its object shown
// again, it restarts in the entry state at time 0 (parameters keep their values).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        ///< game time: frozen at time scale 0
  UnscaledTime,  ///< real time: runs and fires events at time scale 0
};

class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  /// The registered controller of that name; std::logic_error when none is registered.
  explicit Animator(std::string_view controllerName);

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  /// Multiplies the play speed of every state (0 holds the pose).
  float speed = 1;

  /// Swaps the controller: its states and clips replace the old ones, parameters take the new
  /// controller's defaults, and the machine starts in the new entry state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  void SetController(std::string_view controllerName);
  const AnimatorController* controller() const { return controller_.get(); }
  /// The controller's clips in file order, with their lengths (empty without a controller).
  const std::vector<AnimationClip>& animationClips() const;

  // Parameters by name. A name the controller lacks, or a parameter of another type, is a
  // programming error: std::logic_error. GetBool also reads whether a trigger is set.
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Sets a trigger; it stays set until a transition that names it is taken, or ResetTrigger.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Switches to the state at once. A negative normalizedTime (the default) starts it from 0
  /// unless it is already the current state, which then simply goes on; 0 or more starts it at
  /// that normalized time. Unknown state: std::logic_error.
  void Play(std::string_view state, float normalizedTime = -1);
  /// The current state of layer 0 (during a transition, the source); empty without a controller.
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view state) const { return GetCurrentStateName() == state; }
  /// Time in the current state over its clip length; 1 is the end of the first play, it keeps
  /// rising through loops (and past 1 for a clip that holds its last pose).
  float normalizedTime() const;
  /// The current state's clip (nullptr without a controller).
  const AnimationClip* currentClip() const;

  /// Checks that every clip event finds a component of this object that lists its method;
  /// std::logic_error otherwise. Run by the first evaluation after a controller is set.
  void CheckEvents() const;

  /// Advances the machine by `seconds` of its own clock. The Animation system calls it with the
  /// frame's game or real time; it does nothing while the animator is not active and enabled.
  void Advance(float seconds);

  void OnCreate() override;
  void OnEnable() override;

 private:
  struct Value {
    int i = 0;
    float f = 0;
    bool b = false;
  };
  int Parameter(std::string_view name, AnimatorParameterType type, const char* op) const;
  void ResetParameters();
  void Restart();
  void Enter(int state, double time);
  bool Holds(const AnimatorTransition& t) const;
  bool ExitReached(const AnimatorTransition& t, double time) const;
  void Take(int transition);
  bool TakeDueTransition();
  int FindExit(double t0, double t1, double& at) const;
  bool FireEvents(const AnimationClip& clip, bool loop, double t0, double t1);
  double Rate() const;
  [[noreturn]] void Fail(const std::string& what) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  std::vector<char> armed_;  ///< per transition: an any-state transition may be taken again
  int state_ = -1;
  double time_ = 0;            ///< clip seconds in the current state
  bool startPending_ = false;  ///< the next advance includes the state's very start
  bool eventsChecked_ = false;
  bool attached_ = false;  ///< created on an object (messages can name it)
  uint64_t serial_ = 0;  ///< changes with every state change (an event handler that changes it ends the pass)
};

}  // namespace engine
