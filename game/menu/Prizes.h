#pragma once
// What every prize screen of the menu shares: the daily-mission counters, the pictures of pieces,
// the grant of one piece and the refresh of the equipment and upgrade screens after a grant.
#include <string>

#include "engine/ui/Sprite.h"

namespace game {

/// Adds `add` to the stored integer `key` and saves the store at once.
void AddStored(const char* key, int add);

/// Adds `amount` to the daily-mission counter of `kind` ("M_SL" + kind) and saves the store at once.
/// Every code that does a counted thing calls it (or writes the key the same way).
void MissionCount(int kind, int amount = 1);

/// The picture of a piece by its stem ("KiemLuc"): the icon the equipment screens show.
engine::SpritePtr PieceSprite(const std::string& stem);

/// One more copy of the piece stem + level, saved.
void GrantPiece(const std::string& stem, int level);

/// Rebuilds the equipment grids and the stat-upgrade tab after a grant (each when it exists).
void RefreshAfterGrant();

/// Adds `add` to a stored integer and saves.
void AddStored(const char* key, int add);

}  // namespace game
