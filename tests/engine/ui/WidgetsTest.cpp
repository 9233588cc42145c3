// Images, sliders, toggles, input fields and scroll lists.
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

using Widgets = UiFixture;

// Drives the widgets through their own setters and through the pointer, press and typing calls of
// the UI, then checks the values and events that result. Each Widgets test builds its objects on
// the fixture's canvas, and the design-pixel positions given to Box are also used as pointer
// positions. Listeners append to local vectors, so a missing, extra or misordered notice fails a
// test as much as a wrong final value. The sprite test at the end uses no scene and checks which
// pixels a cut takes.
TEST_F(Widgets, FillAmountStaysWithinZeroAndOne) {
  UIImage* bar = Panel("HpBar", 640, 360, 200, 20);
  bar->type = UIImage::Type::Filled;
  const std::pair<float, float> cases[] = {{0.3f, 0.3f}, {-0.5f, 0}, {1.7f, 1}, {NAN, 0}, {INFINITY, 1}};
  for (auto [in, out] : cases) {
    bar->SetFillAmount(in);
    EXPECT_FLOAT_EQ(bar->fillAmount(), out) << in;
  }
}

TEST_F(Widgets, SliderClampsNotifiesOnChangeAndFollowsADrag) {
  GameObject* o = Box("sl_Wave", 640, 360, 400, 20);
  auto* s = o->AddComponent<Slider>();
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // Raising the maximum leaves the value at its start, so it sends no notice. Lowering it to 30
  // further down pulls 45 along and does send one.
  s->SetMaxValue(45);
  s->SetValue(12);
  s->SetValue(12);   // unchanged: no notice
  s->SetValue(100);  // clamped to the maximum
  s->SetMaxValue(30);
  EXPECT_EQ(seen, (std::vector<float>{12, 45, 30}));
  EXPECT_FLOAT_EQ(s->normalizedValue(), 1);

  s->wholeNumbers = true;
  // The 400-wide slider centred on 640 runs from 440 to 840, so 540 is 0.25 of the way and 0.25 *
  // 30 = 7.5.
  ui.PointerDown({440 + 100, 360});  // a quarter along
  ui.PointerUp({440 + 100, 360});
  EXPECT_FLOAT_EQ(s->value(), 8);  // 7.5 rounded
  s->SetInteractable(false);
  // The right end would give 30 if the slider still took input.
  ui.PointerDown({840, 360});
  ui.PointerUp({840, 360});
  EXPECT_FLOAT_EQ(s->value(), 8);
}

TEST_F(Widgets, ToggleFlipsOnClickWhenInteractable) {
  GameObject* o = Box("obj_Sound", 640, 360, 80, 80);
  auto* t = o->AddComponent<Toggle>();
  std::vector<bool> seen;
  t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  // A new toggle is on, so the first press reports false and the second true.
  EXPECT_TRUE(UI::Press(world, "obj_Sound"));
  EXPECT_TRUE(UI::Press(world, "obj_Sound"));
  t->SetInteractable(false);
  EXPECT_EQ(UI::Press(world, "obj_Sound").failure, PressFailure::NotInteractable);
  t->SetIsOnWithoutNotify(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(Widgets, InputFieldLimitsCharactersNotBytes) {
  GameObject* o = Box("InputName", 640, 360, 300, 50);
  auto* field = o->AddComponent<InputField>();
  field->SetCharacterLimit(8);
  // The cut falls after the V: six letters, a space and one more letter make 8 characters, though
  // ễ alone is three bytes.
  field->SetText("Nguyễn Văn An");
  EXPECT_EQ(field->text(), "Nguyễn V");
  field->Backspace();
  field->Backspace();
  EXPECT_EQ(field->text(), "Nguyễn");
  // Six characters are present, so two places are left. The newline is dropped without using one,
  // which lets đ in as the eighth.
  field->Append("ắ\nđi\x01xyz");  // control characters are dropped; only two characters fit
  EXPECT_EQ(field->text(), "Nguyễnắđ");
  field->SetCharacterLimit(3);
  EXPECT_EQ(field->text(), "Ngu");
}

TEST_F(Widgets, APressFocusesAFieldAndTypingEndsWithOneEndEditEvent) {
  GameObject* o = Box("InputName", 640, 360, 300, 50);
  auto* field = o->AddComponent<InputField>();
  field->SetCharacterLimit(12);
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
  MakeButton("BtnOk", 640, 500);

  ui.TypeText("ignored");  // nothing is focused yet
  ASSERT_TRUE(UI::Press(world, "InputName"));
  EXPECT_TRUE(field->isFocused());
  ui.TypeText("Trần Thị Mỹ Linh");
  ui.Submit();
  EXPECT_FALSE(field->isFocused());
  ASSERT_TRUE(UI::Press(world, "InputName"));
  // Focusing again keeps the earlier text, so this removes its trailing space and the second event
  // carries 11 characters.
  ui.Backspace();
  ASSERT_TRUE(UI::Press(world, "BtnOk"));  // pressing elsewhere ends the edit
  EXPECT_EQ(ended,
            (std::vector<std::string>{"Trần Thị Mỹ ", "Trần Thị Mỹ"}));  // 12 characters, then one less
  EXPECT_EQ(ui.focusedInput(), nullptr);
}

TEST_F(Widgets, PagedListPositionsMapToTheContent) {
  GameObject* view = Box("Scroll View", 640, 360, 400, 300);
  auto* scroll = view->AddComponent<ScrollRect>();
  // The content's left edge starts at 1240 - 800 = 440, the same as the view's left edge at 640 -
  // 200, which is position 0.
  GameObject* content = Box("Content", 640 + 600, 360, 1600, 300, view);
  scroll->content = content->GetComponent<RectTransform>();
  const std::pair<float, float> pages[] = {{0, 0}, {0.33f, 0.33f}, {0.66f, 0.66f},
                                           {1, 1}, {1.5f, 1},      {-1, 0}};
  for (auto [set, read] : pages) {
    scroll->SetHorizontalNormalizedPosition(set);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), read, 1e-4) << set;
  }
  scroll->SetHorizontalNormalizedPosition(0.5f);  // 1200 hidden, half of it to the left
  Vec2 centre;
  ASSERT_TRUE(ui.ScreenCenterOf(*content, &centre));
  EXPECT_NEAR(centre.x, 640, 1e-3);
}

}  // namespace

namespace {

TEST(Sprites, ACutSpriteIsMeasuredFromTheImagesLowerLeftCorner) {
  auto img = std::make_shared<Image>();
  img->width = 4;
  img->height = 4;
  for (int row = 0; row < 4; ++row)  // rows top to bottom, as in the file; red = 10 * row + column
    for (int col = 0; col < 4; ++col)
      for (int ch = 0; ch < 4; ++ch) img->rgba.push_back(ch == 0 ? static_cast<uint8_t>(10 * row + col) : 255);
  // The cut starts at the lower-left corner while rows are stored from the top, so it covers file
  // rows 2 and 3, columns 0 and 1: reds 20, 21, 30, 31.
  SpritePtr s = Sprite::Create("avatar", img, 0, 0, 2, 2, {0, 0});
  EXPECT_EQ(s->size, (Vec2{2, 2}));
  Image cut = s->Pixels();
  ASSERT_EQ(cut.rgba.size(), 16u);
  EXPECT_EQ(cut.rgba[0], 20);       // top-left of the cut: third file row
  EXPECT_EQ(cut.rgba[4], 21);
  EXPECT_EQ(cut.rgba[8], 30);       // bottom row of the image
  EXPECT_EQ(Sprite::Create("big", img, 3, 3, 9, 9, {0, 0})->size, (Vec2{1, 1}));  // clipped to the image
  EXPECT_EQ(Sprite::Create("none", nullptr, 0, 0, 69, 69, {0, 0})->Pixels().rgba.size(), 0u);
}

}  // namespace
