/*
 * Turns controller JSON into an AnimatorController, checking it while reading, and keeps
 * controllers in a process-wide table by name. Names in the JSON become indices into the
 * controller's vectors, so the readers run in a fixed order (parameters, clips, states,
 * transitions), each resolving names against what the earlier ones stored. A broken rule goes to
 * Fail with a prefix saying where it happened; the readers count on Fail not returning, since the
 * lines after a check use the index just checked. LoadAnimationFolder takes a whole folder from
 * file text through parsing to registration.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Format.h"

namespace engine {

using animjson::Fail;
using animjson::Json;

// Linear search by exact name; -1 means not found. The readers use the three searches both ways: 0
// or more refuses a second declaration, a negative result refuses a reference to an unknown name.
int AnimatorController::FindState(std::string_view state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameter) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameter) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindClip(std::string_view clip) const {
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == clip) return static_cast<int>(i);
  return -1;
}

namespace {

std::string Quote(std::string_view s) { return "'" + std::string(s) + "'"; }

// "an int", "a float": for messages.
const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Int:
      return "an int";
    case AnimatorParameterType::Float:
      return "a float";
    case AnimatorParameterType::Bool:
      return "a bool";
    case AnimatorParameterType::Trigger:
      return "a trigger";
  }
  return "?";
}

std::string Trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t");
  size_t b = s.find_last_not_of(" \t");
  // For blank input a is npos and substr would throw, so that case returns an empty string first.
  // For "  hp " a is 2 and b is 3, which gives the 2 characters "hp".
  return a == std::string_view::npos ? std::string() : std::string(s.substr(a, b - a + 1));
}

void ReadParameters(AnimatorController& c, const Json& root, const std::string& where) {
  for (const Json& p : animjson::Array(root, "parameters", where)) {
    // The message prefix stays general until the name is read, then is rebuilt to name the
    // parameter. The other readers do the same.
    std::string at = where + ", a parameter";
    animjson::CheckKeys(p, {"name", "type", "default"}, at);
    AnimatorParameter par;
    par.name = animjson::String(p, "name", at);
    at = where + ", parameter " + Quote(par.name);
    std::string type = animjson::String(p, "type", at);
    if (type == "int") {
      par.type = AnimatorParameterType::Int;
      par.defaultInt = animjson::Integer(p, "default", at, 0);
    } else if (type == "float") {
      par.type = AnimatorParameterType::Float;
      par.defaultFloat = animjson::Number(p, "default", at, 0);
    } else if (type == "bool") {
      par.type = AnimatorParameterType::Bool;
      par.defaultBool = animjson::Bool(p, "default", at, false);
    } else if (type == "trigger") {
      par.type = AnimatorParameterType::Trigger;
      if (p.contains("default")) Fail(at, "a trigger has no default (it starts unset)");
    } else {
      Fail(at, "unknown type \"" + type + "\" (int, float, bool or trigger)");
    }
    // Runs before the push, so the search sees the earlier parameters and cannot match this one.
    if (c.FindParameter(par.name) >= 0) Fail(at, "is declared twice");
    c.parameters.push_back(std::move(par));
  }
}

void ReadClips(AnimatorController& c, const Json& root, const std::string& where) {
  if (!root.contains("clips")) Fail(where, "has no \"clips\"");
  for (const Json& j : animjson::Array(root, "clips", where)) {
    std::string at = where + ", a clip";
    animjson::CheckKeys(j, {"name", "length", "loop", "events"}, at);
    AnimationClip clip;
    clip.name = animjson::String(j, "name", at);
    at = where + ", clip " + Quote(clip.name);
    if (c.FindClip(clip.name) >= 0) Fail(at, "is declared twice");
    if (!j.contains("length")) Fail(at, "has no length");
    clip.length = animjson::Number(j, "length", at);
    // The negated test refuses 0 and negative lengths, and would refuse NaN too.
    if (!(clip.length > 0)) Fail(at, "has no length (\"length\" must be above 0 seconds)");
    clip.loop = animjson::Bool(j, "loop", at, false);
    for (const Json& e : animjson::Array(j, "events", at)) {
      std::string eat = at + ", an event";
      animjson::CheckKeys(e, {"time", "method", "int", "float", "bool", "string"}, eat);
      AnimationEvent ev;
      ev.method = animjson::String(e, "method", eat);
      eat = at + ", event " + Quote(ev.method);
      ev.time = animjson::Number(e, "time", eat);
      // Both ends are allowed: in a clip of 1.2 seconds, events at 0 and 1.2 pass and one at 1.3
      // is refused.
      if (ev.time < 0 || ev.time > clip.length)
        Fail(eat, "time " + FormatGeneral(ev.time) + " lies outside the clip (0 to " +
                      FormatGeneral(clip.length) + ")");
      // Counts the argument keys present. Each one overwrites ev.arg, so with two keys the first
      // would be lost silently; the count makes that an error.
      int args = 0;
      if (e.contains("int")) ++args, ev.arg = Arg::Int(animjson::Integer(e, "int", eat, 0));
      if (e.contains("float")) ++args, ev.arg = Arg::Float(animjson::Number(e, "float", eat));
      // A bool argument is stored as an Int: true becomes 1, false becomes 0.
      if (e.contains("bool")) ++args, ev.arg = Arg::Int(animjson::Bool(e, "bool", eat, false) ? 1 : 0);
      if (e.contains("string")) ++args, ev.arg = Arg::String(animjson::String(e, "string", eat, ""));
      if (args > 1) Fail(eat, "has more than one argument");
      clip.events.push_back(std::move(ev));
    }
    // Events may stand in any order in the file and are put in time order here. The stable sort
    // keeps file order among events with the same time.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    c.clips.push_back(std::move(clip));
  }
  // Catches an empty list, which passes the test for the key above.
  if (c.clips.empty()) Fail(where, "has no clips");
}

void ReadStates(AnimatorController& c, const Json& root, const std::string& where) {
  for (const Json& j : animjson::Array(root, "states", where)) {
    std::string at = where + ", a state";
    animjson::CheckKeys(j, {"name", "clip", "speed", "speedParameter", "loop"}, at);
    AnimatorState st;
    st.name = animjson::String(j, "name", at);
    at = where + ", state " + Quote(st.name);
    // ReadTransitions reads "*" in "from" as any state, so a state of that name could not be
    // addressed there.
    if (st.name == "*") Fail(at, "\"*\" is reserved for any-state transitions");
    if (c.FindState(st.name) >= 0) Fail(at, "is declared twice");
    std::string clip = animjson::String(j, "clip", at);
    st.clip = c.FindClip(clip);
    if (st.clip < 0) Fail(at, "plays unknown clip " + Quote(clip));
    st.speed = animjson::Number(j, "speed", at, 1);
    if (st.speed < 0) Fail(at, "speed must not be negative");
    if (j.contains("speedParameter")) {
      std::string p = animjson::String(j, "speedParameter", at);
      st.speedParameter = c.FindParameter(p);
      if (st.speedParameter < 0) Fail(at, "speedParameter names unknown parameter " + Quote(p));
      if (c.parameters[st.speedParameter].type != AnimatorParameterType::Float)
        Fail(at, "speedParameter " + Quote(p) + " is not a float parameter");
    }
    // The state's own "loop" wins; without it the clip's setting is copied. A looping clip can
    // thus be played once by a state that sets false.
    st.loop = animjson::Bool(j, "loop", at, c.clips[st.clip].loop);
    c.states.push_back(std::move(st));
  }
  if (c.states.empty()) Fail(where, "has no states");
  // Comes after the loop so that the entry can name a state anywhere in the list. Without "entry",
  // c.entry keeps its initial value.
  if (root.contains("entry")) {
    std::string e = animjson::String(root, "entry", where);
    c.entry = c.FindState(e);
    if (c.entry < 0) Fail(where, "entry names unknown state " + Quote(e));
  }
}

AnimatorConditionMode ModeByName(const std::string& m, const std::string& at) {
  if (m == "Greater") return AnimatorConditionMode::Greater;
  if (m == "Less") return AnimatorConditionMode::Less;
  if (m == "Equals") return AnimatorConditionMode::Equals;
  if (m == "NotEqual") return AnimatorConditionMode::NotEqual;
  if (m == "If") return AnimatorConditionMode::If;
  if (m == "IfNot") return AnimatorConditionMode::IfNot;
  Fail(at, "unknown mode \"" + m + "\" (Greater, Less, Equals, NotEqual, If or IfNot)");
}

// Reads one condition in either form: a short string such as "hp < 10", "grounded" or "!grounded",
// or an object with parameter, mode and value. Both branches fill the same param, mode and value,
// so the checks after them cover both forms.
AnimatorCondition ReadCondition(const AnimatorController& c, const Json& j, const std::string& at) {
  std::string param;
  std::string mode;
  bool hasMode = false;
  // Points at shortValue or into j. shortValue is declared at this level because value is still
  // read after the string branch has ended.
  const Json* value = nullptr;
  Json shortValue;
  if (j.is_string()) {
    std::string text = Trim(j.get<std::string>());
    // Tried in this order; the first operator found anywhere in the text decides. "hp >= 3"
    // matches ">" and leaves "= 3", which is not valid JSON, so it is refused.
    static const std::pair<const char*, const char*> ops[] = {
        {"==", "Equals"}, {"!=", "NotEqual"}, {">", "Greater"}, {"<", "Less"}};
    for (auto [op, name] : ops) {
      size_t pos = text.find(op);
      if (pos == std::string::npos) continue;
      param = Trim(text.substr(0, pos));
      std::string rhs = Trim(text.substr(pos + std::string_view(op).size()));
      mode = name;
      hasMode = true;
      try {
        // The right side is parsed as JSON: "hp > 2.5" yields 2.5, while an empty right side
        // raises parse_error. Valid JSON of another kind, such as true, is refused by the check
        // that follows.
        shortValue = Json::parse(rhs);
      } catch (const Json::parse_error&) {
        Fail(at, "condition \"" + text + "\" does not end in a number");
      }
      if (!shortValue.is_number()) Fail(at, "condition \"" + text + "\" does not end in a number");
      value = &shortValue;
      break;
    }
    if (!hasMode) {
      param = text;
      if (!param.empty() && param[0] == '!') {
        param = Trim(param.substr(1));
        mode = "IfNot";
        hasMode = true;
      }
    }
    // Reached with an empty name for a blank string, a lone "!" or a text like "> 3".
    if (param.empty()) Fail(at, "condition \"" + text + "\" names no parameter");
  } else {
    animjson::CheckKeys(j, {"parameter", "mode", "value"}, at + ", a condition");
    param = animjson::String(j, "parameter", at + ", a condition");
    if (j.contains("mode")) {
      mode = animjson::String(j, "mode", at + ", condition on " + Quote(param));
      hasMode = true;
    }
    if (j.contains("value")) value = &j.at("value");
  }
  std::string cat = at + ", condition on " + Quote(param);
  AnimatorCondition cond;
  cond.parameter = c.FindParameter(param);
  if (cond.parameter < 0) Fail(cat, "names unknown parameter " + Quote(param));
  AnimatorParameterType type = c.parameters[cond.parameter].type;
  // A bare name means "is set", which fits a bool or a trigger; a number needs a comparison.
  if (!hasMode) {
    if (type != AnimatorParameterType::Trigger && type != AnimatorParameterType::Bool)
      Fail(cat, std::string("needs a mode for ") + TypeName(type) + " parameter");
    mode = "If";
  }
  cond.mode = ModeByName(mode, cat);
  bool needsValue = cond.mode != AnimatorConditionMode::If && cond.mode != AnimatorConditionMode::IfNot;
  auto wrong = [&] { Fail(cat, "mode " + mode + " does not fit " + TypeName(type) + " parameter"); };
  switch (cond.mode) {
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      if (type != AnimatorParameterType::Int && type != AnimatorParameterType::Float) wrong();
      break;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      if (type != AnimatorParameterType::Int) wrong();
      break;
    case AnimatorConditionMode::If:
      if (type != AnimatorParameterType::Bool && type != AnimatorParameterType::Trigger) wrong();
      break;
    // A trigger can be tested for being set but not for being unset, so "!jump" is refused when
    // jump is a trigger.
    case AnimatorConditionMode::IfNot:
      if (type != AnimatorParameterType::Bool) wrong();
      break;
  }
  if (needsValue) {
    if (!value || !value->is_number()) Fail(cat, "mode " + mode + " needs a number \"value\"");
    cond.threshold = value->get<float>();
    // Equality also keeps the number as an int. The test goes by how the JSON number is written: 3
    // passes, 3.0 counts as floating point and is refused.
    if (cond.mode == AnimatorConditionMode::Equals || cond.mode == AnimatorConditionMode::NotEqual) {
      if (!value->is_number_integer()) Fail(cat, "mode " + mode + " needs a whole number");
      cond.intThreshold = value->get<int>();
    }
  } else if (value) {
    Fail(cat, "mode " + mode + " takes no value");
  }
  return cond;
}

void ReadTransitions(AnimatorController& c, const Json& root, const std::string& where) {
  for (const Json& j : animjson::Array(root, "transitions", where)) {
    std::string at = where + ", a transition";
    animjson::CheckKeys(j, {"from", "to", "conditions", "exitTime", "canTransitionToSelf"}, at);
    std::string from = animjson::String(j, "from", at);
    std::string to = animjson::String(j, "to", at);
    at = where + ", transition " + Quote(from) + " -> " + Quote(to);
    AnimatorTransition t;
    if (from == "*") {
      t.from = AnimatorTransition::kAnyState;
    } else {
      t.from = c.FindState(from);
      if (t.from < 0) Fail(at, "comes from unknown state " + Quote(from));
    }
    t.to = c.FindState(to);
    if (t.to < 0) Fail(at, "goes to unknown state " + Quote(to));
    if (j.contains("conditions")) {
      for (const Json& cj : animjson::Array(j, "conditions", at)) {
        t.conditions.push_back(ReadCondition(c, cj, at));
        // One trigger among the conditions is enough to mark the whole transition.
        if (c.parameters[t.conditions.back().parameter].type == AnimatorParameterType::Trigger)
          t.hasTrigger = true;
      }
    }
    if (j.contains("exitTime")) {
      // A separate flag, because 0 is a valid exit time and so cannot stand for "none".
      t.hasExitTime = true;
      t.exitTime = animjson::Number(j, "exitTime", at);
      if (t.exitTime < 0) Fail(at, "exitTime must not be negative");
    }
    if (j.contains("canTransitionToSelf")) {
      // The key itself is refused on a transition from a named state, even when its value is
      // false.
      if (t.from != AnimatorTransition::kAnyState)
        Fail(at, "canTransitionToSelf is for any-state transitions");
      t.canTransitionToSelf = animjson::Bool(j, "canTransitionToSelf", at, false);
    }
    // With neither, nothing would say when to take the transition. An empty "conditions" list
    // counts as none.
    if (t.conditions.empty() && !t.hasExitTime) Fail(at, "has neither conditions nor an exit time");
    // The size before the push is the index this transition will get: the third one gets 2.
    // Indices stay valid while c.transitions grows, where pointers would not, and each list keeps
    // file order.
    int index = static_cast<int>(c.transitions.size());
    if (t.from == AnimatorTransition::kAnyState)
      c.anyStateTransitions.push_back(index);
    else
      c.states[t.from].transitions.push_back(index);
    c.transitions.push_back(std::move(t));
  }
}

struct Registry {
  std::mutex mutex;
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};
// The table is built on the first call, so it also works for callers that run during static
// initialization.
Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

// Only parses: registering is a separate call. Messages carry just the source until the name is
// read, then both. The result is handed out as pointer to const, so its holders share one object
// that they cannot change through it.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view json,
                                                                  const std::string& source) {
  Json root = animjson::Parse(json, source);
  std::string where = "controller file " + source;
  animjson::CheckKeys(root, {"kind", "name", "parameters", "clips", "entry", "states", "transitions"}, where);
  animjson::CheckKind(root, "controller", where);
  auto c = std::make_shared<AnimatorController>();
  c->source = source;
  c->name = animjson::String(root, "name", where);
  where = "controller " + Quote(c->name) + " (" + source + ")";
  ReadParameters(*c, root, where);
  ReadClips(*c, root, where);
  ReadStates(*c, root, where);
  ReadTransitions(*c, root, where);
  return c;
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path) {
  return ParseAnimatorController(animjson::ReadFile(path), path);
}

// A controller with a name already in the table replaces that entry; whoever still holds the old
// shared_ptr keeps the old controller alive. Null throws before the table is touched.
void RegisterAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  if (!controller) throw std::invalid_argument("RegisterAnimatorController: no controller");
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::string name = controller->name;
  r.controllers[name] = std::move(controller);
}

// Returns null for an unregistered name. The shared_ptr is copied under the lock, so the result
// stays valid if the entry is replaced afterwards.
std::shared_ptr<const AnimatorController> FindAnimatorController(std::string_view name) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.controllers.find(name);
  return it == r.controllers.end() ? nullptr : it->second;
}

// Takes the .json files directly in the folder, not those in subfolders, and returns how many it
// registered, both kinds together. A file that fails ends the load, and those before it stay
// registered.
int LoadAnimationFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) Fail(folder, "is not a folder");
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  if (ec) Fail(folder, "cannot be listed: " + ec.message());
  // directory_iterator promises no order. Sorting makes the load repeatable, which matters when
  // two controllers share a name: the one from the later path replaces the earlier.
  std::sort(files.begin(), files.end());
  int count = 0;
  for (const auto& f : files) {
    std::string path = f.string();
    std::string text = animjson::ReadFile(path);
    // This tree serves to check and read "kind"; the chosen parser is given the text, not the
    // tree.
    Json root = animjson::Parse(text, path);
    animjson::ExpectObject(root, path);
    if (!root.contains("kind")) Fail(path, "has no \"kind\" (\"controller\" or \"skeleton\")");
    std::string kind = animjson::String(root, "kind", path);
    if (kind == "controller")
      RegisterAnimatorController(ParseAnimatorController(text, path));
    else if (kind == "skeleton")
      RegisterSkeletonData(ParseSkeletonData(text, path));
    else
      Fail(path, "unknown kind \"" + kind + "\" (\"controller\" or \"skeleton\")");
    ++count;
  }
  return count;
}

}  // namespace engine
