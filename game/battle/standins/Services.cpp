/*
 * Registers the first object of each service as its instance and adds coins and gems to the global
 * store.
 */
#include "game/battle/standins/Services.h"

#include "engine/storage/Prefs.h"

namespace game {

#if !__has_include("game/services/MusicManager.h")
engine::Ref<MusicManager> MusicManager::Instance;
void MusicManager::OnCreate() {
  if (!Instance) Instance = this;
}
#endif

#if !__has_include("game/services/TrackingManager.h")
engine::Ref<TrackingManager> TrackingManager::instance;
void TrackingManager::OnCreate() {
  if (!instance) instance = this;
}
void TrackingManager::CalculateCoin(int add, bool) {
  auto& prefs = engine::Prefs::Global();
  // The sum is stored as it comes, negative too: 100 with an add of -130 leaves -30, so a spender
  // checks the balance first.
  prefs.SetInt("Coin", prefs.GetInt("Coin") + add);
}
void TrackingManager::CalculateGem(int add) {
  auto& prefs = engine::Prefs::Global();
  prefs.SetInt("DoLa", prefs.GetInt("DoLa") + add);
}
#endif

#if !__has_include("game/services/AdmobScript.h")
engine::Ref<AdmobScript> AdmobScript::Instance;
void AdmobScript::OnCreate() {
  if (!Instance) Instance = this;
}
#endif

}  // namespace game
