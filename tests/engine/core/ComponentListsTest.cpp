// Lookups by class and the lists the frame keeps: which handlers a class overrides, the handler
// lists changing while they are walked, and the live sets of a class.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

// Points at a test's local vector just for the frame being checked. While it is null, Note drops
// its entries, so warm-up frames leave no trace; it must be cleared before that vector goes away.
std::vector<std::string>* g_calls = nullptr;
void Note(const Behaviour& b, const char* what) {
  if (g_calls) g_calls->push_back(b.gameObject().name + ":" + what);
}

// An interface that is not a component, mixed in before the component base so that the component
// sits at an offset inside the object.
struct Clickable {
  virtual ~Clickable() = default;
  virtual int Clicks() const { return 7; }
  int padding[3] = {};
};
struct Plain : Behaviour {};
struct Updater : Behaviour {
  void OnUpdate() override { Note(*this, "update"); }
};
// Its update handler must still be found through the base, although the class declares none.
struct FromItsBase : Updater {};  // overrides nothing itself
// Private overrides cannot be named from outside, so a check that takes their address has to treat
// them as overridden.
struct Hidden : Behaviour {
 private:
  void OnUpdate() override { Note(*this, "update"); }
  void OnLateUpdate() override { Note(*this, "late"); }
};
struct Guarded : Behaviour {
 protected:
  void OnFixedUpdate() override { Note(*this, "fixed"); }
};
// The second OnUpdate makes the plain name ambiguous when its address is taken, another case where
// the check cannot tell and must assume an override.
struct Overloaded : Behaviour {
  void OnUpdate() override { Note(*this, "update"); }
  void OnUpdate(int) {}
};
// The Clickable part and the Behaviour part have different addresses, so a lookup must adjust the
// pointer when it goes from one to the other.
struct Button2 : Clickable, Behaviour {
  void OnTriggerEnter(Collider&) override {}
};

TEST(ComponentTypes, HandlersCountAsOverriddenUnlessTheClassPlainlyInheritsThem) {
  World world;
  GameObject* o = world.CreateObject("o");
  struct Case {
    Behaviour* component;
    uint32_t handled;
  };
  const Case cases[] = {
      {o->AddComponent<Plain>(), 0},
      {o->AddComponent<Updater>(), kHandlesUpdate},
      {o->AddComponent<FromItsBase>(), kHandlesUpdate},
      // What cannot be named from outside the class is called, never skipped.
      {o->AddComponent<Hidden>(), kHandlesUpdate | kHandlesLateUpdate},
      {o->AddComponent<Guarded>(), kHandlesFixedUpdate},
      {o->AddComponent<Overloaded>(), kHandlesUpdate},
      {o->AddComponent<Button2>(), kHandlesTriggerEnter},
  };
  // Every bit is tested on its own, so a handler wrongly reported fails as surely as a missing
  // one. For a mask of 7 the loop visits 1, 2 and 4.
  for (const Case& c : cases)
    for (uint32_t bit = 1; bit < kHandlesAll; bit <<= 1)
      EXPECT_EQ(c.component->Handles(bit), (c.handled & bit) != 0)
          << c.component->TypeName() << " bit " << bit;
}

TEST(ComponentTypes, LookupsFindTheClassItsBasesAndMixedInInterfaces) {
  World world;
  GameObject* o = world.CreateObject("o");
  // The order of adding matters: the lookup by Behaviour below matches all three components and
  // returns the one added first.
  auto* plain = o->AddComponent<Plain>();
  auto* button = o->AddComponent<Button2>();
  auto* derived = o->AddComponent<FromItsBase>();
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first remembered
    EXPECT_EQ(o->GetComponent<Plain>(), plain);
    EXPECT_EQ(o->GetComponent<Button2>(), button);
    EXPECT_EQ(o->GetComponent<Updater>(), derived);
    // The miss is repeated in the second pass too, so a remembered "not found" is covered as well
    // as a remembered hit.
    EXPECT_EQ(o->GetComponent<Camera>(), nullptr);
    Clickable* c = o->GetComponent<Clickable>();
    // static_cast applies the base offset, so this compares the adjusted address. It is an ASSERT
    // because the next line calls through the pointer.
    ASSERT_EQ(c, static_cast<Clickable*>(button));
    EXPECT_EQ(c->Clicks(), 7);
    EXPECT_EQ(o->GetComponent<Behaviour>(), plain);
    EXPECT_EQ(o->GetComponents<Behaviour>().size(), 3u);
  }
  GameObject* child = world.CreateObject("child", o);
  auto* inner = child->AddComponent<Updater>();
  std::vector<Updater*> kept;
  // This overload replaces the contents of the vector: the call after hiding the child leaves one
  // entry, not three.
  o->GetComponentsInChildren(kept);
  EXPECT_EQ(kept, (std::vector<Updater*>{derived, inner}));
  EXPECT_EQ(kept, o->GetComponentsInChildren<Updater>());
  child->SetActive(false);
  o->GetComponentsInChildren(kept);
  EXPECT_EQ(kept, (std::vector<Updater*>{derived}));
  // The flag includes components on hidden children, which the plain call leaves out.
  o->GetComponentsInChildren(kept, true);
  EXPECT_EQ(kept.size(), 2u);
  // A component on its way out is not found.
  world.Destroy(plain);
  // Destroy on a component takes effect during the frame and leaves the object alive. The lookup
  // by Behaviour must then move on to button and not return the remembered plain.
  world.Tick(1.f / 60);
  EXPECT_EQ(o->GetComponent<Plain>(), nullptr);
  EXPECT_EQ(o->GetComponent<Behaviour>(), button);
}

// Each one does what its name says to the component named in `other` during its update.
struct Actor : Behaviour {
  std::function<void()> act;
  void OnUpdate() override {
    Note(*this, "update");
    // The action is moved out before it is called, so it runs once, and its closure stays alive
    // even if the call destroys this component.
    if (act) std::exchange(act, {})();
  }
};

TEST(HandlerLists, ChangesDuringAPassTakeEffectWhereTheyWouldInCreationOrder) {
  // arrange runs between two frames to set up a change; calls is what the second frame must then
  // log.
  struct Case {
    const char* name;
    std::function<void(World&, Actor* a, Actor* b, Actor* c)> arrange;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {"a later one disabled is skipped",
       [](World&, Actor* a, Actor* b, Actor*) { a->act = [b] { b->SetEnabled(false); }; },
       {"a:update", "c:update"}},
      {"a later one shown again is called",
       [](World&, Actor* a, Actor* b, Actor*) {
         // b is out of the list when the pass begins. It comes after a in creation order, so the
         // walk can still reach it once a shows it.
         b->gameObject().SetActive(false);
         a->act = [b] { b->gameObject().SetActive(true); };
       },
       {"a:update", "b:update", "c:update"}},
      {"an earlier one shown again waits for the next pass",
       [](World&, Actor* a, Actor*, Actor* c) {
         // The pass has already gone beyond a's place when c shows it, so calling it now would
         // break creation order.
         a->gameObject().SetActive(false);
         c->act = [a] { a->gameObject().SetActive(true); };
       },
       {"b:update", "c:update"}},
      {"one destroyed at once is skipped",
       [](World& w, Actor* a, Actor* b, Actor*) {
         // b is freed while the list is being walked, so the walk must not follow its old pointer.
         a->act = [&w, b] { w.DestroyImmediate(&b->gameObject()); };
       },
       {"a:update", "c:update"}},
      {"one disabling itself lets the rest run",
       [](World&, Actor*, Actor* b, Actor*) { b->act = [b] { b->SetEnabled(false); }; },
       {"a:update", "b:update", "c:update"}},
      {"one created during the pass starts next frame",
       [](World& w, Actor* a, Actor*, Actor*) {
         // d is missing from the expected calls: a component added during the pass must not be
         // updated in that pass.
         a->act = [&w] { w.CreateObject("d")->AddComponent<Actor>(); };
       },
       {"a:update", "b:update", "c:update"}},
  };
  for (const Case& k : cases) {
    // Each case has a world of its own, so changes made by one do not carry over to the next.
    World world;
    Actor* a = world.CreateObject("a")->AddComponent<Actor>();
    Actor* b = world.CreateObject("b")->AddComponent<Actor>();
    Actor* c = world.CreateObject("c")->AddComponent<Actor>();
    // A first frame without logging gets the starts out of the way, so the second one shows the
    // update pass alone.
    world.Tick(1.f / 60);
    k.arrange(world, a, b, c);
    std::vector<std::string> calls;
    g_calls = &calls;
    world.Tick(1.f / 60);
    g_calls = nullptr;
    EXPECT_EQ(calls, k.calls) << k.name;
  }
}

TEST(HandlerLists, HiddenOverridesRunAndReenabledComponentsComeBackInCreationOrder) {
  World world;
  // With the fixed step as long as the frame, the logged frame holds one step and guarded:fixed
  // appears once.
  world.time().fixedDeltaTime = 1.f / 60;
  world.CreateObject("plain")->AddComponent<Plain>();
  world.CreateObject("hidden")->AddComponent<Hidden>();
  auto* guarded = world.CreateObject("guarded")->AddComponent<Guarded>();
  world.CreateObject("updater")->AddComponent<Updater>();
  world.Tick(1.f / 60);
  // The two components leave in different ways, one through its hidden object and the other by
  // being disabled itself. Both must return to their old places.
  guarded->gameObject().SetActive(false);
  world.FindAny("hidden")->GetComponent<Hidden>()->SetEnabled(false);
  world.Tick(1.f / 60);
  world.FindAny("hidden")->GetComponent<Hidden>()->SetEnabled(true);
  guarded->gameObject().SetActive(true);
  std::vector<std::string> calls;
  g_calls = &calls;
  world.Tick(1.f / 60);
  g_calls = nullptr;
  // hidden:update comes before updater:update although hidden rejoined later, so a returning
  // component is put back by creation order and not appended.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"guarded:fixed", "hidden:update", "updater:update", "hidden:late"}));
}

TEST(LiveSets, FollowEnableDisableHideAndDestroyInCreationOrder) {
  World world;
  auto* a = world.CreateObject("a")->AddComponent<Camera>();
  // One reference serves the whole test, as the set is updated in place.
  const LiveSet<Camera>& cameras = world.Live<Camera>();  // made after a: filled from what is live
  GameObject* holder = world.CreateObject("holder");
  // b has a parent so that it can drop out through the holder without being touched itself.
  auto* b = world.CreateObject("b", holder)->AddComponent<Camera>();
  auto* c = world.CreateObject("c")->AddComponent<Camera>();
  EXPECT_EQ(cameras.items(), (std::vector<Camera*>{a, b, c}));
  uint64_t version = cameras.version();
  holder->SetActive(false);
  a->SetEnabled(false);
  EXPECT_EQ(cameras.items(), (std::vector<Camera*>{c}));
  // The version grows when the set changes, so a reader can notice a change without comparing the
  // items.
  EXPECT_GT(cameras.version(), version);
  holder->SetActive(true);
  a->SetEnabled(true);
  // b came back before a, yet a is listed first: the order is that of creation, not of return.
  EXPECT_EQ(cameras.items(), (std::vector<Camera*>{a, b, c}));
  world.DestroyImmediate(&b->gameObject());
  world.Destroy(c);
  // b left at once with DestroyImmediate; c needs this frame for its deferred destruction.
  world.Tick(1.f / 60);
  EXPECT_EQ(cameras.items(), (std::vector<Camera*>{a}));
}

TEST(LiveSets, TheMainCameraIsTheFirstTaggedOneInTreeOrder) {
  World world;
  GameObject* late = world.CreateObject("late");
  GameObject* early = world.CreateObject("early");
  // This camera is created first but sits under the later root, so creation order and tree order
  // disagree and the test can tell them apart.
  auto* second = world.CreateObject("second", early)->AddComponent<Camera>();
  auto* first = late->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);  // untagged: the first live one in tree order
  late->transform().SetAsLastSibling();
  EXPECT_EQ(Camera::main(), second);
  // The tag outranks position: late is now the last root and still wins.
  first->gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), first);
  // A disabled camera does not count even with the tag, so the choice falls back to the untagged
  // live one.
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
}

}  // namespace
