// The audio facade: the sound catalogue's rules, the music rules and the two switches.
#include <gtest/gtest.h>

#include <set>

#include "../menu/MenuTestSupport.h"
#include "engine/audio/Audio.h"
#include "game/services/MusicManager.h"
#include "game/services/OptionMusic.h"

using engine::AudioKind;
using engine::AudioSource;
using game::MusicManager;
using Snd = game::MusicManager::Snd;

namespace {

// The facade is wired by hand to sources that play into a recording backend, so the tests can read
// which clips were started and at what volume they sound.
class MusicManagerTest : public ::testing::Test {
 protected:
  // The switches are saved before the facade is made, because it takes them over at its creation.
  void SetUp() override {
    engine::Prefs::Global().SetInt("Sfx", 1);
    engine::Prefs::Global().SetInt("Mfx", 1);
    facade = MakeFacade("MusicManager");
  }

  MusicManager* MakeFacade(const std::string& name) {
    MusicManager* m = nullptr;
    world.Build([&] {
      engine::GameObject* obj = world.CreateObject(name);
      m = obj->AddComponent<MusicManager>();
      auto source = [&](const std::string& n, AudioKind kind, bool loop) {
        return world.CreateObject(n, obj)->AddComponent<AudioSource>("", kind, loop);
      };
      m->bg_Menu = source("bg_Menu", AudioKind::Music, true);
      m->bg_Menu->clip = "bg_menu";
      // Names and clips count from 1 while the array counts from 0: index 0 holds bg_map1.
      for (int i = 0; i < 6; ++i) {
        m->bg_Map_Menu[i] = source("bg_Map" + std::to_string(i + 1) + "_Menu", AudioKind::Music, true);
        m->bg_Map_Menu[i]->clip = "bg_map" + std::to_string(i + 1);
      }
      m->bg_PvP = source("bg_PvP", AudioKind::Music, true);
      m->bg_PvP->clip = "bg_pvp";
      m->sound = source("sound", AudioKind::Effect, false);
    });
    return m;
  }
  engine::NullAudioBackend& backend() { return *world.Get<engine::Audio>().recording(); }
  // Reading empties the record, so a call returns only the clips played since the last one. Voices
  // still sounding stay listed in live().
  std::vector<std::string> Played() {
    auto clips = backend().clipsPlayed();
    backend().Clear();
    return clips;
  }
  std::vector<std::string> LiveMusic() {
    std::vector<std::string> out;
    for (const auto& [id, v] : backend().live())
      if (v.start.kind == AudioKind::Music) out.push_back(v.start.clip);
    return out;
  }

  menutest::Environment env;
  engine::World world;
  // The world owns the facade; a test that destroys its object must set this pointer again.
  MusicManager* facade = nullptr;
};

TEST_F(MusicManagerTest, RoundRobinListsStartAtTheirSecondClipAndWrap) {
  facade->SetClips(Snd::DropCoin, {"c0", "c1", "c2"});
  facade->SetClips(Snd::PickSton, {"only"});
  // The counter moves on before the clip is taken: from 0 it goes to 1 and plays c1, then c2, then
  // wraps to c0. A list of one wraps onto its only clip.
  for (int i = 0; i < 6; ++i) facade->DropCoin();
  facade->PickSton();
  facade->PickSton();
  facade->Hero_Hurt();  // an empty list plays nothing and keeps its counter
  EXPECT_EQ(Played(), (std::vector<std::string>{"c1", "c2", "c0", "c1", "c2", "c0", "only", "only"}));
  EXPECT_EQ(facade->Counter(Snd::Hero_Hurt), 0);
  // Effects overlap on the one source: none cut another off.
  EXPECT_EQ(backend().live().size(), 8u);
}

TEST_F(MusicManagerTest, FixedAndNumberedSoundsPlayTheirOwnClips) {
  facade->Click();
  facade->Victory();
  facade->Sword(3);
  facade->Punch(6);
  facade->Skill_Gay(2);
  facade->Skill_Punch(1);
  // The place of the number in the clip's name differs by sound: sword_3, but skill2_Gay and
  // skill_Punch1.
  EXPECT_EQ(Played(), (std::vector<std::string>{"click", "victory", "sword_3", "punch_6", "skill2_Gay",
                                                "skill_Punch1"}));
  // A number outside a sound's own range plays nothing instead of a neighbouring clip. The ranges
  // differ: 6 is a punch but no sword.
  facade->Sword(0);
  facade->Sword(6);
  facade->Hammer(5);
  facade->Chuy(-1);
  facade->Skill_Gay(3);
  EXPECT_TRUE(Played().empty());
}

TEST_F(MusicManagerTest, BattleMusicPlaysOneTrackAtATime) {
  // Mode 2 has one fixed track, while mode 0 picks among the six map tracks, which is why the
  // second part needs many starts.
  game::ManagerMenu::typeMode = 2;
  facade->Bg_Map1(1);
  EXPECT_EQ(LiveMusic(), (std::vector<std::string>{"bg_pvp"}));
  game::ManagerMenu::typeMode = 0;
  std::set<std::string> seen;
  // The set keeps distinct names, so sixty starts have to bring up six different tracks, none of
  // them bg_pvp.
  for (int i = 0; i < 60; ++i) {
    facade->Bg_Map1(1);  // a retry starts the music again: the track before it ends
    auto live = LiveMusic();
    // Fatal, because live[0] is read next and an empty list has no such element.
    ASSERT_EQ(live.size(), 1u);
    seen.insert(live[0]);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen.count("bg_pvp"), 0u);
  // The argument 1 starts the music; 0 here, and 2 for the menu music below, stop it.
  facade->Bg_Map1(0);
  EXPECT_TRUE(LiveMusic().empty());
  facade->Bg_Menu(1);
  EXPECT_EQ(LiveMusic(), (std::vector<std::string>{"bg_menu"}));
  facade->Bg_Menu(2);
  EXPECT_TRUE(LiveMusic().empty());
}

TEST_F(MusicManagerTest, SwitchesSilenceEverySourceOfTheirKindInEveryScene) {
  facade->Bg_Menu(1);
  facade->Click();
  // Switching off takes the volume to 0 but leaves the voice live, so a track can be heard again
  // once the switch comes back.
  facade->Set_Music_Audio(false);
  EXPECT_EQ(backend().LiveVolume("bg_Menu", "bg_menu"), 0.f);
  EXPECT_EQ(backend().LiveVolume("sound", "click"), 1.f);
  // A music or effect source of a later scene starts silent too.
  facade->Set_Sound_Audio(false);
  // These sources are created while both switches are off and are not the facade's own, so the
  // switch has to reach beyond the sources it holds.
  world.Build([&] {
    auto* loop =
        world.CreateObject("enemyLoop")->AddComponent<AudioSource>("loop_c4", AudioKind::Effect, true);
    auto* track =
        world.CreateObject("otherTrack")->AddComponent<AudioSource>("other", AudioKind::Music, true);
    loop->Play();
    track->Play();
  });
  EXPECT_EQ(backend().LiveVolume("enemyLoop", "loop_c4"), 0.f);
  EXPECT_EQ(backend().LiveVolume("otherTrack", "other"), 0.f);
  EXPECT_EQ(backend().LiveVolume("sound", "click"), 0.f);
  facade->Set_Music_Audio(true);
  EXPECT_EQ(backend().LiveVolume("otherTrack", "other"), 1.f);
}

TEST_F(MusicManagerTest, SavedSwitchesHoldFromTheFacadesCreation) {
  // A later launch: the facade of a store whose switches are off.
  engine::Prefs::Global().SetInt("Sfx", 0);
  engine::Prefs::Global().SetInt("Mfx", 2);  // anything but 1 is off
  // The old facade has to go first: while one lives, a later one is removed at once.
  world.DestroyImmediate(&facade->gameObject());
  facade = MakeFacade("MusicManager");
  EXPECT_FALSE(world.Get<engine::Audio>().Switch(AudioKind::Effect));
  EXPECT_FALSE(world.Get<engine::Audio>().Switch(AudioKind::Music));
}

TEST_F(MusicManagerTest, OptionButtonsFlipAndSaveTheSwitches) {
  engine::Prefs& prefs = engine::Prefs::Global();
  prefs.SetInt("Sfx", 2);
  prefs.SetInt("Mfx", 0);
  // The saved value was changed after the facade had read it, so the audio switch for effects is
  // brought in line by hand.
  world.Get<engine::Audio>().SetSwitch(AudioKind::Effect, false);
  world.Build([&] { world.CreateObject("TrackingManager")->AddComponent<game::TrackingManager>(); });
  game::OptionMusic* option = nullptr;
  world.Build([&] {
    engine::GameObject* panel = world.CreateObject("obj_Option");
    // The panel stays inactive while its fields are filled; showing it below then sets the faces
    // from the saved values, where 2 counts as off just as 0 does.
    panel->SetActive(false);
    option = panel->AddComponent<game::OptionMusic>();
    option->obj_Sound_On = world.CreateObject("obj_Sound_On", panel);
    option->obj_Sound_Off = world.CreateObject("obj_Sound_Off", panel);
    option->obj_Music_On = world.CreateObject("obj_Music_On", panel);
    option->obj_Music_Off = world.CreateObject("obj_Music_Off", panel);
  });
  option->gameObject().SetActive(true);
  EXPECT_FALSE(option->obj_Sound_On->activeSelf());
  EXPECT_TRUE(option->obj_Sound_Off->activeSelf());
  EXPECT_TRUE(option->obj_Music_Off->activeSelf());

  option->Set_Sound_Btn();
  EXPECT_EQ(prefs.GetInt("Sfx"), 1);
  EXPECT_TRUE(world.Get<engine::Audio>().Switch(AudioKind::Effect));
  EXPECT_TRUE(option->obj_Sound_On->activeSelf());
  EXPECT_FALSE(option->obj_Sound_Off->activeSelf());
  // Two presses go from 0 to 1 and back to 0, which leaves the music off as it was saved.
  option->Set_Music_Btn();
  option->Set_Music_Btn();
  EXPECT_EQ(prefs.GetInt("Mfx"), 0);
  EXPECT_FALSE(world.Get<engine::Audio>().Switch(AudioKind::Music));
  auto events = menutest::Events(world, "setting_profile_popups_inmain");
  // One event a press, whichever way the switch went: one for the sound and two for the music.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].parameters,
            (std::vector<engine::AnalyticsParameter>{{"setting_popup", "click_sound_on/off"}}));
  EXPECT_EQ(events[1].parameters,
            (std::vector<engine::AnalyticsParameter>{{"setting_popup", "click_sound_background_on/off"}}));
}

TEST_F(MusicManagerTest, ALaterFacadeIsRemovedAtOnceAndTheCountersGoOn) {
  facade->SetClips(Snd::PickCoin, {"p0", "p1", "p2"});
  facade->PickCoin();
  world.RegisterScene("Next", [this](engine::World&) { MakeFacade("MusicManager"); });
  world.LoadSceneNow("Next");
  // The first facade outlives the scene change, and the one the new scene builds gives way to it.
  ASSERT_EQ(MusicManager::Instance.get(), facade);
  int copies = 0;
  for (const auto& root : world.roots())
    if (root->GetComponent<MusicManager>()) ++copies;
  EXPECT_EQ(copies, 1);
  // Drops p1 from the record, so that the next read holds one clip.
  Played();
  facade->PickCoin();
  // p2 follows p1, so the counter was kept; one started anew would give p1 again.
  EXPECT_EQ(Played(), (std::vector<std::string>{"p2"}));
}

TEST_F(MusicManagerTest, StartEventsGoOutOnceARun) {
  // Each start event is marked sent at its first call and stays so; the two are independent.
  EXPECT_FALSE(facade->isFirstMenu);
  EXPECT_FALSE(facade->isFirstLevel);
  facade->Set_Event_Menu();
  EXPECT_TRUE(facade->isFirstMenu);
  EXPECT_FALSE(facade->isFirstLevel);
  facade->Set_Event_Menu();
  facade->Set_Event_Level();
  EXPECT_TRUE(facade->isFirstMenu);
  EXPECT_TRUE(facade->isFirstLevel);
  // They reach the analytics facade's empty hook: no analytics event is logged for them.
  EXPECT_TRUE(menutest::Events(world).empty());
}


}  // namespace
