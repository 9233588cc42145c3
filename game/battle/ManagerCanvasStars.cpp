// The battle canvas's star judgement of a won campaign level: the stars earned now are stored and
// rewarded, and every star held on the difficulty is shown.
#include "game/battle/ManagerCanvas.h"
#include "game/battle/ManagerWave.h"
#include "game/battle/results/ClockTimeGamePlay.h"
#include "game/battle/results/StarRules.h"
#include "game/hero/Player.h"
#include "game/menu/SavedKeys.h"

namespace game {

void ManagerCanvas::Get_Data_CheckStar() {
  isComplete = true;
  sec = ClockTimeGamePlay::clockTimeGamePlay
            ? static_cast<float>(ClockTimeGamePlay::clockTimeGamePlay->SecGame())
            : 0;
  hpPercent = Player::Instance ? Player::Instance->HpPercent() : 0;
  combo = countCombo;
  CheckStar(ManagerWave::Instance ? ManagerWave::Instance->indexLevel : -1);
}

void ManagerCanvas::CheckStar(int level) {
  StarInputs in;
  in.sec = sec;
  in.hpPercent = hpPercent;
  in.combo = combo;
  in.crit3Enemy = crit3Enemy;
  in.level2_10Enemy = level2_10Enemy;
  in.withoutReviving = withoutReviving;
  in.isBossRevival = isBossRevival;
  std::array<bool, 3> earned = StarsEarned(level + 1, in);
  for (int k = 1; k <= 3; ++k)
    if (earned[k - 1]) Set_Star_Level(k, level + 1);
  const ObjRef* stars[] = {&objStar1, &objStar2, &objStar3};
  for (int k = 1; k <= 3; ++k)
    if (Check_Star_Level(k, level + 1)) SetShown(*stars[k - 1], true);
}

void ManagerCanvas::Set_Star_Level(int type, int level) {
  engine::Prefs& prefs = PlayerPrefs();
  std::optional<std::string> key = StarKeyFor(prefs.GetInt("Mode"), type, level);
  if (!key) return;
  // The reward first: it must still see whether the star was held before.
  Win_Coin(type, level);
  prefs.SetInt(*key, 1);
  s = *key;
  prefs.Save();
}

bool ManagerCanvas::Check_Star_Level(int type, int level) {
  isStar_Complete = StarHeld(PlayerPrefs(), PlayerPrefs().GetInt("Mode"), type, level);
  return isStar_Complete;
}

void ManagerCanvas::Win_Coin(int type, int level) {
  engine::Prefs& prefs = PlayerPrefs();
  const int mode = prefs.GetInt("Mode");
  const DCoinMission::Info* row = CoinMissionRow(dCoinMission, mode, level);
  if (!row) return;
  StarRewards rewards{amountCoin, amountDola, amountExp};
  AddStarReward(rewards, *row, type, StarHeld(prefs, mode, type, level));
  amountCoin = rewards.amountCoin;
  amountDola = rewards.amountDola;
  amountExp = rewards.amountExp;
}

}  // namespace game
