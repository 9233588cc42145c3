#pragma once
// The sound, analytics and ads facades the battle calls. Stand-ins until the services land in
// game/services/; each part of this header then forwards to the real class. Stand-ins are defined
// in their headers only, so that objects built before a real class arrived never clash with it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Prefs.h"

#if __has_include("game/services/MusicManager.h")
#include "game/services/MusicManager.h"
#else
namespace game {
/// Silent stand-in of the audio facade: the battle's calls are accepted and do nothing.
class MusicManager : public engine::Behaviour {
 public:
  static inline engine::Ref<MusicManager> Instance;
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
  void Bg_Map1(int type) {}
  void Bg_Menu(int type) {}
  void Click() {}
  void Show_ThongBao() {}
  void DropCoin() {}
};
}  // namespace game
#endif

#if __has_include("game/services/TrackingManager.h")
#include "game/services/TrackingManager.h"
#else
namespace game {
/// Stand-in of the analytics facade and the one write path of coins and gems.
class TrackingManager : public engine::Behaviour {
 public:
  static inline engine::Ref<TrackingManager> instance;
  void OnCreate() override {
    if (!instance) instance = this;
  }
  /// Adds `add` to the stored "Coin" without saving.
  static void CalculateCoin(int add, bool report) {
    auto& prefs = engine::Prefs::Global();
    prefs.SetInt("Coin", prefs.GetInt("Coin") + add);
  }
  /// Adds `add` to the stored "DoLa" without saving.
  static void CalculateGem(int add) {
    auto& prefs = engine::Prefs::Global();
    prefs.SetInt("DoLa", prefs.GetInt("DoLa") + add);
  }
  void EVENT_LEVELS_CAMPAGIN(int mode, int level, bool play, bool lose, bool win, bool revive) {}
  void EVENT_WIN_LOSE_REVIVE_PAUSE_POPUP(const std::string& pause_popup, const std::string& revive_poup,
                                         const std::string& lose_popup, const std::string& win_popup) {}
  void PostEvent_LevelHero(int level) {}
};
}  // namespace game
#endif

#if __has_include("game/services/AdmobScript.h")
#include "game/services/AdmobScript.h"
#else
namespace game {
/// Stand-in of the ads facade; the banner calls are empty hooks in the real one too.
class AdmobScript : public engine::Behaviour {
 public:
  static inline engine::Ref<AdmobScript> Instance;
  void OnCreate() override {
    if (!Instance) Instance = this;
  }
  void ShowBanner() {}
  void HideBanner() {}
};
}  // namespace game
#endif
