// The profile popup pressed through the UI: the generated name, the free rename and the paid ones,
// the name rule (trimmed, 4 to 25 characters counted as code points), the random name, and the
// avatar: built-in, or the saved social picture with its fallback when the file is gone.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "MenuTestSupport.h"
#include "content/Content.h"
#include "engine/storage/Png.h"
#include "engine/ui/UI.h"

using game::ManagerMenu;

namespace {

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll(world);
    LoadMenu();
  }
  void LoadMenu() {
    world.LoadSceneNow("Menu");
    world.Tick(kFrame);
  }
  ManagerMenu& menu() { return *ManagerMenu::Instance; }
  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
    world.Tick(kFrame);
  }
  /// Opens the profile (closing what the last confirmation left open).
  void Open() {
    if (menu().obj_Panel_UserNam->activeSelf()) menu().Exit_UserName();
    Press("btn_Open_UserName");
  }
  /// Opens the editor, types `name` and confirms it.
  void TypeName(const std::string& name) {
    Open();
    Press("btn_Edit");
    menu().inputField_User->SetText(name);
    Press("btn_OK_Edit");
  }
  std::string Name() { return prefs().GetString("Name"); }
  std::string ConfirmLabel(const game::ButtonRef& b) {
    return b->gameObject().children()[0]->GetComponent<engine::Text>()->text();
  }

  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  engine::World world;
};

TEST_F(ProfileTest, AFreshSaveGetsAGeneratedNameShownOnEveryScreen) {
  const std::string name = Name();
  EXPECT_TRUE(std::regex_match(name, std::regex("Player([0-9]|[1-9][0-9]|[1-9][0-9][0-9])"))) << name;
  EXPECT_EQ(menu().textNameStart->text(), name);
  EXPECT_EQ(menu().textName_Upgrade->text(), name);
  LoadMenu();
  EXPECT_EQ(Name(), name) << "drawn once";
}

TEST_F(ProfileTest, TheFreeRenameThenFiftyGemsARename) {
  prefs().SetInt("namehero", 1);
  prefs().SetInt("DoLa", 0);
  LoadMenu();  // the first menu after the first win offers the free rename
  EXPECT_EQ(prefs().GetInt("namehero"), 2);
  ASSERT_TRUE(menu().obj_Panel_UserNam->activeSelf());
  EXPECT_EQ(ConfirmLabel(menu().btn_OK_Info), "OK");
  Press("btn_Edit");
  menu().inputField_User->SetText("Hùng");  // four Vietnamese letters, more bytes
  Press("btn_OK_Edit");
  EXPECT_EQ(Name(), "Hùng");
  EXPECT_EQ(prefs().GetInt("namehero"), 3);
  EXPECT_EQ(menu().textNameStart->text(), "Hùng");
  EXPECT_TRUE(menu().obj_ThanhCong->activeSelf());

  Press("btn_Exit_ThanhCong");
  Press("btn_Open_UserName");
  EXPECT_EQ(ConfirmLabel(menu().btn_OK_Info), "50");
  prefs().SetInt("DoLa", 49);
  Press("btn_Edit");
  menu().inputField_User->SetText("Minh Anh");
  Press("btn_OK_Edit");
  EXPECT_EQ(Name(), "Hùng") << "49 gems are not enough";
  prefs().SetInt("DoLa", 50);
  Press("btn_OK_Edit");
  EXPECT_EQ(Name(), "Minh Anh");
  EXPECT_EQ(prefs().GetInt("DoLa"), 0);
}

TEST_F(ProfileTest, TheNameRule) {
  prefs().SetInt("DoLa", 1000);
  prefs().SetString("Name", "Kai Storm");
  const struct {
    const char* typed;
    const char* stored;  // the name afterwards
  } cases[] = {
      {"abc", "Kai Storm"},                          // three characters
      {"Kai Storm", "Kai Storm"},                    // the current name
      {"   ab   ", "Kai Storm"},                     // two once trimmed
      {"  Lan Anh  ", "Lan Anh"},                    // trimmed
      {"Đức", "Lan Anh"},                            // three Vietnamese letters
      {"Nguyễn Văn Tuấn Anh Dũng", "Nguyễn Văn Tuấn Anh Dũng"},  // 24 characters, 31 bytes
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxy"},  // the field keeps 25
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeName(c.typed);
    EXPECT_EQ(Name(), c.stored);
  }
  // A longer name from elsewhere than the field (the random name, a stored one) is refused too.
  EXPECT_EQ(ManagerMenu::ValidName("abcdefghijklmnopqrstuvwxyz"), "");
}

TEST_F(ProfileTest, ARandomNameIsTwoWordsAndWaitsForTheConfirmation) {
  prefs().SetInt("DoLa", 100);
  const std::string before = Name();
  world.random().Script({0.0, 0.999});  // the first first name, the 300th last name
  Press("btn_Open_UserName");
  Press("btn_RandomName");
  const std::string drawn = menu().dName.FirstName[0] + " " + menu().dName.LastName[299];
  EXPECT_EQ(menu().text_User->text(), drawn);
  EXPECT_EQ(menu().inputField_User->text(), drawn);
  EXPECT_EQ(Name(), before);
  Press("btn_OK_Info");
  EXPECT_EQ(Name(), drawn);
  EXPECT_EQ(prefs().GetInt("DoLa"), 50);
  // Confirming the same name again would take 50 gems for nothing.
  Open();
  Press("btn_OK_Info");
  EXPECT_EQ(prefs().GetInt("DoLa"), 50);
}

TEST_F(ProfileTest, TheSocialPictureIsTheAvatarUntilABuiltInOneIsAccepted) {
  // A 128 x 128 picture whose lower-left 69 x 69 pixels are red, the rest blue.
  engine::Image picture{128, 128, std::vector<uint8_t>(128 * 128 * 4)};
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      uint8_t* p = &picture.rgba[(y * 128 + x) * 4];
      const bool lowerLeft = x < 69 && y >= 128 - 69;  // rows run top down
      p[0] = lowerLeft ? 255 : 0;
      p[2] = lowerLeft ? 0 : 255;
      p[3] = 255;
    }
  ASSERT_TRUE(engine::WritePng(env.dir.path() + "/Screen.png", picture));
  prefs().SetInt("Index_Avatar_FaceBook", 1);
  LoadMenu();
  const engine::SpritePtr& shown = menu().ig_Avatar_Start->sprite();
  ASSERT_TRUE(shown && shown->texture);
  engine::Image cut = shown->Pixels();
  EXPECT_EQ(cut.width, 69);
  EXPECT_EQ(cut.height, 69);
  for (size_t i = 0; i < cut.rgba.size(); i += 4) ASSERT_EQ(cut.rgba[i], 255) << "pixel " << i / 4;
  EXPECT_EQ(menu().ig_Avatar_PopUp->sprite(), shown);

  Press("btn_Open_UserName");
  Press("btn_Enb_Panel_Avatar");
  Press("btn_Avatar3");
  const auto& marks = menu().list_Btn_Changer[3]->children();
  EXPECT_TRUE(marks[0]->activeSelf() && marks[1]->activeSelf());
  EXPECT_FALSE(menu().list_Btn_Changer[0]->children()[0]->activeSelf());
  Press("btn_Accept_Avatar");
  EXPECT_EQ(prefs().GetInt("Index_Avatar"), 3);
  EXPECT_EQ(prefs().GetInt("Index_Avatar_FaceBook"), 2);
  EXPECT_EQ(menu().ig_Avatar_Start->spriteName(), menu().list_Avatar[3]);
}

TEST_F(ProfileTest, AMissingSocialPictureFallsBackToTheChosenAvatar) {
  prefs().SetInt("Index_Avatar_FaceBook", 1);
  prefs().SetInt("Index_Avatar", 4);
  ASSERT_FALSE(std::filesystem::exists(env.dir.path() + "/Screen.png"));
  LoadMenu();
  EXPECT_EQ(menu().ig_Avatar_Start->spriteName(), menu().list_Avatar[4]);
  // A stored index out of the list shows the nearest avatar rather than nothing.
  prefs().SetInt("Index_Avatar_FaceBook", 0);
  prefs().SetInt("Index_Avatar", 42);
  LoadMenu();
  EXPECT_EQ(menu().ig_Avatar_Start->spriteName(), menu().list_Avatar.back());
}

}  // namespace
