/*
 * Moves the balance data between a folder of JSON files and a GameData. Loading and saving both go
 * through ForEachAsset, so they cover the same file names. A load reads each asset and then checks
 * the chest table; a save turns each asset into text and swaps it in through a temporary file.
 * Failures found here are thrown as DataError.
 */
#include "game/data/GameData.h"

#include <system_error>

#include "game/data/AssetFile.h"

namespace game {

std::string ReadWholeFile(const std::filesystem::path& file) {
  // Opening at the end makes tellg give the size, and binary mode keeps it equal to the bytes
  // read.
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) throw DataError("cannot open " + file.string());
  // One read of the whole size, no stream copies in between.
  std::streamoff size = in.tellg();
  if (size < 0) throw DataError("cannot read " + file.string());
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  if (in.gcount() != size || in.bad()) throw DataError("cannot read " + file.string());
  return text;
}

void WriteFileReplacing(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    // The block closes the stream before the rename, and a failed write leaves the old file
    // untouched.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) throw DataError("cannot write " + temp.string());
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) throw DataError("cannot replace " + file.string() + ": " + ec.message());
}

void CheckChest(const DChest& chest) {
  int sum = 0;
  for (const DChest::Info& row : chest.Level) {
    // Refused before the total is judged, since 110 and -10 would also add up to 100.
    if (row.pecent < 0) throw DataError("DChest.json: a prize weight is negative");
    sum += row.pecent;
  }
  if (chest.Level.size() != 16)
    throw DataError("DChest.json: the mega chest needs 16 prize rows, not " + std::to_string(chest.Level.size()));
  // Every draw of 1..100 must land on a row.
  if (sum != 100) throw DataError("DChest.json: the prize weights add up to " + std::to_string(sum) + ", not 100");
}

GameData LoadGameData(const std::filesystem::path& dir) {
  GameData data;
  ForEachAsset(data, [&](const char* name, auto& asset) { ReadAssetFile(dir / name, asset); });
  CheckChest(data.dChest);
  return data;
}

void WriteGameData(const GameData& data, const std::filesystem::path& dir) {
  std::error_code ec;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(dir, ec);
  if (ec) throw DataError("cannot create the data folder " + dir.string() + ": " + ec.message());
  ForEachAsset(
      data, [&](const char* name, const auto& asset) { WriteFileReplacing(dir / name, AssetText(asset)); });
}

}  // namespace game
