/*
 * Decides where the player's files live and turns relative names into paths below that root.
 * Reading, writing and the existence check all pass through PathOf, which throws on a bad name,
 * while file system failures come back as return values. Choosing a root touches no disk; folders
 * appear with Ensure or a write.
 */
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine {

DataFolder::DataFolder() : root_(DefaultRoot()) {}

DataFolder::DataFolder(std::string root) : root_(std::move(root)) {}

std::string DataFolder::DefaultRoot() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over: "/data" gives "/data/brawler", while "data" falls
  // through to HOME.
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/brawler";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) {
    const passwd* pw = getpwuid(getuid());
    home = pw && pw->pw_dir ? pw->pw_dir : ".";
  }
  return std::string(home) + "/.local/share/brawler";
}

DataFolder& DataFolder::Global() {
  // Built on first use, which is when the environment is read. Services keeps its own copy, so
  // SetRoot has to be called before a Services is built to affect it.
  static DataFolder folder;
  return folder;
}

std::string DataFolder::PathOf(std::string_view name) const {
  auto refuse = [&](const char* why) {
    std::string message = "data folder: the name \"";
    for (char c : name) {
      // A raw NUL would cut the message short for whoever reads it through what().
      if (c == '\0') {
        message += "\\0";
      } else {
        message += c;
      }
    }
    message += "\" ";
    message += why;
    return std::invalid_argument(message);
  };
  if (name.empty()) throw refuse("is empty");
  if (name.find('\0') != std::string_view::npos) throw refuse("contains a NUL byte");
  if (name.front() == '/') throw refuse("is an absolute path; names are relative to the data folder");
  size_t start = 0;
  // The "<=" catches a trailing slash: for "logs/" start reaches 5, the size, and the empty last
  // part is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part == "..") throw refuse("leaves the data folder");
    if (part.empty() || part == ".") throw refuse("has an empty or \".\" component");
    start = end + 1;
  }
  return root_ + "/" + std::string(name);
}

bool DataFolder::Ensure(std::string* error) const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  if (ec) {
    if (error) *error = "cannot create the data folder " + root_ + ": " + ec.message();
    return false;
  }
  return true;
}

std::optional<std::string> DataFolder::ReadFile(std::string_view name, std::string* error) const {
  std::string data;
  if (!ReadWholeFile(PathOf(name), &data, error)) return std::nullopt;
  return data;
}

bool DataFolder::WriteFile(std::string_view name, std::string_view data, std::string* error,
                           FileOps& ops) const {
  return WriteFileAtomic(PathOf(name), data, ops, error);
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code ec;
  // With an error code passed in, a check that fails reads as false instead of throwing.
  return std::filesystem::exists(PathOf(name), ec);
}

}  // namespace engine
