/*
 * Turns named sounds and music calls into playback on the scene's audio sources. Catalogue sounds
 * go through Play, which picks a clip by the sound's rule, and combo swings and skills go through
 * PlayNumbered; both end in OneShot. The saved switches are set in the engine's shared Audio
 * rather than on these sources, so they also hold for sources outside this object.
 */
#include "game/services/MusicManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "game/menu/ManagerMenu.h"
#include "game/menu/SavedKeys.h"
#include "game/services/TrackingManager.h"

namespace game {

namespace {

struct CatalogueRow {
  const char* op;
  const char* clip;
  bool roundRobin;
};

// The rows follow the macro order that also builds the Snd enum, fixed sounds first, so an enum
// value is its row index.
constexpr CatalogueRow kRows[] = {
#define GAME_FIXED_ROW(op, clip) {#op, #clip, false},
#define GAME_LIST_ROW(op, clip) {#op, #clip, true},
    GAME_FIXED_SOUNDS(GAME_FIXED_ROW) GAME_LIST_SOUNDS(GAME_LIST_ROW)
#undef GAME_FIXED_ROW
#undef GAME_LIST_ROW
};
static_assert(sizeof(kRows) / sizeof(kRows[0]) == MusicManager::kSoundCount);

// Clip numbers start at 1: the five sword entries become sword_1 to sword_5.
template <size_t N>
void NameClips(std::array<std::string, N>& clips, const char* stem) {
  for (size_t i = 0; i < N; ++i) clips[i] = stem + std::to_string(i + 1);
}

}  // namespace

const char* MusicManager::OperationName(Snd s) { return kRows[static_cast<int>(s)].op; }
const char* MusicManager::ClipName(Snd s) { return kRows[static_cast<int>(s)].clip; }
bool MusicManager::IsRoundRobin(Snd s) { return kRows[static_cast<int>(s)].roundRobin; }

MusicManager::MusicManager() {
  // A fixed sound plays the clip of its field's name; lists are authored with the scene.
  for (int i = 0; i < kSoundCount; ++i)
    if (!kRows[i].roundRobin) catalogue_[i].clips = {kRows[i].clip};
  NameClips(sword, "sword_");
  NameClips(hammer, "hammer_");
  NameClips(gay, "gay_");
  NameClips(punch, "punch_");
  NameClips(chuy, "chuy_");
  skill_Punch = {"skill_Punch1", "skill_Punch2"};
  skill_Sword = {"skill_Sword1", "skill_Sword2"};
  skill_Gay = {"skill1_Gay", "skill2_Gay"};
  skill_Chuy = {"skill1_Chuy", "skill2_Chuy"};
}

void MusicManager::OnCreate() {
  // A later copy removes itself and returns before it can replace Instance or apply the switches.
  if (Instance) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(&gameObject());
  ApplySavedSwitches();
}

void MusicManager::OnStart() {
  // The saved switches hold from the first sound on, whichever of the facade and the menu starts first.
  ApplySavedSwitches();
}

void MusicManager::ApplySavedSwitches() {
  Set_Sound_Audio(PlayerPrefs().GetInt("Sfx") == 1);
  Set_Music_Audio(PlayerPrefs().GetInt("Mfx") == 1);
}

void MusicManager::Bg_Menu(int type) {
  if (!bg_Menu) return;
  if (type == 1)
    bg_Menu->Play();
  else
    bg_Menu->Stop();
}

void MusicManager::Bg_Map1(int type) {
  // One battle track at a time: a retry that starts the music again first ends the track playing.
  for (auto& track : bg_Map_Menu)
    if (track) track->Stop();
  if (bg_PvP) bg_PvP->Stop();
  if (type != 1) return;
  if (ManagerMenu::typeMode == 2) {
    if (bg_PvP) bg_PvP->Play();
    return;
  }
  // The draw includes both ends, 1 to 6, and n - 1 gives the index 0 to 5.
  int n = world().random().RangeInclusive(1, 6);
  if (auto& track = bg_Map_Menu[n - 1]) track->Play();
}

void MusicManager::Set_Sound_Audio(bool on) {
  world().Get<engine::Audio>().SetSwitch(engine::AudioKind::Effect, on);
}

void MusicManager::Set_Music_Audio(bool on) {
  world().Get<engine::Audio>().SetSwitch(engine::AudioKind::Music, on);
}

void MusicManager::Set_Event_Menu() {
  // The flag lives on the kept facade, so returning to the menu does not send the event again.
  if (isFirstMenu) return;
  isFirstMenu = true;
  if (TrackingManager::instance) TrackingManager::instance->PostEvent_String("_Main");
}

void MusicManager::Set_Event_Level() {
  if (isFirstLevel) return;
  isFirstLevel = true;
  if (TrackingManager::instance) TrackingManager::instance->PostEvent_String("_Level");
}

void MusicManager::Play(Snd s) {
  Entry& e = catalogue_[static_cast<int>(s)];
  if (e.clips.empty()) return;
  if (!kRows[static_cast<int>(s)].roundRobin) {
    OneShot(e.clips[0]);
    return;
  }
  // The counter moves first, so a fresh list starts at its second clip.
  ++e.counter;
  // With three clips the calls play the second, the third, then the first; a single clip wraps to
  // itself every time.
  if (e.counter >= static_cast<int>(e.clips.size())) e.counter = 0;
  OneShot(e.clips[e.counter]);
}

void MusicManager::PlayNumbered(const std::string* clips, size_t count, int n) {
  // Steps count from 1. For the five swords 1 plays entry 0, while 0 and 6 play nothing.
  if (n < 1 || n > static_cast<int>(count)) return;
  OneShot(clips[n - 1]);
}

void MusicManager::OneShot(const std::string& clip) {
  if (sound && !clip.empty()) sound->PlayOneShot(clip);
}

}  // namespace game
