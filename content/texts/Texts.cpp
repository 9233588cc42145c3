// The text resources of the game: every .json file of content/texts/ under its file name without
// the extension ("name_player", the PvP lobby's guest names).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace content {

namespace {

void RegisterTexts(engine::World& world) {
  std::filesystem::path dir = std::filesystem::path(ContentDir()) / "texts";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
      engine::Log::Error("the text resource " + entry.path().string() + " could not be read");
      continue;
    }
    world.RegisterText(entry.path().stem().string(), text.str());
  }
  if (ec) engine::Log::Error("the text resources in " + dir.string() + " could not be listed: " + ec.message());
}

const bool registered = AddRegistrar("06-texts", [](engine::World& w) { RegisterTexts(w); });

}  // namespace

}  // namespace content
