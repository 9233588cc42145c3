#pragma once
// Animation controllers: the state machine an Animator runs, with its parameters and its clips.
// A controller is immutable once loaded and shared by every animator that uses it.
//
// ---------------------------------------------------------------------------------------------
// File format: JSON, one controller per file (content/anim/<name>.json). An example (the test
// suite parses it from this comment, so it stays valid):
//
// BEGIN EXAMPLE
// {
//   "kind": "controller",
//   "name": "EnemyA1",
//   "parameters": [
//     {"name": "Index", "type": "int", "default": 0},
//     {"name": "MySpeed", "type": "float", "default": 1},
//     {"name": "Speed", "type": "float"},
//     {"name": "Ground", "type": "bool", "default": true},
//     {"name": "Hit", "type": "trigger"}
//   ],
//   "clips": [
//     {"name": "idle", "length": 1.0, "loop": true},
//     {"name": "run", "length": 0.6, "loop": true},
//     {"name": "kich", "length": 0.8,
//      "events": [{"time": 0.25, "method": "Enb1"},
//                 {"time": 0.5, "method": "Dis1"},
//                 {"time": 0.1, "method": "Shake", "int": 2},
//                 {"time": 0.8, "method": "CompleteState"}]},
//     {"name": "hit", "length": 0.3, "events": [{"time": 0, "method": "Flash", "string": "red"}]}
//   ],
//   "entry": "idle",
//   "states": [
//     {"name": "idle", "clip": "idle"},
//     {"name": "run", "clip": "run", "speed": 1.2},
//     {"name": "kich", "clip": "kich", "speedParameter": "MySpeed", "loop": false},
//     {"name": "hit", "clip": "hit"}
//   ],
//   "transitions": [
//     {"from": "*", "to": "kich", "conditions": ["Index == 3"]},
//     {"from": "kich", "to": "idle", "exitTime": 1},
//     {"from": "idle", "to": "run",
//      "conditions": [{"parameter": "Speed", "mode": "Greater", "value": 0.1}, "Ground"]},
//     {"from": "run", "to": "idle", "conditions": ["Speed < 0.1"]},
//     {"from": "*", "to": "hit", "conditions": ["Hit"], "canTransitionToSelf": true},
//     {"from": "hit", "to": "idle", "exitTime": 1}
//   ]
// }
// END EXAMPLE
//
// Keys (every object may hold only its keys; an unknown key is a load error, so a misspelt key
// never goes unseen):
//   top level    "name" (required, the registry name), "kind" ("controller"; optional here,
//                required by LoadAnimationFolder), "parameters", "clips" (required),
//                "entry" (the state the machine starts and restarts in; default the first
//                state), "states" (required), "transitions"
//   parameter    "name"; "type": "int", "float", "bool" or "trigger"; "default" (0, 0, false;
//                a trigger has none and starts unset)
//   clip         "name"; "length" in seconds, required, > 0; "loop" (default false); "events"
//   event        "time" in clip seconds, 0..length; "method", the name a component lists with
//                ENGINE_METHOD; at most one argument: "int", "float", "bool" or "string"
//   state        "name" (unique, not "*"); "clip"; "speed" (>= 0, default 1); "speedParameter"
//                (a float parameter multiplying the speed, e.g. "MySpeed"); "loop" (default:
//                the clip's flag)
//   transition   "from" (a state, or "*" for any state); "to"; "conditions"; "exitTime";
//                "canTransitionToSelf" (any-state only, default false)
//
// Conditions, all of which must hold (a transition with none needs an exit time):
//   object form {"parameter": P, "mode": M, "value": V}, M one of
//     "Greater", "Less"      int or float P; V a number
//     "Equals", "NotEqual"   int P; V a whole number
//     "If", "IfNot"          bool P (true / false); "If" also for a trigger P (it is set); no V
//   short form, a string:  "P > V", "P < V", "P == V", "P != V", "P" (If), "!P" (IfNot)
//   A trigger P may be written without a mode ({"parameter": "Hit"} or "Hit").
//
// Transitions:
//   Tried in file order, any-state ones first; at most one is taken at the start of an
//   evaluation, exit-time ones also at the exact point their exit time is reached.
//   "exitTime": a normalized time of the source state (1 = the end of its clip's first play,
//     2 = the end of its second loop). The transition can fire only once the state's normalized
//     time has reached it; when that happens inside a frame, the rest of the frame's time is
//     played in the new state, so timing does not depend on the frame rate.
//   "canTransitionToSelf" false: the transition is not taken while the machine already is in
//     its target state.
//   Any-state transitions without a trigger never re-enter while their conditions keep holding:
//     once taken (or once found holding while the machine is in the target), one is taken again
//     only after its conditions have been seen false at an evaluation. So "from any state to kich
//     on Index == 3" plays kich once, and kich returns to idle by exit time while Index stays 3.
//     A transition on a trigger is taken once per SetTrigger, since taking it clears the trigger;
//     a trigger set while the machine is in the target (no self-transition) stays set, and the
//     transition is taken once the machine has left the target.
//   Transitions are instant: until one is taken the current state is the source.
//   Triggers named by a transition's conditions are cleared when it is taken.
// ---------------------------------------------------------------------------------------------
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimJson.h"
#include "engine/core/Methods.h"

namespace engine {

/// A clip event: at `time` (clip seconds) the method named `method` is called with `arg`.
struct AnimationEvent {
  float time = 0;
  std::string method;
  Arg arg;
};

struct AnimationClip {
  std::string name;
  float length = 0;  ///< seconds, > 0
  bool loop = false;
  std::vector<AnimationEvent> events;  ///< sorted by time
};

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Int;
  int defaultInt = 0;
  float defaultFloat = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual, If, IfNot };

struct AnimatorCondition {
  int parameter = 0;  ///< index into parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
  int intThreshold = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;  ///< state index, or kAnyState
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0;
  bool canTransitionToSelf = false;
  bool hasTrigger = false;  ///< a condition names a trigger (the transition is an edge by itself)
};

struct AnimatorState {
  std::string name;
  int clip = 0;  ///< index into clips
  float speed = 1;
  int speedParameter = -1;  ///< float parameter index, or -1
  bool loop = false;
  std::vector<int> transitions;  ///< indices of the transitions from this state, in file order
};

class AnimatorController {
 public:
  std::string name;
  std::string source;  ///< the file or text it was read from, for messages
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<int> anyStateTransitions;  ///< indices, in file order
  int entry = 0;

  int FindState(std::string_view state) const;
  int FindParameter(std::string_view parameter) const;
  int FindClip(std::string_view clip) const;
};

/// Reads and checks a controller. Throws AnimationLoadError naming `source` and the fault: bad JSON,
/// unknown keys, clips without a length, events outside their clip, transitions or states naming
/// unknown states, clips or parameters, conditions that do not fit their parameter's type.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view json,
                                                                  const std::string& source = "<text>");
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path);

/// The process-wide registry of controllers by name; registering a name again replaces it.
void RegisterAnimatorController(std::shared_ptr<const AnimatorController> controller);
/// nullptr when no controller of that name is registered.
std::shared_ptr<const AnimatorController> FindAnimatorController(std::string_view name);

/// Loads and registers every *.json file of a folder (not recursive), in name order, by its "kind":
/// "controller" or "skeleton". Returns the number of files registered.
int LoadAnimationFolder(const std::string& folder);

}  // namespace engine
