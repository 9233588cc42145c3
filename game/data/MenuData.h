#pragma once
// Data the menu reads: daily missions, the mega chest, name words, tutorial texts, gift codes, the
// skill tree and the survival introduction.

#include <string>
#include <vector>

namespace game {

/// The variants of one daily-mission kind.
struct DMission {
  struct Info {
    int amount = 0;
    std::string text;
    int daCam = 0;   ///< stones credited to "Lam_TamGiac"
    int daXanh = 0;  ///< stones credited to "Luc_TamGiac"
    int stamina = 0;
    int coin = 0;
    int dola = 0;
    int exp = 0;
    int hesoCoin = 0;
    int hesoExp = 0;
  };
  std::vector<Info> Loai1;
  Info design;
};

/// Number of mission kinds; the menu's mission list is indexed by kind (kind 12 is never drawn).
inline constexpr int kMissionKindCount = 14;

/// The mega chest's sixteen prize rows.
struct DChest {
  struct Info {
    int amount = 0;
    int pecent = 0;  ///< draw weight in percent
  };
  std::vector<Info> Level;
};

struct DName {
  std::vector<std::string> FirstName;
  std::vector<std::string> LastName;
  std::string firstName_Txt;
  std::string lastName_Txt;
};

/// Tutorial lines in Vietnamese and in English, indexed by line.
struct DTutorial {
  std::vector<std::string> VietNam;
  std::vector<std::string> Anh;
};

struct DGifCode {
  struct Info {
    std::string code;
  };
  std::vector<Info> Level;
  Info code_Design;
};

/// The skill tree: row n - 1 of `Tree` is node n; each node has five levels.
struct Info_Tree_Skill {
  struct Info {
    float value = 0;  ///< percent at this level
    int coin = 0;     ///< gem price of the purchase that reaches this level
  };
  struct InfoLevel {
    std::string benefit;
    std::vector<Info> valueLevel;
  };
  std::vector<InfoLevel> Tree;
};

/// Survival introduction: entry 0 the introduction, 1 to 3 the rules.
struct IntroductionSurvival {
  std::vector<std::string> VietNam;
  std::vector<std::string> Anh;
};

}  // namespace game
