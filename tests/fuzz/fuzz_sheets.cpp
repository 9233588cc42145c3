// The sheet import: one shipped sheet replaced by the input, then the whole import run; a bad sheet
// is refused with an ImportError or a DataError naming it, nothing else escapes. The cells' number
// parsers get the raw input too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "game/data/ImportSheets.h"
#include "game/data/Load_CSV.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped sheets, made once; each input replaces one file and puts it back after.
const fs::path& Sheets() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("brawler-fuzz-sheets-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::copy(fs::path(BRAWLER_SOURCE_DIR) / "content/sheets", d, fs::copy_options::recursive);
    return d;
  }();
  return dir;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view raw(reinterpret_cast<const char*>(data), size);
  for (auto parse : {+[](std::string_view c) { (void)game::ParseCellFloat(c, {"cell", 1, 1}); },
                     +[](std::string_view c) { (void)game::ParseCellInt(c, {"cell", 1, 1}); }}) {
    try {
      parse(raw.substr(0, 64));
    } catch (const game::ImportError&) {
    }
  }

  fuzz::NamedInput in = fuzz::SplitNamed(data, size);
  if (in.name.empty() || in.name[0] == '/' || in.name.find("..") != std::string::npos) return 0;
  const fs::path file = Sheets() / in.name;
  if (!fs::is_regular_file(file)) return 0;
  const std::string shipped = Read(file);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << in.content;
  try {
    (void)game::ImportSheets(Sheets());
  } catch (const game::ImportError&) {
  } catch (const game::DataError&) {
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << shipped;
  return 0;
}
