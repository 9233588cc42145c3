#include "game/services/LeaderboardAndroid.h"

#include "engine/core/World.h"
#include "engine/sdk/Services.h"

namespace game {

void LeaderboardAndroid::OnCreate() {
  if (Instance) {
    world().DestroyImmediate(&gameObject());
    return;
  }
  Instance = this;
  world().DontDestroyOnLoad(&gameObject());
}

void LeaderboardAndroid::ShowLeaderboardsUI() {
  world().Get<engine::Services>().gameServices().ShowLeaderboardUI();
}

}  // namespace game
