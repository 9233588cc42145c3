// The menu's social panel against the social and remote-settings stand-ins, pressed through the UI:
// the rewarded channels, the day's shares, the gift codes and the social login's picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MenuTestSupport.h"
#include "content/Content.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"
#include "engine/storage/Png.h"
#include "engine/ui/UI.h"
#include "game/menu/Panel_Facebook.h"
#include "game/services/FBManagerEvent.h"

using game::ManagerMenu;

namespace {

class SocialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::Global() = engine::Settings();
    content::RegisterAll(world);
    world.LoadSceneNow("Menu");
    world.Tick(kFrame);
    Press("btnFaceBook");
  }
  void TearDown() override { engine::Settings::Global() = engine::Settings(); }
  ManagerMenu& menu() { return *ManagerMenu::Instance; }
  game::Panel_Facebook& panel() { return *menu().panel_Facebook; }
  engine::Prefs& prefs() { return engine::Prefs::Global(); }
  int Int(const char* key) { return prefs().GetInt(key); }
  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
    world.Tick(kFrame);
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) world.Tick(kFrame);
  }
  const std::vector<std::string>& Opened() { return engine::Device::Global().openedUrls(); }
  /// Logs in through a button that needs the login (its first press only starts the login).
  void LogIn() {
    Press("btn_LikePage_Go");
    Seconds(0.2f);
    ASSERT_TRUE(game::FBManagerEvent::Instance->Check_Login_State());
  }
  void Redeem(const std::string& code) {
    panel().inputField_Gif_Code->SetText(code);
    Press("btn_Accept_Gif_Code");
  }
  std::string PictureFile() { return env.dir.path() + "/Screen.png"; }

  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  engine::World world;
};

TEST_F(SocialTest, ASecondChannelRewardsItsFirstVisitOnly) {
  const int coins = Int("Coin"), gems = Int("DoLa");
  const size_t opened = Opened().size();
  Press("btn_Instagram_Go");
  ASSERT_EQ(Opened().size(), opened + 1);
  EXPECT_EQ(Opened().back(), "https://example.com/brawler/instagram");
  EXPECT_EQ(Int("Instagram"), 1);
  // Credited with its flag: leaving the game for the link loses nothing.
  EXPECT_EQ(Int("Coin"), coins + panel().coin_Share);
  EXPECT_EQ(Int("DoLa"), gems + panel().gem_Share);
  EXPECT_FALSE(panel().obj_Panel_Congra_Facebook->activeSelf());
  Seconds(0.3f);
  EXPECT_TRUE(panel().obj_Panel_Congra_Facebook->activeSelf());
  EXPECT_TRUE(panel().obj_Lock_Instagram->activeSelf());
  Press("btn_Ok_Exit");
  EXPECT_FALSE(panel().obj_Panel_Congra_Facebook->activeSelf());
  // Again: the link only (the cover takes the presses; the handler itself opens the link only).
  panel().Instagram_Go();
  Seconds(0.5f);
  EXPECT_EQ(Opened().size(), opened + 2);
  EXPECT_EQ(Int("Coin"), coins + panel().coin_Share);
  EXPECT_FALSE(panel().obj_Panel_Congra_Facebook->activeSelf());
}

TEST_F(SocialTest, TwoSharesADayCountTwiceAndPayOnce) {
  EXPECT_EQ(panel().text_GO_Share->text(), "LOGIN");
  Press("btn_Share_Go");  // logs in only
  Seconds(0.2f);
  EXPECT_EQ(Int("M_SL13"), 0);
  EXPECT_EQ(panel().text_GO_Share->text(), "SHARE");
  const int coins = Int("Coin");
  Press("btn_Share_Go");
  Seconds(0.5f);
  Press("btn_Ok_Exit");
  EXPECT_TRUE(panel().obj_Lock_Share->activeSelf());
  panel().Share_Go();  // the cover is shown; the handler shares again
  Seconds(0.5f);
  EXPECT_EQ(Int("M_SL13"), 2);
  EXPECT_EQ(Int("Share"), 1);
  EXPECT_EQ(Int("Coin"), coins + panel().coin_Share);
  // A cancelled share counts nothing.
  engine::Settings::Global().Set("social.share", "cancelled");
  panel().Share_Go();
  Seconds(0.5f);
  EXPECT_EQ(Int("M_SL13"), 2);
}

TEST_F(SocialTest, GiftCodesAreExactAndRedeemedOnce) {
  // The remote settings: slot 1 "WELCOME" 1000, slot 2 "BRAWLER" 2000, slot 3 "SPECIAL" disabled.
  const int coins = Int("Coin");
  Redeem("BRAWLER");
  EXPECT_EQ(prefs().GetString("Code0"), "BRAWLER");
  EXPECT_EQ(Int("AmountCode"), 1);
  EXPECT_EQ(Int("Coin"), coins + 2000);
  EXPECT_TRUE(panel().obj_Congratulation->activeSelf());
  EXPECT_EQ(panel().text_Congra->text(), "2000");
  EXPECT_EQ(panel().inputField_Gif_Code->text(), "");
  Press("btn_Exit_Congra");
  for (const char* refused : {"BRAWLER", "brawler", "BRAWLER ", "SPECIAL", ""}) {
    SCOPED_TRACE(refused);
    Redeem(refused);
    EXPECT_TRUE(panel().panel_Error_GifCode->activeSelf());
    EXPECT_EQ(panel().inputField_Gif_Code->text(), refused) << "kept until the popup closes";
    Press("btn_Ok");
    EXPECT_FALSE(panel().panel_Error_GifCode->activeSelf());
    EXPECT_EQ(panel().inputField_Gif_Code->text(), "");
  }
  EXPECT_EQ(Int("AmountCode"), 1);
  EXPECT_EQ(Int("Coin"), coins + 2000);
}

TEST_F(SocialTest, EachLoginsPictureBecomesTheAvatarAndIsKept) {
  LogIn();
  Seconds(0.2f);
  EXPECT_EQ(Int("Index_Avatar_FaceBook"), 1);
  EXPECT_EQ(Int("Check_Save_Avater"), 1);
  ASSERT_TRUE(menu().ig_Avatar_Start->sprite() && menu().ig_Avatar_Start->sprite()->texture);
  EXPECT_EQ(menu().ig_Avatar_Start->sprite()->Pixels().width, 69);
  engine::Image kept;
  ASSERT_TRUE(engine::ReadPng(PictureFile(), &kept));
  EXPECT_EQ(kept.width, 128);

  // A built-in avatar, then another login: the picture is the avatar again, and the file is the
  // new login's (here: written over a damaged one).
  Press("btnFacebook_Back");
  Press("btn_Open_UserName");
  Press("btn_Enb_Panel_Avatar");
  Press("btn_Avatar2");
  Press("btn_Accept_Avatar");
  EXPECT_EQ(Int("Index_Avatar_FaceBook"), 2);
  { std::ofstream(PictureFile()) << "not a picture"; }
  game::FBManagerEvent::Instance->LoginCallback({});
  EXPECT_EQ(Int("Index_Avatar_FaceBook"), 0);
  Seconds(0.2f);
  EXPECT_EQ(Int("Index_Avatar_FaceBook"), 1);
  ASSERT_TRUE(engine::ReadPng(PictureFile(), &kept));
  EXPECT_NE(menu().ig_Avatar_Start->spriteName(), menu().list_Avatar[2]);
}

TEST_F(SocialTest, ACancelledLoginChangesNothing) {
  engine::Settings::Global().Set("social.login", "cancelled");
  Press("btn_JoinGroup_Go");
  Seconds(0.3f);
  EXPECT_FALSE(game::FBManagerEvent::Instance->Check_Login_State());
  EXPECT_EQ(panel().text_GO_JoinGroup->text(), "LOGIN");
  EXPECT_EQ(Int("JoinGroup"), 0);
  EXPECT_FALSE(std::filesystem::exists(PictureFile()));
}

}  // namespace
