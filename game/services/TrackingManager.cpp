/*
 * Reports game events to the analytics service and keeps the two stored balances. Most event
 * methods share the `parameters` list: Begin empties it, AddString and AddInt append the values
 * worth sending, and Send passes the list on, so the three must run in that order.
 * EVENT_MAIN_SCREEN and EVENT_LEVELS_CAMPAGIN build their own list instead. The currency functions
 * are static: they report through `instance` when there is one and change the balance either way.
 */
#include "game/services/TrackingManager.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/sdk/Services.h"
#include "game/menu/SavedKeys.h"

namespace game {

namespace {

// The balances are 32-bit: a sum beyond the range stops at its end rather than wrapping round.
int32_t SaturatingAdd(int32_t a, int64_t b) {
  // The sum is taken in 64 bits, where two 32-bit amounts cannot overflow. 2147483600 + 100
  // therefore stops at 2147483647 instead of turning negative.
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// Caps at the top only, so callers pass amounts already known to be positive.
int Positive(int64_t v) {
  return v > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(v);
}

}  // namespace

void TrackingManager::CalculateCoin(int add, bool pushFireBase) {
  if (add == 0) return;
  // The report carries the requested amount, even where SaturatingAdd then stores a smaller
  // change. An `add` of -150 is reported as a subtraction of 150. The negation is done in 64 bits
  // because the lowest int has no positive counterpart; Positive brings that one case back to
  // 2147483647.
  if (pushFireBase && instance) {
    if (add > 0)
      instance->EVENT_SUM_CURRENCY_SYSTEM(add, 0, 0, 0);
    else
      instance->EVENT_SUM_CURRENCY_SYSTEM(0, Positive(-int64_t{add}), 0, 0);
  }
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt("Coin", SaturatingAdd(prefs.GetInt("Coin"), add));
}

void TrackingManager::CalculateGem(int add) {
  if (add == 0) return;
  // Gems use the last two arguments, coins the first two; the zeros are dropped by AddInt, so one
  // event names one currency and one direction.
  if (instance) {
    if (add > 0)
      instance->EVENT_SUM_CURRENCY_SYSTEM(0, 0, add, 0);
    else
      instance->EVENT_SUM_CURRENCY_SYSTEM(0, 0, 0, Positive(-int64_t{add}));
  }
  engine::Prefs& prefs = PlayerPrefs();
  prefs.SetInt("DoLa", SaturatingAdd(prefs.GetInt("DoLa"), add));
}

std::string TrackingManager::Normalize(std::string_view text) {
  std::string out(text);
  // Works character by character, so the length stays the same and two spaces give two
  // underscores: "Iron Sword+1" becomes "iron_sword_1". Bytes outside ASCII pass through
  // unchanged.
  for (char& c : out) {
    if (c == ' ' || c == '%' || c == '+')
      c = '_';
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string TrackingManager::TwoDigits(int level) {
  std::string s = std::to_string(level);
  // The test is on the length of the text: 0 gives "00", 12 stays "12", and a negative level such
  // as -3 is left alone.
  return s.size() == 1 ? "0" + s : s;
}

void TrackingManager::OnCreate() {
  // A later copy, for instance from a scene loaded again, removes itself and must return at once:
  // its object is being destroyed, and it must not replace `instance`.
  if (instance) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  instance = this;
  world().DontDestroyOnLoad(&gameObject());
  // The switch belongs to engine::Log rather than to this object, so it reaches logging beyond the
  // analytics calls.
  engine::Log::Enabled() = false;
}

void TrackingManager::OnStart() {
  // The answer arrives through a callback that only logs; the event methods do not wait for it or
  // consult it.
  world().Get<engine::Services>().analytics().CheckAndFixDependencies(
      engine::Callback<const std::string&>(this, [](const std::string& status) {
        if (status != "Available") engine::Log::Error("analytics: dependencies not available: " + status);
      }));
}

void TrackingManager::AddString(const char* op, const char* name, const std::string& value) {
  // Callers pass an empty string for the arguments that do not apply, and those leave no parameter
  // behind.
  if (value.empty()) return;
  std::string v = Normalize(value);
  // The log line comes first because the next statement moves `v` away.
  engine::Log::Info(std::string(op) + ": " + v);
  parameters.emplace_back(name, std::move(v));
}

void TrackingManager::AddInt(const char* op, const char* name, int value) {
  // Zero and negative values count as absent, which is how the unused currency columns drop out.
  if (value < 1) return;
  engine::Log::Info(std::string(op) + ": " + std::to_string(value));
  parameters.emplace_back(name, value);
}

void TrackingManager::Send(const char* event) {
  // The list is not emptied afterwards. An event method that skipped Begin would send the previous
  // event's parameters again.
  world().Get<engine::Services>().analytics().LogEvent(event, parameters);
}

void TrackingManager::EVENT_SUM_CURRENCY_SYSTEM(int sum_coin_addition, int sum_coin_subtraction,
                                                int sum_diamond_addition, int sum_diamond_subtraction) {
  const char* op = "EVENT_SUM_CURRENCY_SYSTEM";
  Begin();
  AddInt(op, "sum_coin_addition", sum_coin_addition);
  AddInt(op, "sum_coin_subtraction", sum_coin_subtraction);
  AddInt(op, "sum_diamond_addition", sum_diamond_addition);
  AddInt(op, "sum_diamond_subtraction", sum_diamond_subtraction);
  Send("sum_currency_system");
}

void TrackingManager::EVENT_MAIN_SCREEN(const std::string& name) {
  // Only the case is changed here, not the separators: "Shop Main" is sent as "shop main", where
  // Normalize would give "shop_main".
  std::string v = name;
  for (char& c : v)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  engine::Log::Info("EVENT_MAIN_SCREEN: " + v);
  world().Get<engine::Services>().analytics().LogEvent("main_screen", {{"click_on_main", v}});
}

void TrackingManager::EVENT_SETTING_PROFILE_POPUPS_INMAIN(const std::string& profile_user_popup,
                                                          const std::string& setting_popup) {
  const char* op = "EVENT_SETTING_PROFILE_POPUPS_INMAIN";
  Begin();
  AddString(op, "profile_user_popup", profile_user_popup);
  AddString(op, "setting_popup", setting_popup);
  Send("setting_profile_popups_inmain");
}

void TrackingManager::EVENT_ADS_ALL_GAME(const std::string& click_ads) {
  Begin();
  AddString("EVENT_ADS_ALL_GAME", "click_ads", click_ads);
  Send("ads_all_game");
}

void TrackingManager::EVENT_ADS_ALL_GAME_COMPLETE(const std::string& click_ads) {
  Begin();
  AddString("EVENT_ADS_ALL_GAME_COMPLETE", "click_ads_complete", click_ads);
  // Shares its event name with EVENT_ADS_ALL_GAME; the parameter name, click_ads_complete against
  // click_ads, tells a finished video from a click.
  Send("ads_all_game");
}

void TrackingManager::EVENT_FEATURE_GIFT_POPUP_INMAIN(const std::string& lucky_wheel_popup,
                                                      const std::string& speacial_box_popup,
                                                      const std::string& gift_popup) {
  const char* op = "EVENT_FEATURE_GIFT_POPUP_INMAIN";
  Begin();
  AddString(op, "lucky_wheel_popup", lucky_wheel_popup);
  AddString(op, "speacial_box_popup", speacial_box_popup);
  AddString(op, "gift_popup", gift_popup);
  Send("feature_gift_popup_inmain");
}

void TrackingManager::EVENT_SHOP_CHARACTER_POPUP_MAIN(const std::string& click_name_tab,
                                                      const std::string& click_buy_nameitem,
                                                      const std::string& click_ads_stamina,
                                                      const std::string& click_ads_coins,
                                                      const std::string& click_equiped_equipment_name) {
  const char* op = "EVENT_SHOP_CHARACTER_POPUP_MAIN";
  Begin();
  // All four shop arguments go under one parameter name, in this order, so filling several repeats
  // that name within the event.
  AddString(op, "shop_popup_main", click_name_tab);
  AddString(op, "shop_popup_main", click_buy_nameitem);
  AddString(op, "shop_popup_main", click_ads_stamina);
  AddString(op, "shop_popup_main", click_ads_coins);
  if (!click_equiped_equipment_name.empty()) {
    AddString(op, "character_popup_main", click_equiped_equipment_name);
    // Kept in normalised form, and left untouched by calls that equip nothing.
    nameWeapon = Normalize(click_equiped_equipment_name);
  }
  Send("shop_character_popup_main");
}

void TrackingManager::EVENT_BLACKSMITH_POPUP_MAIN(const std::string& click_upgrade_hero,
                                                  const std::string& click_upgrade_nameskill,
                                                  const std::string& click_upgrade_item) {
  const char* op = "EVENT_BLACKSMITH_POPUP_MAIN";
  Begin();
  AddString(op, "hero_tab", click_upgrade_hero);
  AddString(op, "skill_tab", click_upgrade_nameskill);
  AddString(op, "items_tab", click_upgrade_item);
  Send("blacksmith_popup_main");
}

void TrackingManager::EVENT_SELECT_LEVEL_SCREEN(int level) {
  Begin();
  convertLevel = TwoDigits(level);
  // A level below 1 still sends the event, without a parameter; level 7 sends "level_07".
  if (level >= 1) AddString("EVENT_SELECT_LEVEL_SCREEN", "click_fight", "level_" + convertLevel);
  Send("select_level_screen");
}

void TrackingManager::EVENT_LEVELS_CAMPAGIN(int mode, int level, bool play, bool lose, bool win,
                                            bool revive) {
  convertLevel = TwoDigits(level);
  std::string value = "mode_" + std::to_string(mode) + "_level_" + convertLevel;
  // Each true flag becomes an event of its own, so the shared list is not used. A win of level 7
  // in mode 2 sends win_level with "mode_2_level_07".
  auto one = [&](bool flag, const char* name) {
    if (!flag) return;
    engine::Log::Info(std::string("EVENT_LEVELS_CAMPAGIN: ") + value);
    world().Get<engine::Services>().analytics().LogEvent("levels_campagin", {{name, value}});
  };
  one(play, "play_level");
  one(lose, "lose_level");
  one(win, "win_level");
  one(revive, "revive");
}

void TrackingManager::EVENT_HERO_USING(const std::string& hero_using_weapon, int hero_level) {
  const char* op = "EVENT_HERO_USING";
  Begin();
  AddString(op, "hero_using_weapon", hero_using_weapon);
  if (hero_level >= 1) AddString(op, "hero_level", "hero_level_" + std::to_string(hero_level));
  Send("hero_using");
}

void TrackingManager::EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP(const std::string& pause_popup,
                                                        const std::string& revive_poup,
                                                        const std::string& lose_popup,
                                                        const std::string& win_popup) {
  const char* op = "EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP";
  Begin();
  AddString(op, "pause_popup", pause_popup);
  AddString(op, "revive_poup", revive_poup);
  AddString(op, "lose_popup", lose_popup);
  AddString(op, "win_popup", win_popup);
  Send("win_lose_revive_pause_popup");
}

void TrackingManager::EVENT_LEVELS_SURVIVAL(int levelplay, int levellose, int levelwin, int levelrevive) {
  const char* op = "EVENT_LEVELS_SURVIVAL";
  Begin();
  // A level below 1 means that outcome did not happen. A win at level 7 alone attaches just
  // win_level, "win_level_07".
  if (levelplay >= 1) AddString(op, "play_level", "play_level_" + TwoDigits(levelplay));
  if (levellose >= 1) AddString(op, "lose_level", "lose_level_" + TwoDigits(levellose));
  if (levelwin >= 1) AddString(op, "win_level", "win_level_" + TwoDigits(levelwin));
  if (levelrevive >= 1) AddString(op, "revive", "revive_level_" + TwoDigits(levelrevive));
  Send("levels_survival");
}

}  // namespace game
