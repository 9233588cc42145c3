#pragma once
// Stand-in for the PvP board, as the battle's exits read its static, until the PvP lobby is built.
namespace game {

class LoadRankPvP {
 public:
  /// 1: the next menu start reopens the PvP lobby.
  static inline int statePvP = 0;
};

}  // namespace game
