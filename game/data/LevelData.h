#pragma once
// Campaign levels and their rewards, star texts, stone drops, finisher counts, knock-back tuning
// and the development switches.

#include <string>
#include <vector>

namespace game {

/// One campaign level: up to four areas, each a list of groups of enemy runs.
struct DLevel {
  struct InfoEnemy {
    int indexType = 0;  ///< enemy type 1..10 within the level's map
    int amount = 0;
    int minLevel = 0;
    int maxLevel = 0;
  };
  struct InfoWave {
    int controlAmount = 0;  ///< enemies of the area alive at once (first group only)
    std::vector<InfoEnemy> AmountEnemy;
  };
  float timerDelayWave = 0;  ///< seconds
  std::vector<InfoWave> wave1;
  std::vector<InfoWave> wave2;
  std::vector<InfoWave> wave3;
  std::vector<InfoWave> wave4;
  InfoWave design;
  InfoEnemy inforEne;
};

/// Level rewards per difficulty; row r is level r + 1.
struct DCoinMission {
  struct Info {
    int coin = 0;
    int coinEnemy = 0;
    int coinStar1 = 0;
    int coinStar2 = 0;
    int coinStar3 = 0;
    int dolaStar1 = 0;
    int dolaStar2 = 0;
    int dolaStar3 = 0;
    int expStar1 = 0;
    int expStar2 = 0;
    int expStar3 = 0;
    int typeItem1 = 0;
    int levelItem1 = 0;
    int percent1 = 0;
    int typeItem2 = 0;
    int levelItem2 = 0;
    int percent2 = 0;
  };
  std::vector<Info> Easy_Level;
  std::vector<Info> Normal_Level;
  std::vector<Info> Hard_Level;
  Info design;
};

/// Star condition texts; row r is level r + 1 on every difficulty.
struct DInfoComplete {
  struct Info {
    std::string c1;
    std::string c2;
    std::string c3;
  };
  std::vector<Info> Level;
};

/// Stones dropped in a level: a uniform integer in [min, max).
struct DItemDrop {
  struct Info {
    int min = 0;
    int max = 0;
  };
  std::vector<Info> Easy_Level;
  std::vector<Info> Normal_Level;
  std::vector<Info> Hard_Level;
  Info easy_Win;  ///< nothing reads the three *_Win rows
  Info normal_Win;
  Info hard_Win;
};

/// Finisher targets: the most enemies of level r + 1 that may be finished off.
struct DFinish {
  struct Info {
    int amount = 0;
  };
  std::vector<Info> Level;
};

/// Knock-back tuning.
struct DManager {
  int level = 0;           ///< nothing reads it
  float timeMoveHit = 0;   ///< seconds of push-back after a hit
  float speedMoveHit = 0;  ///< speed of that push-back
};

/// Development switches; all false in a release.
struct DControlData {
  bool reset = false;
  bool unlockLevel = false;
  bool ignoreTutorial = false;
};

}  // namespace game
