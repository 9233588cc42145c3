#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileOps.h"

namespace engine {

// The player's data folder: $XDG_DATA_HOME/brawler, else ~/.local/share/brawler, unless a root is set
// (--data-dir). It is created on demand, when a file is written into it.
class DataFolder {
 public:
  DataFolder();  // the default location
  explicit DataFolder(std::string root);

  const std::string& root() const { return root_; }
  void SetRoot(std::string root) { root_ = std::move(root); }

  // The full path of `name` inside the folder. `name` is relative, may name subfolders ("logs/a.txt"),
  // and never leaves the folder: an empty name, an absolute path, an empty, "." or ".." component or a
  // NUL byte throws std::invalid_argument with the name in the message.
  std::string PathOf(std::string_view name) const;

  // Creates the folder (and its parents) if missing.
  bool Ensure(std::string* error = nullptr) const;

  // Reads the whole file `name`. Returns nothing (and sets `error`) when it cannot.
  std::optional<std::string> ReadFile(std::string_view name, std::string* error = nullptr) const;
  // Replaces the file `name` atomically (see WriteFileAtomic), creating folders as needed.
  bool WriteFile(std::string_view name, std::string_view data, std::string* error = nullptr,
                 FileOps& ops = FileOps::Real()) const;
  bool Exists(std::string_view name) const;

  // $XDG_DATA_HOME/brawler (when set and absolute), else $HOME/.local/share/brawler.
  static std::string DefaultRoot();
  // The game's data folder; `--data-dir DIR` calls Global().SetRoot(DIR).
  static DataFolder& Global();

 private:
  std::string root_;
};

}  // namespace engine
