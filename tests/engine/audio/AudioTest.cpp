// Audio sources, the music and effects switches, the recording null backend and the tones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Tones.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Each test gets its own World, so sources and recorded starts begin empty. The constructor reads
// world to bind audio and rec, so world must stay declared first: members are built in declaration
// order. recording() is dereferenced unchecked, so these tests need the recording backend as the
// default one.
class Sound : public ::testing::Test {
 protected:
  Sound() : audio(world.Get<Audio>()), rec(*audio.recording()) {}
  // The object name doubles as the first key of LiveVolume, so a test that looks volumes up gives
  // its sources different names.
  AudioSource* Source(const std::string& name, AudioKind kind, const std::string& clip = "",
                      bool loop = false) {
    return world.CreateObject(name)->AddComponent<AudioSource>(clip, kind, loop);
  }
  void Frames(int n, float dt = 1.f / 60) {
    for (int i = 0; i < n; ++i) world.Tick(dt);
  }
  World world;
  Audio& audio;
  NullAudioBackend& rec;
};

TEST_F(Sound, TheSwitchesReachEverySourceOfTheirKindNowAndLater) {
  AudioSource* menu = Source("bg_Menu", AudioKind::Music, "bg_menu", true);
  menu->SetVolume(0.5f);
  // Without this the scene load below would destroy the menu music, and its return to 0.5 could
  // not be checked.
  world.DontDestroyOnLoad(&menu->gameObject());
  AudioSource* sfx = Source("sound", AudioKind::Effect);
  menu->Play();
  sfx->PlayOneShot("click");

  // The switch silences voices without ending them: the looping clip stays live at volume 0 and
  // can come back later in the test.
  Audio::SetMusicOn(false);
  EXPECT_EQ(rec.LiveVolume("bg_Menu", "bg_menu"), 0);
  EXPECT_EQ(rec.LiveVolume("sound", "click"), 1);
  EXPECT_FALSE(Audio::MusicOn());

  // A source that appears later, in another scene, starts silent too.
  world.RegisterScene("GamePlay", [](World& w) {
    w.CreateObject("bg_Map3_Menu")->AddComponent<AudioSource>("bg_map3", AudioKind::Music, true);
  });
  world.LoadSceneNow("GamePlay");
  auto* battle = world.Find("bg_Map3_Menu")->GetComponent<AudioSource>();
  battle->Play();
  EXPECT_EQ(rec.LiveVolume("bg_Map3_Menu", "bg_map3"), 0);
  // The start itself is recorded at volume 0, so a muted source is not heard for a moment before
  // the switch reaches it.
  EXPECT_EQ(rec.played().back().volume, 0);

  Audio::SetEffectsOn(false);
  // The pointer is replaced because the first effect source belonged to the scene that has just
  // been unloaded.
  sfx = Source("sound2", AudioKind::Effect);
  sfx->PlayOneShot("hit", 0.8f);
  EXPECT_EQ(rec.LiveVolume("sound2", "hit"), 0);

  Audio::SetMusicOn(true);  // each music source back to its own volume
  // 0.5 was set on the source before the switch went off and outlived it. The battle music had no
  // volume set, so it returns to the default of 1.
  EXPECT_EQ(rec.LiveVolume("bg_Menu", "bg_menu"), 0.5f);
  EXPECT_EQ(rec.LiveVolume("bg_Map3_Menu", "bg_map3"), 1);
  Audio::SetEffectsOn(true);
  // The one-shot's own scale is kept while muted: source volume 1 times 0.8 gives 0.8.
  EXPECT_FLOAT_EQ(rec.LiveVolume("sound2", "hit"), 0.8f);
}

TEST_F(Sound, OneShotsOverlapAndStopCutsThemAll) {
  AudioSource* sfx = Source("sound", AudioKind::Effect);
  sfx->PlayOneShot("sword_1");
  sfx->PlayOneShot("sword_2");
  // The same clip again gets a voice of its own instead of restarting the first one, hence three
  // live voices.
  sfx->PlayOneShot("sword_1");
  EXPECT_EQ(rec.live().size(), 3u);
  EXPECT_EQ(rec.clipsPlayed(), (std::vector<std::string>{"sword_1", "sword_2", "sword_1"}));
  sfx->clip = "loop_fly";
  sfx->loop = true;
  sfx->Play();
  sfx->Play();  // restarts the clip; the one-shots go on
  // Three one-shots and one looping clip make four. A second Play that added a voice would make
  // five.
  EXPECT_EQ(rec.live().size(), 4u);
  EXPECT_TRUE(rec.played().back().loop);
  EXPECT_EQ(rec.played().back().kind, AudioKind::Effect);
  sfx->Stop();
  EXPECT_TRUE(rec.live().empty());
  EXPECT_FALSE(sfx->isPlaying());
}

// The record of a long headless run stays bounded: only the newest starts are kept.
TEST_F(Sound, TheRecordOfALongRunKeepsTheNewestStarts) {
  AudioSource* sfx = Source("sound", AudioKind::Effect);
  // Enough starts to force several trims. The record may reach twice kKeptStarts, so the backend
  // need not trim at every start.
  const size_t total = NullAudioBackend::kKeptStarts * 5 + 3;
  for (size_t i = 0; i < total; ++i) {
    // A distinct name for the final start shows that trimming drops the old end of the record and
    // not the new one.
    sfx->PlayOneShot(i + 1 == total ? "last" : "sword_1");
    sfx->Stop();
    ASSERT_LE(rec.played().size(), 2 * NullAudioBackend::kKeptStarts);
  }
  EXPECT_EQ(rec.played().back().clip, "last");
}

TEST_F(Sound, VoicesEndAfterTheirClipOnRealTimeAndLoopsUntilStopped) {
  AudioSource* sfx = Source("sound", AudioKind::Effect);
  AudioSource* music = Source("bg", AudioKind::Music, "bg_pvp", true);
  Time::Hold("pause");  // sound runs on real time
  sfx->PlayOneShot("coin");
  music->Play();
  float length = Tones::ClipLength("coin", AudioKind::Effect);
  // This keeps the frame count below positive, so the first check really runs while the clip is
  // sounding.
  ASSERT_GT(length, 0.1f);
  // A clip of 0.25 s spans 15 frames: after 14 it still sounds, and two more bring it to 16, past
  // its end.
  Frames(static_cast<int>(length * 60) - 1);
  EXPECT_TRUE(sfx->isPlaying());
  Frames(2);
  EXPECT_FALSE(sfx->isPlaying());
  // The voice that is left is the looping music; 600 further frames are ten seconds and do not end
  // it.
  EXPECT_EQ(rec.live().size(), 1u);
  Frames(600);
  EXPECT_TRUE(music->isPlaying());
  Time::Release("pause");
}

TEST_F(Sound, HiddenSourcesWaitToPlayAndHidingOrDestroyingStops) {
  AudioSource* fly = Source("idle_Sound", AudioKind::Effect, "fly", true);
  fly->gameObject().SetActive(false);
  fly->Play();  // set up while the pooled enemy is hidden
  // Play on a hidden source is remembered until the object is shown, while a one-shot is dropped.
  // That is why the list holds just "fly" afterwards.
  fly->PlayOneShot("ignored");
  EXPECT_TRUE(rec.played().empty());
  fly->gameObject().SetActive(true);
  EXPECT_EQ(rec.clipsPlayed(), (std::vector<std::string>{"fly"}));
  EXPECT_TRUE(fly->isPlaying());
  // Hiding ends the voice and leaves no request behind, unlike Play called while hidden.
  fly->gameObject().SetActive(false);
  EXPECT_TRUE(rec.live().empty());
  fly->gameObject().SetActive(true);  // a stopped clip stays stopped
  EXPECT_TRUE(rec.live().empty());
  fly->Play();
  fly->Stop();
  fly->gameObject().SetActive(false);
  fly->Play();
  fly->Stop();  // a stop cancels the waiting play
  fly->gameObject().SetActive(true);
  EXPECT_FALSE(fly->isPlaying());
  fly->Play();
  world.DestroyImmediate(&fly->gameObject());
  EXPECT_TRUE(rec.live().empty());
}

TEST_F(Sound, VolumeAndMuteApplyToWhatPlays) {
  AudioSource* s = Source("sound", AudioKind::Effect, "blip", true);
  s->Play();
  s->SetVolume(0.25f);
  EXPECT_FLOAT_EQ(rec.LiveVolume("sound", "blip"), 0.25f);
  s->SetMute(true);
  EXPECT_EQ(rec.LiveVolume("sound", "blip"), 0);
  // effectiveVolume takes the mute into account, whereas the 0.25 set before remains stored in the
  // source.
  EXPECT_EQ(s->effectiveVolume(), 0);
  s->SetMute(false);
  // Volumes above the range are clamped, so 3 plays at 1.
  s->SetVolume(3);
  EXPECT_EQ(rec.LiveVolume("sound", "blip"), 1);
}

TEST(Tones, EachNameGivesItsOwnSteadySound) {
  auto a = Tones::Synthesize("Hero_jump1", AudioKind::Effect);
  auto b = Tones::Synthesize("Hero_land1", AudioKind::Effect);
  EXPECT_EQ(a, Tones::Synthesize("Hero_jump1", AudioKind::Effect));
  EXPECT_NE(a, b);
  // The sample count is the length times the rate, rounded to the nearest for effects; the music
  // check further down truncates instead.
  EXPECT_EQ(a.size(), static_cast<size_t>(std::lround(Tones::ClipLength("Hero_jump1", AudioKind::Effect) *
                                                      Tones::kSampleRate)));
  for (const char* name : {"Hero_jump1", "C4_die", "click", "sword_3"}) {
    auto s = Tones::Synthesize(name, AudioKind::Effect);
    int peak = 0;
    // Samples are widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 2000) << name;                                 // audible
    EXPECT_LT(std::abs(static_cast<int>(s.back())), 200) << name;  // ends without a click
  }
  auto music = Tones::Synthesize("bg_Menu", AudioKind::Music);
  EXPECT_EQ(music.size(),
            static_cast<size_t>(Tones::ClipLength("bg_Menu", AudioKind::Music) * Tones::kSampleRate));
  // Music loops, so its end meets its beginning. With both magnitudes adding up to less than 200,
  // the jump at the seam is below 200 as well.
  EXPECT_LT(std::abs(static_cast<int>(music.front())) + std::abs(static_cast<int>(music.back())), 200);
}

TEST(Mixer, PlaysOnTheDeviceAndFallsBackToSilenceWithoutOne) {
  {
    // The inner scope destroys this world and its backend before the driver variable is changed
    // for the second half.
    World world;
    Audio& audio = world.Get<Audio>();
    audio.SetBackend(MakeMixerBackend());  // SDL_AUDIODRIVER=dummy in the test run
    auto* s = world.CreateObject("sound")->AddComponent<AudioSource>("bg", AudioKind::Music, true);
    s->Play();
    s->PlayOneShot("click");
    s->SetVolume(0.5f);
    world.Tick(0.5f);
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
  }
  const char* old = std::getenv("SDL_AUDIODRIVER");
  // The value is copied because setenv may invalidate the pointer that getenv returned.
  std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    World world;
    world.Get<Audio>().SetBackend(MakeMixerBackend());
    auto* s = world.CreateObject("sound")->AddComponent<AudioSource>();
    s->PlayOneShot("click");  // the device fails to open: one warning, then silence
    s->PlayOneShot("click");
    EXPECT_TRUE(s->isPlaying());  // the voices are still kept, so the game behaves the same
  }
  // A variable that was not set must be removed again; setting it to an empty string would be a
  // different state for later tests.
  if (old)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
