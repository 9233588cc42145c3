// The menu manager's creation step: the first-run and every-start defaults of the saved state, the
// network-gated spin-day reset, the calendar mission-day reset with the daily mission draw, and the
// one-time redraw of a new save.
#include "game/menu/ManagerMenu.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Clock.h"
#include "engine/sdk/Services.h"
#include "game/menu/SavedKeys.h"
#include "game/services/TimeGoogle.h"

namespace game {

// Filled once during static initialisation; index 0 holds the key for stage 1 and index 19 the one
// for stage 20.
const std::array<std::string, 20> ManagerMenu::MILESSURVIVAL = [] {
  std::array<std::string, 20> keys;
  for (int i = 0; i < 20; ++i) keys[i] = KeyOf("stage", i + 1);
  return keys;
}();

void ManagerMenu::OnCreate() {
  // DrawMissions only appends to this list, so it has to start empty.
  list_ML_Random_Choose.clear();
  if (!Instance) {
    Instance = this;
    world().Get<engine::Services>().analytics().LogAppOpen();
  }
  engine::Time::SetTimeScale(1);
  // The wipe must precede the USERNAME check, so that a cleared save is filled again with the
  // first-run defaults.
  if (dControlData.reset) PlayerPrefs().DeleteAll();
  if (!PlayerPrefs().HasKey(USERNAME)) FirstRunDefaults();
  // Runs ahead of the mission steps because their draw reads Unlock2 and Unlock3.
  EveryStartDefaults();
  SpinDayReset();
  MissionDayReset();
  MissionRedraw();
}

void ManagerMenu::FirstRunDefaults() {
  engine::Prefs& prefs = PlayerPrefs();
  for (const SavedKey& k : SavedKeys())
    if (k.firstRun) WriteValue(prefs, k, *k.firstRun);
}

void ManagerMenu::EveryStartDefaults() {
  engine::Prefs& prefs = PlayerPrefs();
  for (const SavedKey& k : SavedKeys()) {
    // A key that already exists is left alone, so the unlockLevel values below reach only a save
    // that lacks those keys.
    if (!k.everyStart || prefs.HasKey(k.key)) continue;
    int value = *k.everyStart;
    if (dControlData.unlockLevel) {
      if (k.key == "Unlock1")
        value = 30;
      else if (k.key == "Unlock2")
        value = 29;
      else if (k.key == "Unlock3")
        value = 14;
    }
    prefs.SetInt(k.key, value);
    prefs.Save();
  }
}

void ManagerMenu::SpinDayReset() {
  daySpin = timeGoogle ? timeGoogle->GetDate() : 0;
  engine::Prefs& prefs = PlayerPrefs();
  // A date of 0 means none was obtained, for instance without timeGoogle. The stored day then
  // stays as it is, and a later start can still do the reset.
  if (daySpin == 0 || daySpin == prefs.GetInt("DaySpin")) return;
  auto write = [&](const char* key, int value) {
    prefs.SetInt(key, value);
    prefs.Save();
  };
  write("DaySpin", daySpin);
  write("SpinDay", 0);
  write("AmountVideoWheel", 5);
  write("AmountVideoStamina", 5);
  write("AmountVideoCoin", 5);
  write("TypeVideo", 1);
  write("ItemVideo", world().random().RangeInclusive(1, 12));
  write("Share", 0);
  // Tops up and never lowers: 40 becomes 100, while 130 stays. A save without the key is not given
  // one here.
  if (prefs.HasKey("Stamina") && prefs.GetInt("Stamina") <= 99) write("Stamina", 100);
}

void ManagerMenu::MissionDayReset() {
  // Uses the device's clock, unlike the spin day. The test below is for a different date, not a
  // later one, so a clock set back also triggers the reset.
  dayMission = TimeGoogle::DateNumber(engine::Clock::Current().Now());
  engine::Prefs& prefs = PlayerPrefs();
  if (prefs.GetInt("DayMission") == dayMission) return;
  // The gift day moves on only if the last gift was claimed; otherwise the same gift keeps
  // waiting.
  if (prefs.GetInt(CLAIMDAILYGIFT) != 0) {
    prefs.SetInt(TURNPVPINDAY, 3);
    prefs.SetInt(TOTALTURNPVP, 3);
    prefs.SetInt(CLAIMDAILYGIFT, 0);
    int day = prefs.GetInt(DAILYGIFT);
    // The days run 1..7 in a circle: 3 becomes 4, and 7 goes back to 1.
    prefs.SetInt(DAILYGIFT, day < 7 ? day + 1 : 1);
  }
  prefs.SetInt("DayMission", dayMission);
  prefs.Save();
  DrawMissions(true);
  StoreMissions();
}

void ManagerMenu::MissionRedraw() {
  engine::Prefs& prefs = PlayerPrefs();
  if (prefs.GetInt("Mission_Check") != 0) return;
  // The stored flag is what makes this happen once per save.
  prefs.SetInt("Mission_Check", 1);
  prefs.Save();
  prefs.SetInt("MagaChest", 0);
  DrawMissions(false);
  StoreMissions();
}

void ManagerMenu::DrawMissions(bool gated) {
  engine::Random& random = world().random();
  engine::Prefs& prefs = PlayerPrefs();
  // Ten fixed kinds and one campaign kind make a pool of eleven. The campaign kinds 0..2 are
  // absent from the fixed ones, so the pool holds no duplicates.
  list_ML_Random = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
  int campaign = 0;
  // The gated draw follows progress: Unlock3 at 2 or more allows kinds 0..2, otherwise Unlock2 at
  // 2 or more allows 0..1, and otherwise it stays 0.
  if (!gated)
    campaign = random.RangeInclusive(0, 2);
  else if (prefs.GetInt("Unlock3") >= 2)
    campaign = random.RangeInclusive(0, 2);
  else if (prefs.GetInt("Unlock2") >= 2)
    campaign = random.RangeInclusive(0, 1);
  list_ML_Random.push_back(campaign);
  for (int i = 0; i < 8; ++i) {
    int index = random.RangeInclusive(0, static_cast<int>(list_ML_Random.size()) - 1);
    list_ML_Random_Choose.push_back(list_ML_Random[index]);
    // Removing the chosen kind keeps the eight missions distinct. The pool shrinks from eleven to
    // four by the last draw, which is why the range is taken from its current size.
    list_ML_Random.erase(list_ML_Random.begin() + index);
  }
}

void ManagerMenu::StoreMissions() {
  engine::Prefs& prefs = PlayerPrefs();
  auto zero = [&](const std::string& key) {
    prefs.SetInt(key, 0);
    prefs.Save();
  };
  for (int h = 0; h < 8; ++h) zero(KeyOf("ML", h));
  zero("MagaChest");
  for (int h = 0; h < 8; ++h) zero(KeyOf("M", h));
  // Covers every kind a draw can give, the highest being 13, so progress from the previous
  // missions does not carry over.
  for (int k = 0; k <= 13; ++k) zero(KeyOf("M_SL", k));
  for (int h = 0; h < 8 && h < static_cast<int>(list_ML_Random_Choose.size()); ++h) {
    // Slot h is stored as two numbers: its kind under "ML" and a row of that kind's Loai1 list
    // under "M".
    int kind = list_ML_Random_Choose[h];
    prefs.SetInt(KeyOf("ML", h), kind);
    prefs.Save();
    int rows = kind < static_cast<int>(dMission_List.size())
                   ? static_cast<int>(dMission_List[kind].Loai1.size())
                   : 0;
    prefs.SetInt(KeyOf("M", h), world().random().RangeInclusive(0, rows - 1));
    prefs.Save();
  }
  for (int h = 0; h < 8; ++h) zero(KeyOf("MR", h));
}

}  // namespace game
