/*
 * Looks up the attribution instance for the configured key and connects it on every call, keeping
 * no state itself.
 */
#include "game/services/TenjinExampleSript.h"

#include "engine/core/World.h"
#include "engine/device/Settings.h"
#include "engine/sdk/Services.h"

namespace game {

void TenjinExampleSript::TenjinConnect() {
  engine::Services& services = world().Get<engine::Services>();
  services.attribution().GetInstance(services.settings().GetString("attribution.apiKey")).Connect();
}

}  // namespace game
