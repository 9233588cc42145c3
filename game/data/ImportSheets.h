#pragma once
// The authoring run of the import: hand-edited assets from <sheets>/hand/*.json, then every sheet
// of <sheets>/*.csv through Load_CSV, giving the whole asset set that ships in content/data/.

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/GameData.h"

namespace game {

struct ImportResult {
  GameData data;
  std::vector<std::string> warnings;
};

/// Runs the import over `sheetsDir`. Nothing is written: the caller writes `data` only when the
/// whole run succeeded. Throws ImportError (a sheet) or DataError (a hand-edited file); the message
/// names the file, and for sheets the line and column.
ImportResult ImportSheets(const std::filesystem::path& sheetsDir);

/// The sheet files the import reads, in the order it reads them.
std::vector<std::string> SheetFileNames();

}  // namespace game
