#pragma once
// The Elo board of the menu scene: it logs the device in to the game backend, keeps the player's
// display name ("Name") and rating (statistic "Elo" = stored "elo") there, and fills a top-20 board
// with the player's own row and a win rate beside each name. Its statics carry the PvP state across
// scene loads: `statePvP` reopens the lobby after a PvP result, `elo_Ene` is the matched opponent's
// rating that the result computes with. Backend answers reach it only while it lives.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/sdk/Backend.h"
#include "engine/ui/Text.h"

namespace game {

class LoadRankPvP : public engine::Behaviour {
 public:
  using TextRef = engine::Ref<engine::Text>;
  static constexpr int kRows = 20;
  /// The title identifier used when the backend client has none.
  static constexpr const char* kDefaultTitleId = "brawler";

  static inline engine::Ref<LoadRankPvP> Instance;
  /// The matched opponent's rating (0 until a match is found).
  static inline int elo_Ene = 0;
  /// 1: the next menu start reopens the PvP lobby.
  static inline int statePvP = 0;
  /// 1 once the first board of this run of the game has been shown.
  static inline int begin = 0;
  /// The other players' win rates, drawn once per run of the game.
  static inline std::array<float, kRows> winrating{};

  std::array<TextRef, kRows> lstName, lstElo, lstWinrate;
  TextRef txtElo_Player, txtElo_Ene;
  engine::Ref<engine::GameObject> animLoadrank;
  std::vector<std::string> _name, _elo;
  TextRef txtRankPlayer_PvP, txtNamePlayer_PvP, txtElo, txtWinrating;
  engine::Ref<engine::GameObject> layerGroup;

  void OnCreate() override;

  void LoginPlayfabDevice();
  /// Uploads the stored rating, then reads the statistics and the board and fills it.
  void SetStatistics();
  void GetStatistics();
  void GetLeaderboarder();
  void ShowLeaderboard();
  static std::string ReturnMobileID();

  ENGINE_METHODS(LoadRankPvP, Behaviour, ENGINE_METHOD(SetStatistics), ENGINE_METHOD(ShowLeaderboard))

 private:
  engine::Backend& backend();
  void Fail(const engine::BackendError& error, const char* what);
  std::vector<engine::LeaderboardEntry> entries_;
};

}  // namespace game
