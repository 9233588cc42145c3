/*
 * Sends three stored player values to the platform's leaderboards and opens the leaderboard
 * screen. The first copy lives across scenes and reads the board ids once, before any score can be
 * sent with them. Both sending and showing depend on the player being signed in.
 */
#include "game/services/LeaderboardAndroid.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/sdk/GameServices.h"
#include "engine/sdk/Services.h"
#include "engine/storage/Prefs.h"

namespace game {

void LeaderboardAndroid::OnCreate() {
  if (Instance) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(&gameObject());
  engine::Settings& settings = world().Get<engine::Services>().settings();
  idLeaderboard_Power = settings.GetString("gameServices.leaderboardPower");
  idLeaderboard_Dola = settings.GetString("gameServices.leaderboardGems");
  idLeaderboard_Coin = settings.GetString("gameServices.leaderboardCoins");
}

void LeaderboardAndroid::OnStart() { world().Get<engine::Services>().gameServices().Activate(); }

void LeaderboardAndroid::SummitScores(int type) {
  engine::GameServices& services = world().Get<engine::Services>().gameServices();
  // Nothing is queued for a signed-out player; a later call reads the stored value afresh.
  if (!services.IsSignedIn()) return;
  const engine::Prefs& prefs = engine::Prefs::Global();
  switch (type) {
    case 1: {
      // Converting NaN, or an infinite float, to an integer is undefined in C++, so those are sent
      // as 0. Otherwise the fraction is dropped: 1234.9 is sent as 1234.
      float power = prefs.GetFloat("Power");
      AddScoreToLeaderboard(idLeaderboard_Power,
                            std::isfinite(power) ? static_cast<int64_t>(std::trunc(power)) : 0);
      break;
    }
    case 2:
      AddScoreToLeaderboard(idLeaderboard_Dola, prefs.GetInt("DoLa"));
      break;
    case 3:
      AddScoreToLeaderboard(idLeaderboard_Coin, prefs.GetInt("Coin"));
      break;
    default:
      break;
  }
}

void LeaderboardAndroid::ShowLeaderboardsUI() {
  engine::GameServices& services = world().Get<engine::Services>().gameServices();
  if (services.IsSignedIn())
    services.ShowLeaderboardUI();
  else
    SignIn();
}

void LeaderboardAndroid::SignIn() {
  // The empty callback ignores the outcome, so after signing in the player has to ask for the
  // leaderboards again.
  world().Get<engine::Services>().gameServices().Authenticate(engine::Callback<bool>());
}

void LeaderboardAndroid::AddScoreToLeaderboard(const std::string& leaderboardId, int64_t score) {
  world().Get<engine::Services>().gameServices().ReportScore(score, leaderboardId,
                                                             engine::Callback<bool>());
}

}  // namespace game
