/*
 * Shows and flips the two saved audio switches. A button press stores the new value, applies it
 * through MusicManager, then calls Refresh, which reads the store again, so the indicators follow
 * what is saved.
 */
#include "game/services/OptionMusic.h"

#include "game/menu/SavedKeys.h"
#include "game/services/MusicManager.h"
#include "game/services/TrackingManager.h"

namespace game {

void OptionMusic::OnEnable() { Refresh(); }

void OptionMusic::Refresh() {
  // Only 1 counts as on; the two objects of a pair get opposite states.
  bool sfx = PlayerPrefs().GetInt("Sfx") == 1;
  bool mfx = PlayerPrefs().GetInt("Mfx") == 1;
  if (obj_Sound_On) obj_Sound_On->SetActive(sfx);
  if (obj_Sound_Off) obj_Sound_Off->SetActive(!sfx);
  if (obj_Music_On) obj_Music_On->SetActive(mfx);
  if (obj_Music_Off) obj_Music_Off->SetActive(!mfx);
}

namespace {

/// Flips a switch key: 1 when it held anything but 1, else 0; saved to disk at once.
int Flip(const char* key) {
  engine::Prefs& prefs = PlayerPrefs();
  int value = prefs.GetInt(key) == 1 ? 0 : 1;
  prefs.SetInt(key, value);
  prefs.SaveNow();
  return value;
}

}  // namespace

void OptionMusic::Set_Sound_Btn() {
  int value = Flip("Sfx");
  // Without a facade the flip is still saved, and MusicManager applies it when it is next created.
  if (MusicManager::Instance) MusicManager::Instance->Set_Sound_Audio(value == 1);
  Refresh();
  if (TrackingManager::instance)
    TrackingManager::instance->EVENT_SETTING_PROFILE_POPUPS_INMAIN("", "click_sound_on/off");
}

void OptionMusic::Set_Music_Btn() {
  int value = Flip("Mfx");
  if (MusicManager::Instance) MusicManager::Instance->Set_Music_Audio(value == 1);
  Refresh();
  if (TrackingManager::instance)
    TrackingManager::instance->EVENT_SETTING_PROFILE_POPUPS_INMAIN("", "click_sound_background_on/off");
}

}  // namespace game
