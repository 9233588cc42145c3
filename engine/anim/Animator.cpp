/*
 * Runs a state machine over animation clips: parameters set by game code decide which transitions
 * hold, and Advance moves the clock, takes transitions and calls the clips' event methods. The
 * controller is shared and read-only, while parameter values, arming flags and the clock belong to
 * each animator. Entering a state or restarting raises serial_, which is how FireEvents notices
 * that a handler changed the state under it.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Exit-time transitions may chain within one frame (a short clip into another); the cap keeps a
// loop of zero-length exits from spinning.
constexpr int kMaxStepsPerEvaluation = 16;

const std::vector<AnimationClip>& NoClips() {
  static const std::vector<AnimationClip> none;
  return none;
}
const std::string& NoName() {
  static const std::string none;
  return none;
}
}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

Animator::Animator(std::string_view controllerName) { SetController(controllerName); }

void Animator::OnCreate() {
  // The constructors run SetController before this point, so Fail needs the flag to know whether
  // it can ask the object for its name.
  attached_ = true;
  world().Get<Animation>().Add(this);
}

// Enabling again starts over from the entry state with all transitions armed, but parameters keep
// their values.
void Animator::OnEnable() { Restart(); }

// A null controller is accepted and leaves the animator idle. ResetParameters comes before Restart
// because it sizes the arming flags for the new controller, and clearing eventsChecked_ makes the
// next Advance check the new clips.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  eventsChecked_ = false;
  ResetParameters();
  Restart();
}

void Animator::SetController(std::string_view controllerName) {
  auto c = FindAnimatorController(controllerName);
  // Thrown before anything is changed, so the previous controller stays in use after a failed
  // lookup.
  if (!c)
    throw std::logic_error("Animator: no animation controller named '" + std::string(controllerName) + "'");
  SetController(std::move(c));
}

const std::vector<AnimationClip>& Animator::animationClips() const {
  return controller_ ? controller_->clips : NoClips();
}

// Keeps values_ parallel to the controller's parameters and armed_ parallel to its transitions;
// the rest of the class uses the controller's indexes directly on both.
void Animator::ResetParameters() {
  values_.clear();
  armed_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    Value v;
    v.i = p.defaultInt;
    v.f = p.defaultFloat;
    v.b = p.defaultBool;
    values_.push_back(v);
  }
  armed_.assign(controller_->transitions.size(), 1);
}

void Animator::Restart() {
  // Raised even when there is no controller, so a handler that removes it also stops the
  // FireEvents call in progress.
  ++serial_;
  if (!controller_) {
    state_ = -1;
    return;
  }
  std::fill(armed_.begin(), armed_.end(), 1);
  Enter(controller_->entry, 0);
}

// `time` is in clip seconds. startPending_ lets an event lying exactly on the starting time fire
// once; re-entering the current state counts as a change too.
void Animator::Enter(int state, double time) {
  ++serial_;
  state_ = state;
  time_ = time;
  startPending_ = true;
}

void Animator::Fail(const std::string& what) const {
  std::string where = "Animator on '" + (attached_ ? gameObject().name : std::string("?")) + "'";
  if (controller_) where += " (controller '" + controller_->name + "')";
  throw std::logic_error(where + ": " + what);
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type, const char* op) const {
  if (!controller_) Fail(std::string(op) + "(\"" + std::string(name) + "\") without a controller");
  int i = controller_->FindParameter(name);
  if (i < 0) Fail(std::string(op) + ": no parameter named '" + std::string(name) + "'");
  AnimatorParameterType actual = controller_->parameters[i].type;
  // Types must match exactly, with one exception: GetBool may also read a trigger. SetBool on a
  // trigger still fails.
  bool ok = actual == type || (type == AnimatorParameterType::Bool &&
                               actual == AnimatorParameterType::Trigger && std::string_view(op) == "GetBool");
  if (!ok) Fail(std::string(op) + ": parameter '" + std::string(name) + "' is of another type");
  return i;
}

void Animator::SetInteger(std::string_view name, int value) {
  values_[Parameter(name, AnimatorParameterType::Int, "SetInteger")].i = value;
}
int Animator::GetInteger(std::string_view name) const {
  return values_[Parameter(name, AnimatorParameterType::Int, "GetInteger")].i;
}
void Animator::SetFloat(std::string_view name, float value) {
  values_[Parameter(name, AnimatorParameterType::Float, "SetFloat")].f = value;
}
float Animator::GetFloat(std::string_view name) const {
  return values_[Parameter(name, AnimatorParameterType::Float, "GetFloat")].f;
}
void Animator::SetBool(std::string_view name, bool value) {
  values_[Parameter(name, AnimatorParameterType::Bool, "SetBool")].b = value;
}
bool Animator::GetBool(std::string_view name) const {
  return values_[Parameter(name, AnimatorParameterType::Bool, "GetBool")].b;
}
void Animator::SetTrigger(std::string_view name) {
  values_[Parameter(name, AnimatorParameterType::Trigger, "SetTrigger")].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  values_[Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger")].b = false;
}

// A negative time means "play from the start unless already in this state". Zero or more always
// re-enters: 0.5 on a 2 s clip starts at 1.0 s, and events before that point are skipped.
void Animator::Play(std::string_view state, float normalizedTime) {
  if (!controller_) Fail("Play(\"" + std::string(state) + "\") without a controller");
  int s = controller_->FindState(state);
  if (s < 0) Fail("Play: no state named '" + std::string(state) + "'");
  if (normalizedTime < 0 && s == state_) return;
  double length = controller_->clips[controller_->states[s].clip].length;
  Enter(s, normalizedTime < 0 ? 0.0 : normalizedTime * length);
}

const std::string& Animator::GetCurrentStateName() const {
  return controller_ && state_ >= 0 ? controller_->states[state_].name : NoName();
}

const AnimationClip* Animator::currentClip() const {
  return controller_ && state_ >= 0 ? &controller_->clips[controller_->states[state_].clip] : nullptr;
}

// The clock is not wrapped for looping clips, so halfway through the third pass this returns 2.5.
float Animator::normalizedTime() const {
  const AnimationClip* clip = currentClip();
  return clip ? static_cast<float>(time_ / clip->length) : 0.f;
}

// Covers every clip of the controller, including ones that may not play, so a missing handler
// shows up at the first Advance and not when the event comes due.
void Animator::CheckEvents() const {
  if (!controller_) return;
  for (const AnimationClip& clip : controller_->clips) {
    for (const AnimationEvent& ev : clip.events) {
      bool found = false;
      for (const auto& c : gameObject().components())
        if (c->Alive() && c->HasMethod(ev.method)) found = true;
      if (!found)
        Fail("clip '" + clip.name + "' has an event calling '" + ev.method +
             "', which no component of the object lists");
    }
  }
}

// Clip seconds per second of the animator's clock: speed 2, state speed 0.5 and a parameter of 3
// give 3. A negative speedParameter means the state uses none.
double Animator::Rate() const {
  const AnimatorState& st = controller_->states[state_];
  double rate = static_cast<double>(speed) * st.speed;
  if (st.speedParameter >= 0) rate *= values_[st.speedParameter].f;
  return rate;
}

// All conditions must hold, so a transition with none always does and depends on its exit time
// alone. Equals and NotEqual compare the integer value whatever the parameter's type; If and IfNot
// serve both bools and triggers.
bool Animator::Holds(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    bool isInt = controller_->parameters[c.parameter].type == AnimatorParameterType::Int;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::Greater:
        ok = isInt ? v.i > c.threshold : v.f > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = isInt ? v.i < c.threshold : v.f < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = v.i == c.intThreshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = v.i != c.intThreshold;
        break;
      case AnimatorConditionMode::If:
        ok = v.b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v.b;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Measured on the unwrapped clock: exit time 0.75 on a 2 s clip is reached at 1.5 s and stays
// reached through later loops.
bool Animator::ExitReached(const AnimatorTransition& t, double time) const {
  if (!t.hasExitTime) return true;
  double length = controller_->clips[controller_->states[state_].clip].length;
  return time >= t.exitTime * length;
}

// Consumes only the triggers named in this transition's conditions; others stay set. An any-state
// transition is disarmed until its conditions have been seen false.
void Animator::Take(int transition) {
  const AnimatorTransition& t = controller_->transitions[transition];
  for (const AnimatorCondition& c : t.conditions)
    if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
      values_[c.parameter].b = false;
  if (t.from == AnimatorTransition::kAnyState) armed_[transition] = 0;
  Enter(t.to, 0);
}

bool Animator::TakeDueTransition() {
  int chosen = -1;
  // Any-state transitions first. Their arming is brought up to date for every one of them, taken or
  // not: a transition whose conditions are false may fire again; one whose conditions hold while the
  // machine already is in its target may not (that is what keeps Index == v from re-entering v).
  // Transitions on a trigger need no arming: taking one clears its trigger.
  for (int i : controller_->anyStateTransitions) {
    const AnimatorTransition& t = controller_->transitions[i];
    if (!Holds(t)) {
      armed_[i] = 1;
      continue;
    }
    if (t.to == state_ && !t.canTransitionToSelf) {
      // A trigger is not cleared here, so it stays set and can still fire this transition once the
      // machine is in another state.
      if (!t.hasTrigger) armed_[i] = 0;
      continue;
    }
    if (chosen < 0 && (armed_[i] || t.hasTrigger) && ExitReached(t, time_)) chosen = i;
  }
  if (chosen < 0) {
    // The state's own transitions are tried only when no any-state one was chosen; the first in
    // list order wins.
    for (int i : controller_->states[state_].transitions) {
      const AnimatorTransition& t = controller_->transitions[i];
      if (Holds(t) && ExitReached(t, time_)) {
        chosen = i;
        break;
      }
    }
  }
  if (chosen < 0) return false;
  Take(chosen);
  return true;
}

// Finds the earliest exit-time transition between t0 and t1 and writes its moment to `at`, which
// is left alone when the result is -1.
int Animator::FindExit(double t0, double t1, double& at) const {
  double length = controller_->clips[controller_->states[state_].clip].length;
  int best = -1;
  auto consider = [&](int i) {
    const AnimatorTransition& t = controller_->transitions[i];
    if (!t.hasExitTime) return;
    // An exit point already behind the clock is due at once: with the point at 1.0 s and t0 at 1.4
    // s, the exit happens at 1.4 s.
    double point = std::max(t0, static_cast<double>(t.exitTime) * length);
    // On a tie the one considered first stays, so any-state transitions beat the state's own.
    if (point > t1 || (best >= 0 && point >= at) || !Holds(t)) return;
    best = i;
    at = point;
  };
  for (int i : controller_->anyStateTransitions) {
    const AnimatorTransition& t = controller_->transitions[i];
    if (!(armed_[i] || t.hasTrigger) || (t.to == state_ && !t.canTransitionToSelf)) continue;
    consider(i);
  }
  for (int i : controller_->states[state_].transitions) consider(i);
  return best;
}

// Fires events after t0 up to and including t1, so one lying on a frame boundary is not called
// twice. The start itself counts only just after entering a state. Returns false when a handler
// made it pointless to go on.
bool Animator::FireEvents(const AnimationClip& clip, bool loop, double t0, double t1) {
  if (clip.events.empty() || t1 <= t0) {
    // A stretch of no length keeps the start pending, so a state left at the very moment it was
    // entered fires none of its events.
    if (t1 > t0) startPending_ = false;
    return true;
  }
  const bool includeStart = startPending_;
  startPending_ = false;
  const uint64_t serial = serial_;
  Ref<Animator> self(this);
  const double length = clip.length;
  long first = 0, last = 0;
  // Visits each pass of the clip that the stretch touches. With length 1, from 0.9 to 2.1, passes
  // 0 to 2 are visited and an event at 0.5 fires once, at 1.5.
  if (loop) {
    first = static_cast<long>(std::floor(t0 / length));
    last = static_cast<long>(std::floor(t1 / length));
  }
  GameObject& obj = gameObject();
  for (long k = first; k <= last; ++k) {
    double base = k * length;
    for (const AnimationEvent& ev : clip.events) {
      double at = base + ev.time;
      // Relies on the clip's events being in ascending time order.
      if (at > t1) break;
      if (at < t0 || (at == t0 && !includeStart)) continue;
      // Lets a handler that asks for normalizedTime see the event's own moment, not the frame's
      // end.
      time_ = at;
      bool delivered = false;
      // Index loop: a handler may add components to the object.
      for (size_t c = 0; c < obj.components().size(); ++c) {
        Behaviour* b = obj.components()[c].get();
        if (!b->Alive()) continue;
        const MethodEntry* m = b->Methods().Find(ev.method);
        if (!m) continue;
        // There is no stop after the first match: each live component that lists the method is
        // called.
        delivered = true;
        m->fn(*b, ev.arg);
        // `self` is tested first, since the handler may have destroyed this animator and its
        // members could not be read. The handler may also have swapped the controller, so `clip`
        // and `ev` are not touched after this returns.
        if (!self || serial_ != serial || !isActiveAndEnabled()) return false;
      }
      if (!delivered)
        Fail("clip '" + clip.name + "' has an event calling '" + ev.method +
             "', which no component of the object lists");
    }
  }
  return true;
}

// Splits the frame at exit points, so time left over when one clip ends is spent in the next
// state.
void Animator::Advance(float seconds) {
  if (!controller_ || state_ < 0 || !isActiveAndEnabled()) return;
  if (!eventsChecked_) {
    CheckEvents();
    eventsChecked_ = true;
  }
  if (seconds <= 0) return;  // its clock stands still (game time at time scale 0): frozen
  // Transitions without an exit time are tested only here, once per call; a state entered in the
  // loop below waits for the next call to test its own.
  TakeDueTransition();
  double left = seconds;
  for (int step = 0; step < kMaxStepsPerEvaluation && left > 0; ++step) {
    double rate = Rate();
    // A zero or negative rate holds the clip where it is; it does not play backwards.
    if (rate <= 0) break;
    const AnimatorState& st = controller_->states[state_];
    const AnimationClip& clip = controller_->clips[st.clip];
    double t0 = time_;
    double t1 = t0 + left * rate;
    double exitAt = 0;
    int exit = FindExit(t0, t1, exitAt);
    double end = exit >= 0 ? exitAt : t1;
    if (!FireEvents(clip, st.loop, t0, end)) return;  // a handler changed the state or stopped us
    // FireEvents leaves the clock on the last event it fired, so it is moved to the end of the
    // stretch here.
    time_ = end;
    if (exit < 0) break;
    // Converts clip time back to the animator's seconds, as the next state may run at another
    // rate. With 0.1 s left, rate 2 and an exit 0.1 clip seconds ahead, 0.05 s is used and 0.05 s
    // carries over.
    left -= (end - t0) / rate;
    Take(exit);
  }
}

}  // namespace engine
