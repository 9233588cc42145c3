#pragma once
// The number rules of the result screens: the survival wave rewards and bests, the bonus-video
// offers, and where each exit of the battle scene leads.
#include <optional>
#include <string>

#include "game/data/SurvivalData.h"

namespace engine {
class Prefs;
class Random;
}  // namespace engine

namespace game {

/// Adds the gold and gems of every survival reward row whose wave is below the waves reached
/// (strictly), each truncated to a whole number.
void AddSurvivalWaveRewards(const CSV_RewardSurvival& rewards, int wave_Survival, int& amountCoin,
                            int& amountDola);

/// Stores the survival bests, each only when strictly greater than the stored value: coins, gems,
/// seconds of the run and waves reached. Saves after each write.
void StoreSurvivalBests(engine::Prefs& prefs, int coins, int gems, int seconds, int waves);

/// The survival double-reward offer: the coins of the run times a uniform factor in [0.8, 1.2],
/// rounded to the nearest whole number (halves to even).
int SurvivalBonusOffer(int total, engine::Random& random);

/// The campaign bonus-video offer: the gems of the win when 5 or less, else a uniform whole number
/// from amountDola - 5 to amountDola - 1.
int CampaignBonusOffer(int amountDola, engine::Random& random);

/// The ways out of the battle scene.
enum class Exit { BtnRetry, NextLevel, Btn_Menu, Btn_Start, Btn_ReLoad, Btn_Upgrade };

/// Where an exit leads and what it writes.
struct ExitPlan {
  std::string scene;           ///< "GamePlay", "FadeMenu" or "FadeGamePlay"
  std::optional<int> saveDir;  ///< "SaveDir" to write
  bool spendStamina = false;   ///< "Stamina" - 5
  bool nextLevel = false;      ///< "LevelChoose" + 1
  bool pvpPanel = false;       ///< the menu reopens the PvP lobby
};

/// The plan of `exit` in mode `typeMode` with the stored "Stamina", "LevelChoose" and the "Unlock"
/// value of the difficulty (0 when there is none). A fight starts only with 5 stamina or more;
/// `NextLevel` goes on only to a level that is open (at most 60), else back to the campaign map,
/// and takes stamina only when it starts a fight.
ExitPlan PlanExit(Exit exit, int typeMode, int stamina, int levelChoose, int unlocked);

}  // namespace game
