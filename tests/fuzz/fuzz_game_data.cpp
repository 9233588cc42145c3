// The game-data reader: any text under any asset's name is read or refused with a DataError naming
// the file; nothing else escapes.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "game/data/AssetFile.h"
#include "game/data/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::NamedInput in = fuzz::SplitNamed(data, size);
  game::GameData assets;
  bool matched = false;
  game::ForEachAsset(assets, [&](const char* name, auto& asset) {
    if (matched || in.name != name) return;
    matched = true;
    try {
      game::ReadAssetText(in.content, name, asset);
      (void)game::AssetText(asset);  // what was read writes back
    } catch (const game::DataError&) {
    }
  });
  return 0;
}
