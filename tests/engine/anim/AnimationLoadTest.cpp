// Loading controllers and skeleton data: the documented formats, the faults the loader reports,
// the registries and the folder loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A controller with every part of the format, as its header describes it.
const char* kFullController = R"({
  "kind": "controller",
  "name": "EnemyA1",
  "parameters": [
    {"name": "Index", "type": "int", "default": 0},
    {"name": "MySpeed", "type": "float", "default": 1},
    {"name": "Ground", "type": "bool", "default": true},
    {"name": "Speed", "type": "float"},
    {"name": "Jump02", "type": "trigger"}
  ],
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true},
    {"name": "kich", "length": 0.8,
     "events": [{"time": 0.25, "method": "Enb1"}, {"time": 0.8, "method": "CompleteState"},
                {"time": 0.1, "method": "Shake", "int": 2}]},
    {"name": "run", "length": 0.6, "loop": true}
  ],
  "entry": "idle",
  "states": [
    {"name": "idle", "clip": "idle"},
    {"name": "kich", "clip": "kich", "speed": 1.0, "speedParameter": "MySpeed", "loop": false},
    {"name": "run", "clip": "run"},
    {"name": "air", "clip": "idle"}
  ],
  "transitions": [
    {"from": "*", "to": "kich", "conditions": ["Index == 3"]},
    {"from": "kich", "to": "idle", "exitTime": 1},
    {"from": "idle", "to": "run", "conditions": [{"parameter": "Speed", "mode": "Greater", "value": 0.1}]},
    {"from": "run", "to": "idle", "conditions": ["Speed < 0.1"]},
    {"from": "*", "to": "air", "conditions": ["!Ground"]},
    {"from": "air", "to": "idle", "conditions": ["Ground", "Jump02"]}
  ]
})";

// Only the first occurrence is replaced. If `from` is absent, the check fails without stopping the
// test and the text comes back unchanged, so a case that no longer matches its fixture is reported
// by name.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "fixture text not found: " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Receives the full controller's events.
class Body : public Behaviour {
 public:
  void Enb1() {}
  void CompleteState() {}
  void Shake(int) {}
  // Each event method named in kFullController has to be listed here. AnimatorTest.cpp shows that
  // the first Tick throws for an event without a receiver, even when its clip is not playing.
  ENGINE_METHODS(Body, Behaviour, ENGINE_METHOD(Enb1), ENGINE_METHOD(CompleteState), ENGINE_METHOD(Shake))
};

TEST(AnimatorControllerLoad, TheDocumentedFormatLoadsAndRuns) {
  // The second argument is the source name that the loader puts into its error messages; the fault
  // tests below look for it.
  auto c = ParseAnimatorController(kFullController, "EnemyA1.json");
  ASSERT_EQ(c->clips.size(), 3u);
  // The fixture lists the events at 0.25, 0.8 and 0.1, so Shake at 0.1 comes first only if the
  // loader sorts them.
  EXPECT_EQ(c->clips[1].events.front().method, "Shake");  // events sorted by time
  World world;
  GameObject* o = world.CreateObject("enemy");
  Animator* a = o->AddComponent<Animator>(c);
  o->AddComponent<Body>();
  // The short and long condition forms drive the machine.
  a->SetFloat("Speed", 1);
  // Speed 1 is greater than 0.1, which takes idle to run through the object form of a condition.
  // The way back uses the string form "Speed < 0.1". Index keeps its default 0, so the any-state
  // transition to kich stays out of the way.
  world.Tick(1.f / 60);
  EXPECT_EQ(a->GetCurrentStateName(), "run");
  a->SetFloat("Speed", 0);
  world.Tick(1.f / 60);
  EXPECT_EQ(a->GetCurrentStateName(), "idle");
  // The "*" transition applies from idle although idle has no transition to air of its own.
  // "!Ground" holds when the bool is false.
  a->SetBool("Ground", false);
  world.Tick(1.f / 60);
  EXPECT_EQ(a->GetCurrentStateName(), "air");
  // All conditions of one transition must hold together: air to idle needs Ground and Jump02, and
  // only Ground is true here.
  a->SetBool("Ground", true);
  world.Tick(1.f / 60);
  EXPECT_EQ(a->GetCurrentStateName(), "air");  // the trigger is still missing
  a->SetTrigger("Jump02");
  world.Tick(1.f / 60);
  EXPECT_EQ(a->GetCurrentStateName(), "idle");
}

// The example JSON written in a header's format comment, between BEGIN EXAMPLE and END EXAMPLE.
std::string HeaderExample(const std::string& header) {
  std::ifstream in(std::string(BRAWLER_SOURCE_DIR) + "/" + header);
  // A fatal ASSERT needs a function returning void, so this check cannot stop the helper. If the
  // file does not open, the read loop ends at once and an empty string is returned.
  EXPECT_TRUE(in) << header;
  std::string line, json;
  bool inside = false;
  // Each line between the markers loses its first three characters, the "// " prefix. A bare "//"
  // has only two, so the min cuts at 2 and yields an empty line; substr(3) would throw
  // std::out_of_range there.
  while (std::getline(in, line)) {
    // The markers must match the whole line, so indentation or a trailing space would hide them.
    // Reading stops at the first end marker.
    if (line == "// BEGIN EXAMPLE")
      inside = true;
    else if (line == "// END EXAMPLE")
      break;
    else if (inside)
      json += line.substr(std::min<size_t>(3, line.size())) + "\n";
  }
  return json;
}

class ExampleBody : public Behaviour {
 public:
  void Enb1() {}
  void Dis1() {}
  void Shake(int) {}
  void CompleteState() {}
  void Flash(std::string) {}
  // The signatures cover events without an argument, with an int and with a string.
  ENGINE_METHODS(ExampleBody, Behaviour, ENGINE_METHOD(Enb1), ENGINE_METHOD(Dis1), ENGINE_METHOD(Shake),
                 ENGINE_METHOD(CompleteState), ENGINE_METHOD(Flash))
};

TEST(AnimationFormats, TheExamplesInTheHeadersLoad) {
  auto c = ParseAnimatorController(HeaderExample("engine/anim/AnimatorController.h"), "AnimatorController.h");
  EXPECT_EQ(c->name, "EnemyA1");
  World world;
  GameObject* o = world.CreateObject("enemy");
  Animator* a = o->AddComponent<Animator>(c);
  o->AddComponent<ExampleBody>();
  a->SetInteger("Index", 3);
  // Sixty ticks make one second. The machine must be back in idle by then and stay there, although
  // Index still holds 3.
  for (int i = 0; i < 60; ++i) world.Tick(1.f / 60);
  EXPECT_EQ(a->GetCurrentStateName(), "idle");

  auto d = ParseSkeletonData(HeaderExample("engine/anim/SkeletonData.h"), "SkeletonData.h");
  EXPECT_EQ(d->name, "Enemy_e1");
  EXPECT_EQ(d->animations.size(), 3u);
}

// Each case breaks one thing and checks that the error names both the fault and the source. The
// loader has to throw AnimationLoadError; a normal return counts as a failure.
TEST(AnimatorControllerLoad, FaultsAreReportedWithTheirPlace) {
  const std::string full = kFullController;
  struct Case {
    std::string json;
    std::string expected;  // a part of the message
  };
  // Most rows change one spot of the valid controller. The limits show in the numbers: an event at
  // 0.9 lies outside the 0.8 s clip, while the untouched one at exactly 0.8 loads. The last two
  // rows are small files of their own without a "kind", which the parser accepts. The first of
  // them has neither clips nor states and must be reported for its clips; the other has a clip, so
  // that the missing states are what is reported.
  const Case cases[] = {
      {"{ \"name\": ", "not valid JSON"},
      {Replace(full, R"("length": 0.8,)", ""), "clip 'kich'"},
      {Replace(full, R"("length": 0.8,)", R"("length": 0,)"), "has no length"},
      {Replace(full, R"({"time": 0.8, "method")", R"({"time": 0.9, "method")"), "outside the clip"},
      {Replace(full, R"({"time": 0.25, "method": "Enb1"})", R"({"time": 0.25})"), "missing \"method\""},
      {Replace(full, R"("int": 2})", R"("int": 2, "string": "x"})"), "more than one argument"},
      {Replace(full, R"({"name": "run", "clip": "run"})", R"({"name": "run", "clip": "walk"})"),
       "unknown clip 'walk'"},
      {Replace(full, R"({"from": "kich", "to": "idle")", R"({"from": "kich", "to": "idel")"),
       "unknown state 'idel'"},
      {Replace(full, R"({"from": "kich", "to": "idle")", R"({"from": "kick", "to": "idle")"),
       "unknown state 'kick'"},
      {Replace(full, R"("entry": "idle")", R"("entry": "stand")"), "entry names unknown state 'stand'"},
      {Replace(full, R"(["Index == 3"])", R"(["Indx == 3"])"), "unknown parameter 'Indx'"},
      {Replace(full, R"(["Index == 3"])", R"(["Speed == 3"])"), "does not fit a float parameter"},
      {Replace(full, R"(["Index == 3"])", R"(["Index"])"), "needs a mode for an int parameter"},
      {Replace(full, R"(["Index == 3"])", R"(["Index == 3.5"])"), "whole number"},
      {Replace(full, R"(["Index == 3"])", R"(["Index == three"])"), "does not end in a number"},
      {Replace(full, R"("mode": "Greater")", R"("mode": "Bigger")"), "unknown mode \"Bigger\""},
      {Replace(full, R"("exitTime": 1)", R"("exittime": 1)"), "unknown key \"exittime\""},
      {Replace(full, R"({"from": "kich", "to": "idle", "exitTime": 1})", R"({"from": "kich", "to": "idle"})"),
       "neither conditions nor an exit time"},
      {Replace(full, R"("speedParameter": "MySpeed")", R"("speedParameter": "Index")"),
       "not a float parameter"},
      {Replace(full, R"({"name": "air", "clip": "idle"})", R"({"name": "run", "clip": "idle"})"),
       "state 'run'"},
      {Replace(full, R"("type": "trigger"})", R"("type": "event"})"), "unknown type \"event\""},
      {Replace(full, R"("kind": "controller")", R"("kind": "skeleton")"), "not a \"controller\" file"},
      {R"({"name": "Empty", "clips": [], "states": []})", "has no clips"},
      {R"({"name": "NoStates", "clips": [{"name": "a", "length": 1}]})", "has no states"},
  };
  for (const Case& c : cases) {
    // Adds the expected text to any failure below, since all rows share the same check lines.
    SCOPED_TRACE(c.expected);
    try {
      ParseAnimatorController(c.json, "Bad.json");
      // Reached only when the parser accepted the broken text. The failure is not fatal, so the
      // remaining rows still run.
      ADD_FAILURE() << "loaded without error";
    } catch (const AnimationLoadError& e) {
      std::string m = e.what();
      // The message is searched for a part rather than compared whole, so its wording around that
      // part may change.
      EXPECT_NE(m.find(c.expected), std::string::npos) << m;
      EXPECT_NE(m.find("Bad.json"), std::string::npos) << m;
    }
  }
}

// Parents stand before their children, as the loader demands. The second key of hip leaves out y,
// which is allowed. The hit event carries an int, a float and a string together, whereas a
// controller event may have only one argument.
const char* kSkeleton = R"({
  "kind": "skeleton",
  "name": "Enemy_e1",
  "bones": [
    {"name": "root"},
    {"name": "hip", "parent": "root", "x": 0, "y": 1.1},
    {"name": "gun", "parent": "hip", "x": 0.6, "y": 0.2}
  ],
  "skins": ["default", "kiem1"],
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "Hit", "duration": 0.4,
     "events": [{"time": 0.1, "name": "hit", "int": 1, "float": 0.5, "string": "left"}],
     "bones": {"hip": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": -0.2}]}}
  ]
})";

TEST(SkeletonDataLoad, FaultsAreReportedWithTheirPlace) {
  const std::string full = kSkeleton;
  struct Case {
    std::string json;
    std::string expected;
  };
  // A missing duration and a negative one give the same message. Hit lasts 0.4 s, so a key at 0.5
  // and an event at 0.6 both fall outside it. Renaming idle to Hit makes the later Hit a
  // duplicate.
  const Case cases[] = {
      {Replace(full, R"({"name": "idle", "duration": 1.0})", R"({"name": "idle"})"), "has no duration"},
      {Replace(full, R"("duration": 1.0)", R"("duration": -1)"), "has no duration"},
      {Replace(full, R"("parent": "hip")", R"("parent": "arm")"), "not declared before it"},
      {Replace(full, R"("bones": {"hip")", R"("bones": {"hips")"), "bone 'hips'"},
      {Replace(full, R"({"time": 0.2, "x": -0.2})", R"({"time": 0.5, "x": -0.2})"), "outside the animation"},
      {Replace(full, R"({"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": -0.2})",
               R"({"time": 0.2, "x": 0}, {"time": 0.1, "x": -0.2})"),
       "not in time order"},
      {Replace(full, R"({"time": 0.1, "name": "hit")", R"({"time": 0.6, "name": "hit")"),
       "outside the animation"},
      {Replace(full, R"("skins": ["default", "kiem1"])", R"("skins": ["default", "default"])"),
       "listed twice"},
      {Replace(full, R"({"name": "idle", "duration": 1.0})", R"({"name": "Hit", "duration": 1.0})"),
       "declared twice"},
      {Replace(full, R"("name": "Enemy_e1",)", R"("name": "Enemy_e1", "skeleton": 1,)"),
       "unknown key \"skeleton\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    try {
      // Same pattern as for controllers: a return is a failure, and the message must hold both the
      // fault and the file name.
      ParseSkeletonData(c.json, "bad_skeleton.json");
      ADD_FAILURE() << "loaded without error";
    } catch (const AnimationLoadError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find(c.expected), std::string::npos) << m;
      EXPECT_NE(m.find("bad_skeleton.json"), std::string::npos) << m;
    }
  }
}

TEST(AnimationRegistry, FolderLoaderRegistersByKindAndComponentsFindThemByName) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(BRAWLER_BINARY_DIR) / "anim_folder_test";
  // Clears what a run that stopped early may have left. An old Untyped.json would make the first
  // load below throw.
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before the loader reads it.
  std::ofstream(dir / "EnemyA1.json") << kFullController;
  std::ofstream(dir / "Enemy_e1.json") << kSkeleton;
  std::ofstream(dir / "notes.txt") << "not json";
  // Two files count as loaded: the text file is passed over without an error, although its content
  // is not JSON.
  EXPECT_EQ(LoadAnimationFolder(dir.string()), 2);
  // The "kind" in each file decides which registry receives it. Both checks are fatal because the
  // components below are built from these names.
  ASSERT_NE(FindAnimatorController("EnemyA1"), nullptr);
  ASSERT_NE(FindSkeletonData("Enemy_e1"), nullptr);

  World world;
  GameObject* o = world.CreateObject("enemy");
  // The state is already the entry state before any Tick has run.
  EXPECT_EQ(o->AddComponent<Animator>("EnemyA1")->GetCurrentStateName(), "idle");
  EXPECT_EQ(o->AddComponent<SkeletonAnimation>("Enemy_e1")->skinName(), "default");
  // The name is looked up in the constructor, so an unknown one throws at once, without an object
  // or a world.
  EXPECT_THROW(Animator("NoSuchController"), std::logic_error);
  EXPECT_THROW(SkeletonAnimation("NoSuchSkeleton"), std::logic_error);

  // The folder loader needs a "kind" to choose a registry, unlike ParseAnimatorController, which
  // accepts text without one. The two good files are still in the folder and already registered,
  // yet the error has to name this one.
  std::ofstream(dir / "Untyped.json") << R"({"name": "Untyped", "clips": []})";
  try {
    LoadAnimationFolder(dir.string());
    ADD_FAILURE() << "loaded a file without a kind";
  } catch (const AnimationLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("Untyped.json"), std::string::npos) << e.what();
  }
  // A file that cannot be read is reported with the same exception type as a broken one, not with
  // a null result.
  EXPECT_THROW(LoadAnimatorController((dir / "missing.json").string()), AnimationLoadError);
  fs::remove_all(dir);
}

}  // namespace
