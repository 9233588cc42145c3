// The driver's commands for the UI, the keyboard, the language and the sound, run as a script.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace {

// Counts what the scene's controls and keys receive.
struct Counter : Behaviour {
  int clicks = 0, downs = 0, ups = 0, keyDowns = 0, keyUps = 0;
  std::string entered;
  // Each query adds 1 or 0 per frame, so the totals count key edges, not the frames a key is held:
  // the script holds the key for two frames and keyDowns still ends at 1.
  void OnUpdate() override {
    keyDowns += Input::GetKeyDown(KeyCode::KeypadPeriod);
    keyUps += Input::GetKeyUp(KeyCode::KeypadPeriod);
  }
};

class DriverCommands : public ::testing::Test {
 protected:
  // Anchored positions count from the canvas centre with y up, while the script's pointer commands
  // take screen points with y down. BtnJump at (500, -250) is therefore hit at 640 + 500 = 1140,
  // 360 + 250 = 610; move the button and the script's numbers must follow.
  DriverCommands() {
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    counter = canvas->AddComponent<Counter>();
    auto box = [&](const char* name, Vec2 anchored, Vec2 size) {
      GameObject* o = world.CreateObject(name, canvas);
      auto* rt = o->AddComponent<RectTransform>();
      rt->SetSizeDelta(size);
      rt->SetAnchoredPosition(anchored);
      return o;
    };
    GameObject* start = box("BtnStart", {0, 0}, {200, 80});
    start->AddComponent<UIImage>();
    auto* b = start->AddComponent<Button>();
    b->onClick.AddListener([this] {
      ++counter->clicks;
      // The audio source is looked up at click time because the constructor adds it last, after
      // this listener is attached.
      counter->gameObject().GetComponent<AudioSource>()->PlayOneShot("click");
    });
    GameObject* jump = box("BtnJump", {500, -250}, {120, 120});
    jump->AddComponent<UIImage>();
    auto* j = jump->AddComponent<Button>();
    j->onPointerDown.AddListener([this] { ++counter->downs; });
    j->onPointerUp.AddListener([this] { ++counter->ups; });
    box("Title", {0, 200}, {400, 60})->AddComponent<Text>("<color=red>Bắt đầu</color>");
    auto* field = box("InputName", {0, -150}, {300, 50})->AddComponent<InputField>();
    field->onEndEdit.AddListener([this](std::string s) { counter->entered = s; });
    box("lock_Panel", {-500, 0}, {200, 200})->AddComponent<UIImage>();
    GameObject* behind = box("BtnShop", {-500, 0}, {100, 50});
    // As first sibling the button lies below lock_Panel, whose 200 by 200 box has the same centre
    // and covers it whole. It also makes BtnShop the first line of the UI dump.
    behind->transform().SetAsFirstSibling();
    behind->AddComponent<UIImage>();
    behind->AddComponent<Button>();
    canvas->AddComponent<AudioSource>();
  }

  // Gives 0 for a script that runs through and 2 for one that a line stopped. Output gathers in
  // out across calls on the same fixture.
  int Run(const std::string& script) {
    app::DriverContext ctx{world, out, 1.f / 60, [this](int n) {
                             for (int i = 0; i < n; ++i) world.Tick(1.f / 60);
                           }};
    std::istringstream in(script);
    return app::RunScript(ctx, in, "test");
  }

  World world;
  Counter* counter;
  std::ostringstream out;
};

TEST_F(DriverCommands, PressHoldPointerKeysTypingAndDumps) {
  ASSERT_EQ(Run("press BtnStart\n"
                "press BtnShop expect covered\n"
                "press BtnNone expect not-found\n"
                "hold BtnJump 3\n"
                "pointer down 1140 610\n"
                "pointer up 1140 610\n"
                "key down keypadperiod\n"
                "frames 2\n"
                "key up keypadperiod\n"
                "frames 1\n"
                "type InputName \"Lê Hoàng\"\n"
                "language vi\n"
                "dump ui\n"
                "dump audio\n"
                "dump audio\n"),
            0);
  EXPECT_EQ(counter->clicks, 1);
  // One down comes from the hold, the other from the pointer pair; the ups match.
  EXPECT_EQ(counter->downs, 2);
  EXPECT_EQ(counter->ups, 2);
  EXPECT_EQ(counter->keyDowns, 1);
  EXPECT_EQ(counter->keyUps, 1);
  EXPECT_EQ(counter->entered, "Lê Hoàng");
  EXPECT_TRUE(Localization::IsVietnamese());
  // The audio is dumped twice but gives one line, so the second dump must add nothing.
  EXPECT_EQ(out.str(),
            "button\tCanvas/BtnShop\t1\n"
            "button\tCanvas/BtnStart\t1\n"
            "button\tCanvas/BtnJump\t1\n"
            "text\tCanvas/Title\tBắt đầu\n"
            "input\tCanvas/InputName\tLê Hoàng\n"
            "audio\tCanvas\tclick\teffect\tonce\t1\n");
  // The language is static state that outlives the fixture, so it is put back for the tests that
  // follow.
  Localization::UseSystemLanguage();
}

TEST_F(DriverCommands, AFailedPressOrABadLineStopsTheScript) {
  // BtnStart can be pressed, so expecting it to be covered is itself the failure.
  for (const char* bad : {"press BtnShop\n", "press BtnStart expect covered\n",
                          "press BtnShop expect sideways\n", "hold lock_Panel\n", "key down shift\n",
                          "pointer sideways 1 2\n", "language fr\n", "type BtnStart \"x\"\n"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(Run(bad), 2);
  }
}

}  // namespace
