#pragma once
// The analytics facade and the one write path of the two currencies: coins "Coin" and gems "DoLa"
// change only through CalculateCoin and CalculateGem, which also report the change. Events carry
// fixed names and short normalised string values (cut at spaces, '%' and '+', joined with '_',
// lower-cased). The facade lives across scene loads and keeps its first copy.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/Analytics.h"

namespace game {

class TrackingManager : public engine::Behaviour {
 public:
  /// The live facade (the first copy created); absent when no scene held one.
  static inline engine::Ref<TrackingManager> instance;
  /// The last value sent as "character_popup_main" (the piece equipped last); empty at launch.
  static inline std::string nameWeapon;

  /// Changes the stored coins by `add` (negative spends); with `pushFireBase` reports the change.
  /// Nothing is checked and nothing is flushed: callers test the balance first and save after.
  static void CalculateCoin(int add, bool pushFireBase);
  /// Changes the stored gems by `add`, reporting every non-zero change.
  static void CalculateGem(int add);

  // Events. Each is sent once (also with no parameter attached) unless its rule says otherwise.
  void EVENT_SUM_CURRENCY_SYSTEM(int sum_coin_addition, int sum_coin_subtraction, int sum_diamond_addition,
                                 int sum_diamond_subtraction);
  void EVENT_MAIN_SCREEN(const std::string& name);
  void EVENT_SETTING_PROFILE_POPUPS_INMAIN(const std::string& profile_user_popup,
                                           const std::string& setting_popup);
  void EVENT_ADS_ALL_GAME(const std::string& click_ads);
  void EVENT_ADS_ALL_GAME_COMPLETE(const std::string& click_ads);
  void EVENT_FEATURE_GIFT_POPUP_INMAIN(const std::string& lucky_wheel_popup,
                                       const std::string& speacial_box_popup, const std::string& gift_popup);
  void EVENT_SHOP_CHARACTER_POPUP_MAIN(const std::string& click_name_tab,
                                       const std::string& click_buy_nameitem,
                                       const std::string& click_ads_stamina,
                                       const std::string& click_ads_coins,
                                       const std::string& click_equiped_equipment_name);
  void EVENT_BLACKSMITH_POPUP_MAIN(const std::string& click_upgrade_hero,
                                   const std::string& click_upgrade_nameskill,
                                   const std::string& click_upgrade_item);
  void EVENT_SELECT_LEVEL_SCREEN(int level);
  /// One "levels_campagin" event per true flag, in the order play, lose, win, revive.
  void EVENT_LEVELS_CAMPAGIN(int mode, int level, bool play, bool lose, bool win, bool revive);
  void EVENT_HERO_USING(const std::string& hero_using_weapon, int hero_level);
  void EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP(const std::string& pause_popup, const std::string& revive_poup,
                                         const std::string& lose_popup, const std::string& win_popup);
  void EVENT_LEVELS_SURVIVAL(int levelplay, int levellose, int levelwin, int levelrevive);

  // Hooks the battle, the shop, the menu and the sound facade call; they send nothing.
  void Post_Win_Level_Time(int level) {}
  void Post_Lose_Level_Time(int level) {}
  void PostEvent_String(const std::string& paramName) {}
  void Post_Buy_Level_Time(const std::string& name) {}
  void PostEvent_LevelHero(int level) {}
  void PostEvent_HeroUpgrade(const std::string& name, int level) {}
  void PostEvent_StageSurvival(int level) {}
  void TrackPlayGame(const std::string& paramName) {}
  void TrackWatchVideo(const std::string& paramName) {}

  /// A string value as the events carry it: cut at ' ', '%' and '+', joined with '_', lower-cased.
  static std::string Normalize(std::string_view text);
  /// The decimal text of a level with at least two digits ("7" -> "07").
  static std::string TwoDigits(int level);

  void OnCreate() override;
  void OnStart() override;

 private:
  void Begin() { parameters.clear(); }
  /// Attaches a normalised string parameter unless the value is empty.
  void AddString(const char* op, const char* name, const std::string& value);
  void AddInt(const char* op, const char* name, int value);
  void Send(const char* event);

  std::vector<engine::AnalyticsParameter> parameters;
  std::string convertLevel;
};

}  // namespace game
