// The keyboard: held, pressed this frame, released this frame, the axes, key names.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"

using namespace engine;

namespace {

// Records what the keyboard reads in each frame's per-frame step, as game components see it.
struct Probe : Behaviour {
  // One entry per frame with fixed places for held, down and up: "HD-" means held and pressed in
  // this frame.
  std::vector<std::string> log;
  void OnUpdate() override {
    std::string s;
    s += Input::GetKey(KeyCode::Keypad0) ? "H" : "-";
    s += Input::GetKeyDown(KeyCode::Keypad0) ? "D" : "-";
    s += Input::GetKeyUp(KeyCode::Keypad0) ? "U" : "-";
    log.push_back(s);
  }
};

class Keyboard : public ::testing::Test {
 protected:
  // Each test gets its own fixture, so it starts with a new World and an empty log.
  Keyboard() { probe = world.CreateObject("probe")->AddComponent<Probe>(); }
  void Frame() { world.Tick(1.f / 60); }
  World world;
  Probe* probe;
};

TEST_F(Keyboard, DownAndUpShowForExactlyOneFrame) {
  Frame();
  Input::Inject(KeyCode::Keypad0, true);
  Frame();
  Frame();
  Input::Inject(KeyCode::Keypad0, true);  // a repeat while held is no new press
  Frame();
  Input::Inject(KeyCode::Keypad0, false);
  Frame();
  Frame();
  // The repeated press gives "H--", not a second "HD-". In the release frame the key no longer
  // counts as held, hence "--U".
  EXPECT_EQ(probe->log, (std::vector<std::string>{"---", "HD-", "H--", "H--", "--U", "---"}));
}

TEST_F(Keyboard, ATapBetweenTwoFramesIsNeverLost) {
  Input::Inject(KeyCode::Keypad0, true);
  Input::Inject(KeyCode::Keypad0, false);
  Frame();
  Frame();
  // The key is already up when the frame reads it, so H is absent, yet both edges show. The next
  // frame clears them.
  EXPECT_EQ(probe->log, (std::vector<std::string>{"-DU", "---"}));
}

TEST_F(Keyboard, StillReadsPressesAtTimeScaleZero) {
  Time::Hold("pause");
  Input::Inject(KeyCode::Keypad0, true);
  Frame();
  // The per-frame step still runs while time is held, so a key can end the pause.
  EXPECT_EQ(probe->log, (std::vector<std::string>{"HD-"}));
  Time::Release("pause");
}

TEST_F(Keyboard, AxesFromArrowsAndLetters) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  // Arrows and letters feed the same axes, and opposite keys cancel: A gives -1, RightArrow gives
  // +1, together 0.
  const Case cases[] = {
      {{}, 0, 0},
      {{KeyCode::LeftArrow}, -1, 0},
      {{KeyCode::D}, 1, 0},
      {{KeyCode::A, KeyCode::RightArrow}, 0, 0},
      {{KeyCode::UpArrow, KeyCode::LeftArrow}, -1, 1},
      {{KeyCode::S}, 0, -1},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.held) Input::Inject(k, true);
    Frame();
    // The full value is there after a single frame, so GetAxis does not ramp up over time.
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
    // Keys stay held until released, so without this they would leak into the next row. The extra
    // frame uses up the release.
    world.Get<InputSystem>().ReleaseAll();
    Frame();
  }
  EXPECT_THROW(Input::GetAxis("Mouse X"), std::invalid_argument);
}

TEST(Keys, NamesAndSdlCodesMapToKeys) {
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
    auto k = static_cast<KeyCode>(i);
    // The round trip also proves that names are unique: if two keys shared one, at least one of
    // them would come back as the other.
    EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
  }
  EXPECT_EQ(KeyFromName("KeypadPeriod"), KeyCode::KeypadPeriod);
  EXPECT_EQ(KeyFromName("shift"), std::nullopt);
  EXPECT_EQ(KeyFromSdl(SDLK_p), KeyCode::P);
  EXPECT_EQ(KeyFromSdl(SDLK_KP_0), KeyCode::Keypad0);
  EXPECT_EQ(KeyFromSdl(SDLK_KP_2), KeyCode::Keypad2);
  EXPECT_EQ(KeyFromSdl(SDLK_KP_PERIOD), KeyCode::KeypadPeriod);
  EXPECT_EQ(KeyFromSdl(SDLK_7), KeyCode::Alpha7);
  EXPECT_EQ(KeyFromSdl(SDLK_F12), KeyCode::F12);
  EXPECT_EQ(KeyFromSdl(SDLK_LEFT), KeyCode::LeftArrow);
  // An unmapped SDL code gives KeyCode::None, whereas an unknown name gives nullopt.
  EXPECT_EQ(KeyFromSdl(SDLK_LSHIFT), KeyCode::None);
}

}  // namespace
