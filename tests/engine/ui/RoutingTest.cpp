// Pointer routing: what the pointer hits, who gets down, drag, up and click, and what blocks.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// A pad that logs the pointer events it receives.
class Pad : public Behaviour, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  std::vector<std::string> log;
  std::vector<Vec2> locals;
  void OnPointerDown(const PointerEvent& e) override {
    log.push_back("down");
    Track(e);
  }
  void OnDrag(const PointerEvent& e) override {
    log.push_back("drag");
    Track(e);
  }
  void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }

 private:
  void Track(const PointerEvent& e) {
    Vec2 p;
    if (ScreenPointToLocalPointInRectangle(*GetComponent<RectTransform>(), e.position, &p))
      locals.push_back(p);
  }
};

using Routing = UiFixture;

TEST_F(Routing, TheTopmostTargetTakesTheClickByTreeOrderThenCanvasOrder) {
  int a = 0, b = 0, c = 0;
  MakeButton("A", 640, 360, 100, 50, nullptr, &a);
  MakeButton("B", 640, 360, 100, 50, nullptr, &b);  // later sibling: drawn above A
  GameObject* other = world.CreateObject("Overlay");
  auto* overlay = other->AddComponent<Canvas>();
  overlay->sortingOrder = -1;
  MakeButton("C", 640, 360, 100, 50, other, &c);

  ui.PointerDown(At(640, 360));
  ui.PointerUp(At(640, 360));
  EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(0, 1, 0));

  overlay->sortingOrder = 5;  // the other canvas now draws on top
  ui.PointerDown(At(640, 360));
  ui.PointerUp(At(640, 360));
  EXPECT_EQ(std::make_tuple(a, b, c), std::make_tuple(0, 1, 1));

  // Outside every rectangle nothing is hit.
  EXPECT_EQ(ui.Raycast(At(10, 10)), nullptr);
}

TEST_F(Routing, ABlockerAboveAButtonStopsItUnlessItIsNoRaycastTarget) {
  int clicks = 0;
  MakeButton("Buy", 640, 360, 200, 80, nullptr, &clicks);
  UIImage* lock = Panel("lock_Panel", 640, 360, 1280, 720);
  PressResult r = UI::Press(world, "Buy");
  EXPECT_FALSE(r.fired);
  EXPECT_EQ(r.failure, PressFailure::Covered);
  EXPECT_NE(r.message.find("lock_Panel"), std::string::npos) << r.message;
  EXPECT_EQ(clicks, 0);

  lock->raycastTarget = false;  // a picture that lets presses through
  EXPECT_TRUE(UI::Press(world, "Buy"));
  lock->raycastTarget = true;
  lock->SetEnabled(false);  // a switched-off image takes nothing either
  EXPECT_TRUE(UI::Press(world, "Buy"));
  lock->SetEnabled(true);
  lock->gameObject().SetActive(false);
  EXPECT_TRUE(UI::Press(world, "Buy"));
  EXPECT_EQ(clicks, 3);

  // A label over the button does not block it (texts take no pointer unless asked to).
  Box("Label", 640, 360, 300, 100)->AddComponent<Text>("Buy now");
  EXPECT_TRUE(UI::Press(world, "Buy"));
}

TEST_F(Routing, APressOnAChildGoesToTheNearestAncestorThatHandlesIt) {
  int clicks = 0;
  Button* b = MakeButton("Play", 640, 360, 200, 80, nullptr, &clicks);
  auto* label = Box("Caption", 640, 360, 180, 60, &b->gameObject())->AddComponent<Text>("Play");
  label->raycastTarget = true;
  PointerResult down = ui.PointerDown(At(640, 360));
  EXPECT_EQ(down.hit, &label->gameObject());
  EXPECT_EQ(down.pressTarget, &b->gameObject());
  PointerResult up = ui.PointerUp(At(640, 360));
  EXPECT_EQ(up.clicked, &b->gameObject());
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, DragAndUpGoToTheElementThatTookTheDownAndAnUpElsewhereIsNoClick) {
  GameObject* padObj = Box("Joystick", 200, 560, 200, 200);
  padObj->AddComponent<UIImage>();
  Pad* pad = padObj->AddComponent<Pad>();
  int clicks = 0;
  MakeButton("Attack", 1100, 560, 120, 120, nullptr, &clicks);

  ui.PointerDown(At(250, 560));
  ui.PointerDrag(At(252, 560));   // under the drag threshold: no drag yet
  ui.PointerDrag(At(290, 580));   // past it
  ui.PointerDrag(At(1100, 560));  // far outside the pad, over the button
  ui.PointerUp(At(1100, 560));
  EXPECT_EQ(pad->log, (std::vector<std::string>{"down", "drag", "drag", "up"}));
  EXPECT_EQ(clicks, 0);
  ASSERT_EQ(pad->locals.size(), 3u);
  // Local points are relative to the pad's centre, y up.
  EXPECT_NEAR(pad->locals[0].x, 50, 1e-3);
  EXPECT_NEAR(pad->locals[0].y, 0, 1e-3);
  EXPECT_NEAR(pad->locals[1].x, 90, 1e-3);
  EXPECT_NEAR(pad->locals[1].y, -20, 1e-3);
}

TEST_F(Routing, EventsGoOnlyToEnabledHandlersOnShownObjects) {
  GameObject* padObj = Box("Joystick", 200, 560, 200, 200);
  padObj->AddComponent<UIImage>();
  Pad* pad = padObj->AddComponent<Pad>();
  pad->SetEnabled(false);  // the tutorial switches the pad off
  ui.PointerDown(At(200, 560));
  ui.PointerDrag(At(260, 560));
  ui.PointerUp(At(260, 560));
  EXPECT_TRUE(pad->log.empty());

  pad->SetEnabled(true);
  ui.PointerDown(At(200, 560));
  padObj->SetActive(false);  // hidden while held: no up reaches it
  ui.PointerUp(At(200, 560));
  EXPECT_EQ(pad->log, (std::vector<std::string>{"down"}));
}

TEST_F(Routing, AHeldButtonGetsDownAndUpAndANonInteractableOneTakesThePressAndDoesNothing) {
  Button* attack = MakeButton("Attack", 1100, 560, 120, 120);
  std::vector<std::string> log;
  attack->onPointerDown.AddListener([&] { log.push_back("down"); });
  attack->onPointerUp.AddListener([&] { log.push_back("up"); });
  attack->onClick.AddListener([&] { log.push_back("click"); });

  ASSERT_TRUE(UI::PressDown(world, "Attack"));
  EXPECT_TRUE(attack->isPressed());
  attack->SetInteractable(false);  // the release still arrives
  EXPECT_TRUE(UI::Release(world, "Attack"));
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));  // no click: it is not interactable now

  log.clear();
  int below = 0;
  MakeButton("Below", 1100, 560, 120, 120, nullptr, &below)->gameObject().transform().SetAsFirstSibling();
  PressResult r = UI::Hold(world, "Attack");
  EXPECT_EQ(r.failure, PressFailure::NotInteractable);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(below, 0);  // the press stopped at the disabled control
  EXPECT_EQ(UI::Release(world, "Attack").failure, PressFailure::NotHeld);
}

TEST_F(Routing, PressesWorkAtTimeScaleZero) {
  int clicks = 0;
  MakeButton("Continue", 640, 360, 200, 80, nullptr, &clicks);
  Time::Hold("pause");
  world.Tick(1.f / 60);
  EXPECT_TRUE(UI::Press(world, "Continue"));
  world.Tick(1.f / 60);
  EXPECT_EQ(clicks, 1);
  Time::Release("pause");
}

TEST_F(Routing, ARotatedElementIsHitOnlyInsideItsTurnedRectangle) {
  int clicks = 0;
  Button* b = MakeButton("Needle", 640, 360, 200, 20, nullptr, &clicks);
  b->transform().SetLocalRotation(90);  // now 20 wide, 200 tall on screen
  EXPECT_EQ(ui.Raycast(At(640 + 80, 360)), nullptr);
  EXPECT_EQ(ui.Raycast(At(640, 360 - 80)), &b->gameObject());
  auto views = ui.Elements();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_NEAR(views[0].rotation, 90, 1e-3);
  EXPECT_NEAR(views[0].bounds.width, 20, 1e-3);
  EXPECT_NEAR(views[0].bounds.height, 200, 1e-3);
}

TEST_F(Routing, TheCanvasScalesToTheWindowKeepingItsShape) {
  int clicks = 0;
  MakeButton("Corner", 50, 25, 100, 50, nullptr, &clicks);  // the upper-left corner of the design
  ui.SetScreenSize(2560, 1440);
  EXPECT_EQ(ui.Raycast({100, 50}), &canvas->transform().GetChild(0).gameObject());
  ui.SetScreenSize(1920, 720);  // wider window: the canvas is centred with bars at the sides
  EXPECT_FLOAT_EQ(ui.scale(), 1);
  EXPECT_EQ(ui.Raycast({50, 25}), nullptr);
  EXPECT_NE(ui.Raycast({320 + 50, 25}), nullptr);
  Vec2 p;
  EXPECT_TRUE(ScreenPointToLocalPointInRectangle(
      *canvas->transform().GetChild(0).gameObject().GetComponent<RectTransform>(), {320 + 60, 20}, &p));
  EXPECT_NEAR(p.x, 10, 1e-3);
  EXPECT_NEAR(p.y, 5, 1e-3);
  EXPECT_TRUE(UI::Press(world, "Corner"));  // presses follow the mapping
}

TEST_F(Routing, ADragOnAListUnderAButtonScrollsAndCancelsTheClick) {
  GameObject* view = Box("Viewport", 640, 360, 400, 100);
  view->AddComponent<UIImage>();
  view->AddComponent<RectMask>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = Box("Content", 640 + 400, 360, 1200, 100, view);  // left edge at the view's
  scroll->content = content->GetComponent<RectTransform>();
  int clicks = 0;
  MakeButton("Level1", 500, 360, 80, 80, content, &clicks);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);

  ui.PointerDown(At(500, 360));
  ui.PointerDrag(At(480, 360));
  ui.PointerDrag(At(300, 360));  // 200 units to the left
  ui.PointerUp(At(300, 360));
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 200.f / 800, 1e-4);

  // The list cannot be dragged past its ends.
  ui.PointerDown(At(600, 360));
  ui.PointerDrag(At(800, 360));
  ui.PointerDrag(At(840, 360));
  ui.PointerUp(At(840, 360));
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-4);

  // A small wobble stays a click.
  ui.PointerDown(At(500, 360));
  ui.PointerDrag(At(504, 362));
  ui.PointerUp(At(504, 362));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, AMaskHidesWhatLiesOutsideItFromThePointer) {
  GameObject* view = Box("Viewport", 640, 360, 400, 100);
  view->AddComponent<RectMask>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->raycastTarget = false;
  GameObject* content = Box("Content", 640 + 200, 360, 800, 100, view);
  scroll->content = content->GetComponent<RectTransform>();
  int clicks = 0;
  MakeButton("Level9", 1000, 360, 80, 80, content, &clicks);  // on screen, right of the viewport

  PressResult r = UI::Press(world, "Level9");
  EXPECT_EQ(r.failure, PressFailure::OutsideView) << r.message;
  scroll->SetHorizontalNormalizedPosition(1);  // the last page
  EXPECT_TRUE(UI::Press(world, "Level9"));
  EXPECT_EQ(clicks, 1);
  auto views = ui.Elements();
  auto it = std::find_if(views.begin(), views.end(), [](auto& v) { return v.object->name == "Level9"; });
  ASSERT_NE(it, views.end());
  EXPECT_TRUE(it->clipped);
}

// The point lies inside the quadrilateral of the element's four screen corners.
bool InsideCorners(const UIElementView& e, Vec2 p) {
  bool inside = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    const Vec2 a = e.corners[i], b = e.corners[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

TEST_F(Routing, TheHitIsTheTopmostTargetOfTheDrawingListEverywhere) {
  // Two canvases (the later-made one drawn below), overlaps, a mask with a child reaching out of it,
  // a turned element, a hidden one, a text that takes no pointer and one scaled to nothing.
  GameObject* over = world.CreateObject("Over");
  over->AddComponent<Canvas>()->sortingOrder = 2;
  Panel("wide", 640, 360, 900, 500);
  GameObject* masked = Box("masked", 400, 300, 300, 200);
  masked->AddComponent<UIImage>();
  masked->AddComponent<RectMask>();
  Panel("reaching", 420, 420, 200, 300, masked);
  Panel("turned", 800, 400, 300, 80)->transform().SetLocalRotation(30);
  Panel("hidden", 640, 360, 200, 200)->gameObject().SetActive(false);
  Box("label", 700, 250, 400, 100)->AddComponent<Text>()->raycastTarget = false;
  Panel("flat", 300, 500, 200, 200)->transform().SetLocalScale({0, 1, 1});
  GameObject* top = world.CreateObject("top", over);
  top->AddComponent<RectTransform>()->SetSizeDelta({200, 150});
  top->AddComponent<UIImage>();
  top->transform().SetPosition(over->GetComponent<Canvas>()->CanvasToWorld({900, 720 - 500}));
  world.Tick(1.f / 60);
  std::vector<UIElementView> drawn = ui.Elements();
  int hits = 0;
  for (float y = 3.37f; y < 720; y += 23) {
    for (float x = 5.71f; x < 1280; x += 29) {
      Vec2 p{x, y};
      GameObject* expected = nullptr;
      for (size_t i = drawn.size(); i-- > 0;) {
        const UIElementView& e = drawn[i];
        if (!e.raycastTarget || (e.clipped && !e.clip.Contains(p)) || !InsideCorners(e, p)) continue;
        expected = e.object;
        break;
      }
      hits += expected != nullptr;
      ASSERT_EQ(ui.Raycast(p), expected) << "at " << x << ", " << y;
    }
  }
  EXPECT_GT(hits, 100);
}

}  // namespace
