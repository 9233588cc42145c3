// The menu scene as the player meets it: the start, the panels the battle asks for, the launches and
// their rules, the unlock notices and the campaign map, all pressed through the UI routing.
#include <gtest/gtest.h>

#include <cmath>

#include "MenuTestSupport.h"
#include "content/Content.h"
#include "content/scenes/GamePlay.h"
#include "engine/audio/Audio.h"
#include "engine/ui/UI.h"
#include "game/menu/DaillyGift.h"
#include "game/menu/SavedKeys.h"
#include "game/menu/ScrollSnapRect.h"
#include "game/battle/results/TimeX2.h"
#include "game/services/MusicManager.h"

using engine::GameObject;
using engine::Prefs;
using game::ManagerMenu;

namespace {

class MenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content::RegisterAll(world);
    LoadMenu();  // the launch: a fresh save gets its defaults
  }
  /// Loads the menu scene and runs its first frame (the menu start).
  void LoadMenu() {
    world.LoadSceneNow("Menu");
    world.Tick(kFrame);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  ManagerMenu& menu() { return *ManagerMenu::Instance; }
  Prefs& prefs() { return Prefs::Global(); }
  void Press(const std::string& name) {
    engine::PressResult r = engine::UI::Press(world, name);
    ASSERT_TRUE(r.fired) << name << ": " << r.message;
  }
  bool Shown(const game::ObjRef& o) { return o && o->activeInHierarchy(); }
  /// The locked and open looks of level n on the map.
  bool LooksOpen(int n) {
    const GameObject* state = menu().Obj_Level[n - 1].get();
    EXPECT_NE(state->children()[0]->activeSelf(), state->children()[1]->activeSelf()) << "level " << n;
    return state->children()[1]->activeSelf();
  }
  int StarLook(int n) {
    const GameObject* holder = menu().ObjStar_Level[n - 1].get();
    int shown = 0;
    for (int i = 0; i < 3; ++i)
      if (holder->children()[i]->activeSelf()) shown = shown ? -1 : i + 1;
    return shown;
  }

  static constexpr float kFrame = 1.f / 60;
  menutest::Environment env;
  engine::World world;
};

TEST_F(MenuSceneTest, FreshStartShowsTheStartPanelWithTheNewSave) {
  EXPECT_TRUE(Shown(menu().startPanel));
  EXPECT_FALSE(Shown(menu().menuPanel));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(menu().coinTexts[i]->text(), "1000");
    EXPECT_EQ(menu().dolaTexts[i]->text(), "100");
    EXPECT_EQ(menu().staminaTexts[i]->text(), "100");
  }
  EXPECT_EQ(menu().textLevelHero->text(), "Lv 1");
  EXPECT_EQ(menu().textLevelName->text(), "Level 1");
  EXPECT_EQ(prefs().GetInt("LevelChoose"), 1);
  // The level buttons are numbered on their frames and state holders.
  EXPECT_EQ(menu().Obj_Level.size(), 60u);
  EXPECT_EQ(menu().Obj_Level[41]->children()[2]->GetComponent<engine::Text>()->text(), "42");
  const GameObject* button42 = menu().trans_Btn_Level_Map3->children()[11].get();
  EXPECT_EQ(button42->children()[2]->children()[0]->GetComponent<engine::Text>()->text(), "42");
  EXPECT_TRUE(menu().CheckStructure().empty());
  // The menu music plays; one second later the start event has gone out (to an empty hook).
  EXPECT_TRUE(game::MusicManager::Instance->bg_Menu->isPlaying());
}

TEST_F(MenuSceneTest, TheBattlesSaveDirOpensItsPanelOnTheWayBack) {
  struct Case {
    int saveDir;
    game::ObjRef ManagerMenu::*panel;
  };
  for (Case c : {Case{1, &ManagerMenu::menuPanel}, Case{2, &ManagerMenu::upgradePanel},
                 Case{0, &ManagerMenu::startPanel}, Case{7, &ManagerMenu::startPanel}}) {
    SCOPED_TRACE(c.saveDir);
    prefs().SetInt("SaveDir", c.saveDir);
    LoadMenu();
    EXPECT_TRUE(Shown(menu().*c.panel));
    EXPECT_EQ(prefs().GetInt("SaveDir"), c.saveDir);  // reading it does not reset it
  }
}

TEST_F(MenuSceneTest, CampaignLaunchSpendsFiveStaminaOnceAndLoadsTheBattle) {
  prefs().SetInt("Stamina", 5);
  Press("btnCampain");
  EXPECT_TRUE(Shown(menu().menuPanel));
  Frames(2);  // the map scrolls to the page of the unlock
  Press("BtnLevel1");
  EXPECT_TRUE(Shown(menu().infoPanel));
  Press("btnStart");
  EXPECT_EQ(prefs().GetInt("Stamina"), 0);
  EXPECT_EQ(ManagerMenu::typeMode, 0);
  EXPECT_TRUE(Shown(menu().objLoadScence));
  // A second press while the battle loads must not pay again.
  menu().Btn_Start_Menu();
  EXPECT_EQ(prefs().GetInt("Stamina"), 0);
  auto hero = menutest::Events(world, "hero_using");
  ASSERT_EQ(hero.size(), 1u);
  // The worn weapon's restore at the menu start named the weapon the hero uses.
  EXPECT_EQ(hero[0].parameters,
            (std::vector<engine::AnalyticsParameter>{{"hero_using_weapon", "click_equiped_scimitar"},
                                                     {"hero_level", "hero_level_1"}}));
  Frames(10);
  EXPECT_EQ(world.activeScene(), "GamePlay");
}

TEST_F(MenuSceneTest, TooLittleStaminaOffersTheVideoAndSpendsNothing) {
  prefs().SetInt("Stamina", 4);
  menu().Btn_Start_Menu();
  EXPECT_EQ(prefs().GetInt("Stamina"), 4);
  EXPECT_TRUE(Shown(menu().panel_ThongBao_Stamina));
  EXPECT_FALSE(Shown(menu().objLoadScence));
  Press("btn_Exit_Stamina");
  EXPECT_FALSE(Shown(menu().panel_ThongBao_Stamina));

  // The stamina video's reward: +5, then the level starts and takes 5.
  prefs().SetInt("Stamina", 2);
  menu().Btn_Start_Menu();
  menu().Video_Success_Stamina();
  EXPECT_EQ(prefs().GetInt("Stamina"), 2);
  EXPECT_FALSE(Shown(menu().panel_ThongBao_Stamina));
  EXPECT_TRUE(Shown(menu().objLoadScence));
}

TEST_F(MenuSceneTest, TheStaminaVideoPaysThroughTheAdsFacade) {
  prefs().SetInt("Stamina", 3);
  Frames(5);  // the ads facade has loaded a video
  menu().Btn_Start_Menu();
  Press("btn_Video_Stamina");
  Frames(30);  // the video plays, closes, and pays 0.05 s later
  EXPECT_EQ(prefs().GetInt("Stamina"), 3);
  EXPECT_EQ(world.activeScene(), "GamePlay");
}

TEST_F(MenuSceneTest, SurvivalAndPvpOpenByHeroLevelThroughTheirNotices) {
  prefs().SetInt("LevelHero", 3);
  Frames(2);
  EXPECT_FALSE(Shown(menu().panel_confirmSurvival));
  // Locked: the entry only explains, and the notice's button only closes it.
  Press("btnSurvival");
  EXPECT_EQ(menu().txtConfirmUnlock->text(), "You need to reach level 5 to unlock this mode");
  Press("btnUnlockSurvival");
  EXPECT_FALSE(Shown(menu().panel_confirmSurvival));
  EXPECT_EQ(prefs().GetInt("unlock_survival"), 0);

  prefs().SetInt("LevelHero", 4);
  Frames(1);
  EXPECT_TRUE(Shown(menu().panel_confirmSurvival));
  EXPECT_EQ(menu().txtConfirmUnlock->text(), "<color=orange> Survival </color> mode has been unlocked");
  EXPECT_FALSE(Shown(menu().panel_confirmPvP));
  Press("btnUnlockSurvival");
  EXPECT_EQ(prefs().GetInt("unlock_survival"), 1);
  Frames(2);
  EXPECT_FALSE(Shown(menu().panel_confirmSurvival));
  EXPECT_FALSE(Shown(menu().lockSurvival));
  Press("btnSurvival");
  EXPECT_TRUE(Shown(menu().survivalPanel));
  Press("btnStartSurvival");
  EXPECT_EQ(ManagerMenu::typeMode, 1);
  EXPECT_TRUE(Shown(menu().objLoadScence));
  EXPECT_EQ(prefs().GetInt("Stamina"), 100);  // a survival run costs no stamina
}

TEST_F(MenuSceneTest, NoticesWaitWhileTheDailyGiftShows) {
  prefs().SetInt("LevelHero", 9);
  menu().dailygiftPanel->gameObject().SetActive(true);
  Frames(3);
  EXPECT_FALSE(Shown(menu().panel_confirmSurvival));
  EXPECT_FALSE(Shown(menu().panel_confirmPvP));
  menu().dailygiftPanel->gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(Shown(menu().panel_confirmPvP));
  const GameObject* text = menu().panel_confirmPvP->children()[0]->children()[0].get();
  EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "<color=orange> PvP </color> mode has been unlocked");
}

TEST_F(MenuSceneTest, NoticesSpeakVietnameseOnAVietnameseDevice) {
  engine::Localization::SetLanguage("vi");
  menu().BtnStart_PVP();
  const GameObject* text = menu().panel_confirmPvP->children()[0]->children()[0].get();
  EXPECT_EQ(text->GetComponent<engine::Text>()->text(), "Bạn cần đạt level 10 để mở khóa chế độ này");
}

TEST_F(MenuSceneTest, DailyGiftOpensAfterABattleUntilClaimedWithTheVideo) {
  // openfirst is set by the battle; a claimable day opens the panel once.
  prefs().SetInt("dailygift", 3);
  prefs().SetInt("claimdailygift", 0);
  ManagerMenu::openfirst = true;
  LoadMenu();
  EXPECT_TRUE(menu().dailygiftPanel->gameObject().activeInHierarchy());
  EXPECT_FALSE(ManagerMenu::openfirst);
  EXPECT_TRUE(menu().dailygiftPanel->maskClaim[0]->activeSelf());
  EXPECT_TRUE(menu().dailygiftPanel->imgReceive[2]->activeSelf());
  EXPECT_FALSE(menu().dailygiftPanel->maskClaim[2]->activeSelf());
  // Claimed with the doubling video: never opened.
  prefs().SetInt("claimdailygift", 2);
  ManagerMenu::openfirst = true;
  LoadMenu();
  EXPECT_FALSE(menu().dailygiftPanel->gameObject().activeInHierarchy());
  EXPECT_TRUE(ManagerMenu::openfirst);
}

TEST_F(MenuSceneTest, EveryMenuStartClearsTheOneBattleBoosts) {
  ManagerMenu::itemDef = ManagerMenu::itemHp = ManagerMenu::itemAtk = 1;
  LoadMenu();
  EXPECT_EQ(ManagerMenu::itemDef + ManagerMenu::itemHp + ManagerMenu::itemAtk, 0);
}

TEST_F(MenuSceneTest, BoostWidgetsShowOnlyForRunningBoostsAndCountTheirKeysDownToZero) {
  struct Case {
    int coin, exp;
  };
  for (Case c : {Case{45, 0}, Case{0, 70}, Case{125, 3}, Case{0, 0}, Case{-4, 0}}) {
    SCOPED_TRACE(testing::Message() << "X2Coin " << c.coin << ", X2Exp " << c.exp);
    prefs().SetInt("X2Coin", c.coin);
    prefs().SetInt("X2Exp", c.exp);
    LoadMenu();
    EXPECT_EQ(Shown(menu().timeX2_Coin), c.coin > 0);
    EXPECT_EQ(Shown(menu().obj_X2_Coin), c.coin > 0);
    EXPECT_EQ(Shown(menu().timeX2_Exp), c.exp > 0);
    EXPECT_EQ(Shown(menu().obj_X2_Exp), c.exp > 0);
    auto clock = [&](const game::ObjRef& widget) {
      auto* t = widget->GetComponent<game::TimeX2>();
      return t->textClockMinus->text() + ":" + t->textClockSec->text();
    };
    if (c.coin == 125) EXPECT_EQ(clock(menu().timeX2_Coin), "02:05");
    // One second of the boost per 1.1 s of the menu's time.
    Frames(67);
    EXPECT_EQ(prefs().GetInt("X2Coin"), c.coin > 0 ? c.coin - 1 : c.coin);
    EXPECT_EQ(prefs().GetInt("X2Exp"), c.exp > 0 ? c.exp - 1 : 0);
    if (c.coin == 125) EXPECT_EQ(clock(menu().timeX2_Coin), "02:04");
    // A boost that runs out stops at 0 and its widget goes.
    if (c.exp == 3) {
      Frames(4 * 67);
      EXPECT_EQ(prefs().GetInt("X2Exp"), 0);
      EXPECT_FALSE(Shown(menu().timeX2_Exp));
    }
  }
}

TEST_F(MenuSceneTest, PanelsOpenAndCloseWithTheirSoundsAndEvents) {
  struct Case {
    const char* open;
    const char* back;
    game::ObjRef ManagerMenu::*panel;
    const char* event;
  };
  for (Case c : {Case{"btnShop", "btnShop_Back", &ManagerMenu::shopPanel, "click_shop"},
                 Case{"btnUpgrade", "btnUpgrade_Back", &ManagerMenu::upgradePanel, "click_blacksmith"},
                 Case{"btnInventory", "btnInventory_Back", &ManagerMenu::inventoryPanel, "click_character"},
                 Case{"btnMission", "btnMission_Back", &ManagerMenu::missionPanel, "click_dailyquest"},
                 Case{"btnFaceBook", "btnFacebook_Back", &ManagerMenu::faceBookPanel, "click_social network"},
                 Case{"btn_Wheel", "btn_Wheel_Close", &ManagerMenu::obj_Wheel, "click_lucky_wheel"},
                 Case{"btn_Card", "btn_Card_Exit", &ManagerMenu::obj_Card_Panel, "click_speacial_box"}}) {
    SCOPED_TRACE(c.open);
    Press(c.open);
    EXPECT_TRUE(Shown(menu().*c.panel));
    auto events = menutest::Events(world, "main_screen");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().parameters,
              (std::vector<engine::AnalyticsParameter>{{"click_on_main", c.event}}));
    Press(c.back);
    EXPECT_FALSE(Shown(menu().*c.panel));
    EXPECT_TRUE(Shown(menu().startPanel));
  }
  // A coin "+" button opens the shop on its coin tab.
  Press("btn_Plus_Coin_Start");
  EXPECT_TRUE(Shown(menu().obj_Shop_Coin));
  EXPECT_FALSE(Shown(menu().obj_Shop_Item));
}

TEST_F(MenuSceneTest, EverySoundOfTheCatalogueIsHeardInTheShippedGame) {
  // The persistent sound facade of the shipped scene has a clip for every operation: none is silent.
  game::MusicManager& music = *game::MusicManager::Instance;
  engine::NullAudioBackend& audio = *world.Get<engine::Audio>().recording();
  for (int i = 0; i < game::MusicManager::kSoundCount; ++i) {
    auto s = static_cast<game::MusicManager::Snd>(i);
    audio.Clear();
    music.Play(s);
    auto played = audio.clipsPlayed();
    ASSERT_EQ(played.size(), 1u) << game::MusicManager::OperationName(s);
    EXPECT_FALSE(played[0].empty()) << game::MusicManager::OperationName(s);
  }
}

TEST_F(MenuSceneTest, OptionsPanelFlipsTheSoundSwitch) {
  Press("btn_Option");
  EXPECT_TRUE(menu().obj_Option->activeInHierarchy());
  Press("btnSound");
  EXPECT_EQ(prefs().GetInt("Sfx"), 0);
  EXPECT_FALSE(world.Get<engine::Audio>().Switch(engine::AudioKind::Effect));
  Press("btn_Option_Exit");
  EXPECT_FALSE(menu().obj_Option->activeInHierarchy());
}

// ---- campaign map ----

TEST_F(MenuSceneTest, DifficultyTabsFollowTheUnlockChain) {
  struct Case {
    int unlock1, unlock2, tab, modeAfter, lastOpen;
  };
  for (Case c : {Case{15, 1, 2, 1, 0}, Case{16, 20, 2, 2, 15}, Case{60, 20, 2, 2, 20}, Case{60, 15, 3, 1, 0},
                 Case{60, 16, 3, 3, 3}}) {
    SCOPED_TRACE(testing::Message() << "Unlock1 " << c.unlock1 << " Unlock2 " << c.unlock2 << " tab "
                                    << c.tab);
    prefs().SetInt("Mode", 1);
    prefs().SetInt("Unlock1", c.unlock1);
    prefs().SetInt("Unlock2", c.unlock2);
    prefs().SetInt("Unlock3", 3);
    menu().Btn_Mode(1);
    menu().Btn_Mode(c.tab);
    EXPECT_EQ(prefs().GetInt("Mode"), c.modeAfter);
    for (int n = 1; n <= 60; ++n) EXPECT_EQ(LooksOpen(n), n <= c.lastOpen) << "level " << n;
    // A locked difficulty still shows its map, while the title and the mark stay those chosen before.
    EXPECT_TRUE(menu().maps[c.tab - 1]->activeSelf());
    EXPECT_TRUE((c.modeAfter == 1   ? menu().obj_E
                 : c.modeAfter == 2 ? menu().obj_N
                                    : menu().obj_H)
                    ->activeSelf());
  }
}

TEST_F(MenuSceneTest, ALevelShownLockedCannotBeChosen) {
  prefs().SetInt("Unlock1", 16);
  prefs().SetInt("Unlock2", 20);
  menu().Btn_Mode(2);
  ASSERT_EQ(prefs().GetInt("Mode"), 2);
  EXPECT_EQ(prefs().GetInt("LevelChoose"), 20);
  EXPECT_FALSE(LooksOpen(18));
  auto label = [&](int n) {
    return menu().Obj_Level[n - 1]->parent()->children()[2]->children()[0]->GetComponent<engine::Text>();
  };
  menu().CloseInfoPanel();
  menu().LoadLevel(label(18));
  EXPECT_EQ(prefs().GetInt("LevelChoose"), 20);
  EXPECT_FALSE(menu().infoPanel->activeSelf());
  menu().LoadLevel(label(12));
  EXPECT_EQ(prefs().GetInt("LevelChoose"), 12);
  EXPECT_EQ(menu().textLevelName->text(), "Level 12");
  EXPECT_TRUE(menu().infoPanel->activeSelf());
  // On a tab that is not the stored difficulty's (Hard, closed), a choice changes nothing.
  prefs().SetInt("Unlock2", 5);
  menu().Btn_Mode(3);
  EXPECT_EQ(prefs().GetInt("Mode"), 2);
  menu().CloseInfoPanel();
  menu().LoadLevel(label(2));
  EXPECT_FALSE(menu().infoPanel->activeSelf());
  EXPECT_EQ(prefs().GetInt("LevelChoose"), 12);
  // The label is read back as a number: something else is refused with a message.
  engine::Log::Enabled() = false;
  label(3)->SetText("three");
  menu().Btn_Mode(2);
  menu().LoadLevel(label(3));
  EXPECT_EQ(prefs().GetInt("LevelChoose"), 5);
}

TEST_F(MenuSceneTest, EveryLevelLabelReadsBackAsItsLevel) {
  prefs().SetInt("Unlock1", 60);
  menu().Btn_Mode(1);
  for (int n = 1; n <= 60; ++n) {
    const GameObject* frame = menu().Obj_Level[n - 1]->parent()->children()[2].get();
    menu().LoadLevel(frame->children()[0]->GetComponent<engine::Text>());
    EXPECT_EQ(prefs().GetInt("LevelChoose"), n);
  }
}

TEST_F(MenuSceneTest, StarsShowHowManyWereEarnedWhicheverTheyAre) {
  prefs().SetInt(game::StarKey(1, 1, 7), 1);
  prefs().SetInt(game::StarKey(1, 3, 7), 1);
  prefs().SetInt(game::StarKey(1, 2, 8), 1);
  for (int s = 1; s <= 3; ++s) prefs().SetInt(game::StarKey(1, s, 9), 1);
  prefs().SetInt(game::StarKey(2, 1, 7), 1);
  prefs().SetInt("Unlock1", 10);
  menu().Btn_Mode(1);
  EXPECT_EQ(StarLook(7), 2);
  EXPECT_EQ(StarLook(8), 1);
  EXPECT_EQ(StarLook(9), 3);
  EXPECT_EQ(StarLook(10), 0);
  // The preview marks the stars earned on the chosen level.
  menu().Get_Info_Data(7, 1);
  EXPECT_TRUE(menu().objS1->activeSelf());
  EXPECT_FALSE(menu().objS2->activeSelf());
  EXPECT_TRUE(menu().objS3->activeSelf());
}

TEST_F(MenuSceneTest, EasyTabScrollsToThePageOfTheUnlockAndChoosesIt) {
  prefs().SetInt("Unlock1", 31);
  menu().Btn_Mode(1);
  EXPECT_FLOAT_EQ(menu().scrollSnapRect->position(), 0.66f);
  EXPECT_NEAR(menu().scrollSnapRect->scrollRect->horizontalNormalizedPosition(), 0.66f, 1e-4);
  EXPECT_EQ(menu().textLevelName->text(), "Level 31");
  EXPECT_EQ(prefs().GetInt("LevelChoose"), 31);
  // The page's buttons are the ones the player can press.
  Press("btnCampain");
  Frames(2);
  EXPECT_EQ(engine::UI::Press(world, "BtnLevel1").failure, engine::PressFailure::OutsideView);
  Press("BtnLevel31");
  EXPECT_TRUE(Shown(menu().infoPanel));
}

TEST_F(MenuSceneTest, PreviewSumsTheLevelsRewardsAndConditions) {
  const game::GameData& data = content::BattleGameData();
  ASSERT_EQ(data.dCoinMission.Hard_Level.size(), 60u);
  menu().Get_Info_Data(60, 3);
  const auto& row = data.dCoinMission.Hard_Level[59];
  EXPECT_EQ(menu().coin_Text_Menu->text(),
            std::to_string(row.coinEnemy + row.coinStar1 + row.coinStar2 + row.coinStar3));
  EXPECT_EQ(menu().gemText_Menu->text(), std::to_string(row.dolaStar1 + row.dolaStar2 + row.dolaStar3));
  EXPECT_EQ(menu().exp_Text_Menu->text(), std::to_string(row.expStar1 + row.expStar2 + row.expStar3));
  EXPECT_EQ(menu().textS3->text(), data.dInfoComplete.Level[59].c3);
  // The highlight follows the previewed level.
  const GameObject* frame = menu().trans_Btn_Level_Map4->children()[14]->children()[2].get();
  EXPECT_TRUE(frame->children()[1]->activeSelf());
}

TEST_F(MenuSceneTest, ASceneWithoutItsPartsIsRefusedWithTheirNames) {
  ManagerMenu bare;
  std::vector<std::string> problems = bare.CheckStructure();
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(std::find(problems.begin(), problems.end(), "ManagerMenu.objLoadScence is not set"),
            problems.end());
}

}  // namespace
