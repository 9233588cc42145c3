#pragma once
// The side rewards of a battle: what one picked-up coin of a campaign level is worth, the kills that
// drop the battle's stones, and the item gifts of a won level (up to two equipment pieces, each with
// its own chance).
#include <optional>
#include <string>
#include <vector>

#include "game/data/LevelData.h"

namespace engine {
class Prefs;
class Random;
}  // namespace engine

namespace game {

/// The coin values of a battle.
struct CoinValues {
  int choose_Enemy_Drop_Coin = 0;  ///< coin-dropping kills of the level
  float valueCoin = 0;             ///< one picked-up coin, before rounding
  float valueEnemy = 0;            ///< the number shown above each killed enemy
  int heroAmountCoin = 1;          ///< what the hero is credited for each coin picked up
};

/// The coin values for a level of `amountEnemy` enemies. `row` is the level's reward row (none when
/// the difficulty has no list, in which case `previous` values stand). The level's coin total is
/// shared over its coin-dropping kills (40 % of its enemies, at least one, so a level of fewer than
/// three enemies does not divide by zero). Outside the campaign each coin is worth 1.
CoinValues ComputeCoinValues(int amountEnemy, const DCoinMission::Info* row, bool campaign,
                             const CoinValues& previous);

/// The reward row of level number `level` in the list of difficulty `mode` (1 Easy_Level, 2
/// Normal_Level, 3 Hard_Level); nothing outside, reported when the list is too short.
template <class Data>
const typename Data::Info* DifficultyRow(const Data& data, int mode, int level);

/// Draws `numberIndex` distinct kill indices of 0..amount - 1 into `List_Select` (at most `amount`
/// of them), removing them from `List_R`, then sorts `List_Select` ascending. `List_R` is first
/// filled with 0..amount - 1.
void Random_Index(std::vector<int>& List_R, std::vector<int>& List_Select, int amount, int numberIndex,
                  engine::Random& random);

/// The key stem of gift type 1..28 ("NhanThuong" .. "HammerLuc"); nothing outside.
std::optional<std::string> GiftStem(int type);

/// Grants one piece of gift type `type` at `level`: its count grows by 1 and the store is saved.
/// Returns the key, or nothing for a type outside 1..28 (which grants nothing).
std::optional<std::string> GrantGiftPiece(engine::Prefs& prefs, int type, int level);

/// One gift draw: r uniform in 1..100, a gift when r <= percent.
bool DrawGift(engine::Random& random, int percent);

}  // namespace game

#include "engine/core/Log.h"

namespace game {

template <class Data>
const typename Data::Info* DifficultyRow(const Data& data, int mode, int level) {
  const std::vector<typename Data::Info>* list = mode == 1   ? &data.Easy_Level
                                                 : mode == 2 ? &data.Normal_Level
                                                 : mode == 3 ? &data.Hard_Level
                                                             : nullptr;
  if (!list) return nullptr;
  if (level < 1 || level > static_cast<int>(list->size())) {
    engine::Log::Error("difficulty " + std::to_string(mode) + " has no row for level " +
                       std::to_string(level));
    return nullptr;
  }
  return &(*list)[level - 1];
}

}  // namespace game
