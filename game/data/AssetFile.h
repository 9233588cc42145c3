#pragma once
// One data asset to and from its file.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/data/DataJson.h"
#include "game/data/DataReader.h"

namespace game {

/// The whole content of a file; throws DataError naming it when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

/// Writes `text` to a temporary file beside `file` and renames it over `file`.
void WriteFileReplacing(const std::filesystem::path& file, const std::string& text);

/// The text of one asset's data file.
template <class Asset>
std::string AssetText(const Asset& asset) {
  return DumpData(ToJson(asset));
}

/// Reads one asset from JSON text; throws DataError naming `fileName` and the field.
template <class Asset>
void ReadAssetText(const std::string& text, const std::string& fileName, Asset& asset) {
  try {
    DataReader(text).ReadDocument(asset);
  } catch (const DataError& e) {
    throw DataError(fileName + ": " + e.what());
  } catch (const std::exception& e) {
    // Nothing the reader meets in a file escapes as anything but an error naming the file.
    throw DataError(fileName + ": " + e.what());
  }
}

template <class Asset>
void ReadAssetFile(const std::filesystem::path& file, Asset& asset) {
  ReadAssetText(ReadWholeFile(file), file.string(), asset);
}

}  // namespace game
