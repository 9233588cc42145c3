#pragma once

#include <string>
#include <string_view>

namespace engine {

// The file system calls of an atomic write, one virtual per step, so that a test can fail or
// interrupt any step. Each call returns 0 on success or an errno value. The base class does the
// real POSIX calls.
class FileOps {
 public:
  virtual ~FileOps() = default;

  // Creates or truncates `path` for writing.
  virtual int OpenForWrite(const std::string& path, int* fd);
  // Writes all of `data` (retrying short writes).
  virtual int Write(int fd, std::string_view data);
  virtual int Sync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const std::string& from, const std::string& to);
  // Flushes a folder's entries to disk (file systems that cannot do this count as success).
  virtual int SyncDir(const std::string& dir);
  virtual int Remove(const std::string& path);
  // Gives the file `from` a second name `to` (a hard link).
  virtual int Link(const std::string& from, const std::string& to);

  // The process-wide real implementation.
  static FileOps& Real();
};

// Replaces `path` with `data` so that the file is always either the old or the new content, complete:
// writes `path`.tmp in the same folder (creating the folder if needed), flushes it to disk, renames
// it over `path`, then flushes the folder. On failure the old file is untouched, the temporary file
// is removed, `error` (if given) says which step failed and why, and false is returned.
//
// With `keep_previous_as`, the file being replaced becomes that file (atomically too, through a hard
// link made before the rename), so the previous generation survives the write. Where links cannot
// be made, the old file is renamed there instead: `path` is then missing for a moment, and a reader
// that finds it missing takes the previous generation.
bool WriteFileAtomic(const std::string& path, std::string_view data, FileOps& ops = FileOps::Real(),
                     std::string* error = nullptr, const std::string* keep_previous_as = nullptr);

// Reads a whole file. Returns false with `error` set when it cannot; `missing` (if given) tells
// whether the file simply does not exist.
bool ReadWholeFile(const std::string& path, std::string* out, std::string* error = nullptr,
                   bool* missing = nullptr);

// The temporary file name WriteFileAtomic uses for `path`.
std::string TempPathFor(const std::string& path);

}  // namespace engine
