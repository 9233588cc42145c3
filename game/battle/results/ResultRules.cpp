/*
 * Holds the arithmetic of the rewards and the choice of exit. The reward and offer functions work
 * on the totals passed in, while the bests go straight to the preferences. PlanExit changes
 * nothing outside the plan it returns: spending stamina, moving to the next level and loading the
 * scene are left to its caller.
 */
#include "game/battle/results/ResultRules.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"

namespace game {

void AddSurvivalWaveRewards(const CSV_RewardSurvival& rewards, int wave_Survival, int& amountCoin,
                            int& amountDola) {
  for (const auto& row : rewards.Level) {
    // With 5 waves reached, the row of wave 4 pays and the row of wave 5 does not. Amounts are
    // added to the caller's totals, so those must hold a value beforehand.
    if (row.crrwave >= wave_Survival) continue;
    amountCoin += engine::Mathf::TruncToInt(row.gold);
    amountDola += engine::Mathf::TruncToInt(row.diamond);
  }
}

void StoreSurvivalBests(engine::Prefs& prefs, int coins, int gems, int seconds, int waves) {
  auto best = [&prefs](const char* key, int value) {
    if (value <= prefs.GetInt(key)) return;
    prefs.SetInt(key, value);
    prefs.Save();
  };
  best("bestgoldsurvival", coins);
  best("bestdiamondsurvival", gems);
  best("besttimesurvival", seconds);
  best("beststagesurvival", waves);
}

int SurvivalBonusOffer(int total, engine::Random& random) {
  float factor = random.Range(0.8f, 1.2f);
  return engine::Mathf::RoundToInt(static_cast<float>(total) * factor);
}

int CampaignBonusOffer(int amountDola, engine::Random& random) {
  if (amountDola <= 5) return amountDola;
  // The upper end is left out: 12 gems give an offer from 7 to 11. The early return above keeps
  // the lower end at 1 or more.
  return random.Range(amountDola - 5, amountDola);
}

ExitPlan PlanExit(Exit exit, int typeMode, int stamina, int levelChoose, int unlocked) {
  ExitPlan plan;
  auto toMap = [&plan] {
    plan.scene = "FadeMenu";
    plan.saveDir = 1;
  };
  switch (exit) {
    case Exit::BtnRetry:
      // Mode 0 alone pays stamina for a retry; other modes restart whatever the stamina is.
      if (typeMode != 0) {
        plan.scene = "GamePlay";
      } else if (stamina < 5) {
        toMap();
      } else {
        plan.spendStamina = true;
        plan.scene = "GamePlay";
      }
      break;
    case Exit::NextLevel:
      // From level 60 the next would be 61, which fails the cap even if `unlocked` is higher. A
      // refusal leads to the map with stamina and level unchanged.
      if (stamina >= 5 && levelChoose + 1 <= 60 && levelChoose + 1 <= unlocked) {
        plan.spendStamina = true;
        plan.nextLevel = true;
        plan.scene = "FadeGamePlay";
      } else {
        toMap();
      }
      break;
    case Exit::Btn_Menu:
      if (typeMode == 1) {
        plan.scene = "GamePlay";
        plan.saveDir = 1;
      } else if (typeMode == 2) {
        plan.scene = "FadeMenu";
        plan.pvpPanel = true;
      } else {
        toMap();
      }
      break;
    case Exit::Btn_Start:
      plan.scene = "FadeMenu";
      plan.saveDir = 0;
      break;
    case Exit::Btn_ReLoad:
      plan.scene = "GamePlay";
      break;
    case Exit::Btn_Upgrade:
      plan.scene = "FadeMenu";
      plan.saveDir = 2;
      break;
  }
  return plan;
}

}  // namespace game
