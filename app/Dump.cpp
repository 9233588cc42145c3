/*
 * Writes the object tree as text, for reading or for hashing. DumpObject walks an object and then
 * its children, depth first; DumpTree returns that text, while StateHash adds the positions and
 * the stored preferences and hashes the whole. A change to the text format therefore changes the
 * hashes too.
 */
#include "app/Dump.h"

#include <cstdio>
#include <sstream>

#include "engine/core/World.h"
#include "engine/storage/Prefs.h"

namespace app {

namespace {
void DumpObject(const engine::GameObject& o, int depth, std::ostringstream& out, bool positions) {
  out << std::string(depth * 2, ' ') << o.name << (o.activeSelf() ? "" : " [hidden]");
  if (o.tag != "Untagged") out << " tag=" << o.tag;
  if (positions) {
    char buf[64];
    auto p = o.transform().position();
    // Three decimals: 1.2341 and 1.2344 both print as 1.234, so a very small shift can leave the
    // hash unchanged.
    std::snprintf(buf, sizeof buf, " @(%.3f,%.3f)", p.x, p.y);
    out << buf;
  }
  if (!o.components().empty()) {
    out << " :";
    for (auto& c : o.components()) out << " " << c->TypeName() << (c->enabled() ? "" : "(off)");
  }
  out << "\n";
  for (auto& c : o.children()) DumpObject(*c, depth + 1, out, positions);
}

uint64_t Fnv(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}
}  // namespace

std::string DumpTree(engine::World& world) {
  std::ostringstream out;
  for (auto& r : world.roots()) DumpObject(*r, 0, out, false);
  return out.str();
}

std::string StateHash(engine::World& world) {
  std::ostringstream out;
  for (auto& r : world.roots()) DumpObject(*r, 0, out, true);
  out << engine::Prefs::Global().Dump();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(Fnv(out.str())));
  return buf;
}

}  // namespace app
