#include "content/Content.h"

#include <cstdlib>
#include <map>

#include "engine/core/World.h"

namespace content {

namespace {
std::map<std::string, RegisterFn>& Registrars() {
  static std::map<std::string, RegisterFn> r;
  return r;
}
std::string& Dir() {
  static std::string dir = [] {
    const char* env = std::getenv("BRAWLER_CONTENT_DIR");
    return std::string(env && *env ? env : BRAWLER_CONTENT_DIR);
  }();
  return dir;
}
}  // namespace

bool AddRegistrar(std::string name, RegisterFn fn) {
  Registrars()[std::move(name)] = std::move(fn);
  return true;
}

void RegisterAll(engine::World& world) {
  for (auto& [name, fn] : Registrars()) fn(world);
  // Until the game's own menu scene exists, the first scene is an empty one of that name.
  if (!world.HasScene("Menu")) world.RegisterScene("Menu", [](engine::World&) {});
}

std::string ContentDir() { return Dir(); }
void SetContentDir(std::string dir) { Dir() = std::move(dir); }

}  // namespace content
