// Authoring command: runs the sheet import and writes the data assets.
//   import_sheets <sheets folder> <data folder>
// e.g. build/import_sheets content/sheets content/data
// Nothing is written unless the whole import succeeds.

#include <cstdio>
#include <exception>

#include "game/data/ImportSheets.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <sheets folder> <data folder>\n", argv[0]);
    return 2;
  }
  try {
    game::ImportResult result = game::ImportSheets(argv[1]);
    for (const std::string& warning : result.warnings) std::fprintf(stderr, "warning: %s\n", warning.c_str());
    game::WriteGameData(result.data, argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "import failed: %s\n", e.what());
    return 1;
  }
  return 0;
}
