/*
 * Wraps POSIX file calls so that each returns 0 or an errno value, and builds on them a
 * replacement of whole files. The new contents go to a temporary file, which is flushed, closed
 * and renamed over the target before the folder is flushed too. Those steps run through the
 * FileOps passed in, whereas ReadWholeFile calls the system directly.
 */
#include "engine/storage/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

int FileOps::OpenForWrite(const std::string& path, int* fd) {
  int f;
  do {
    f = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  } while (f < 0 && errno == EINTR);
  if (f < 0) return errno;
  *fd = f;
  return 0;
}

int FileOps::Write(int fd, std::string_view data) {
  // One write may take only part of the data: if 4 of 10 bytes are taken, the next pass offers the
  // other 6.
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // Zero bytes taken with data left would otherwise repeat without end.
    if (n == 0) return EIO;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

int FileOps::Sync(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int FileOps::Close(int fd) {
  // The descriptor is released even when close reports an error; never retry it.
  return ::close(fd) == 0 ? 0 : errno;
}

int FileOps::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileOps::SyncDir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int err = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // These codes mean that the file system cannot flush a directory, which counts as done.
  if (err == EINVAL || err == ENOTSUP) err = 0;
  return err;
}

int FileOps::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

int FileOps::Link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

FileOps& FileOps::Real() {
  static FileOps real;
  return real;
}

// The name stays in the target's folder because a rename cannot cross file systems.
std::string TempPathFor(const std::string& path) { return path + ".tmp"; }

namespace {

bool Fail(std::string* error, const char* step, const std::string& path, int err) {
  if (error) *error = std::string(step) + " " + path + ": " + std::strerror(err);
  return false;
}

}  // namespace

bool WriteFileAtomic(const std::string& path, std::string_view data, FileOps& ops, std::string* error,
                     const std::string* keep_previous_as) {
  std::filesystem::path target(path);
  std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return Fail(error, "cannot create the folder", dir, ec.value());

  const std::string tmp = TempPathFor(path);
  int fd = -1;
  if (int err = ops.OpenForWrite(tmp, &fd)) return Fail(error, "cannot create", tmp, err);
  int err = ops.Write(fd, data);
  const char* step = "cannot write";
  if (!err) {
    // Without a flush before the rename, a crash could leave the final name on empty or partial
    // contents.
    err = ops.Sync(fd);
    step = "cannot flush to disk";
  }
  // Closes after a failed write as well, or the descriptor would leak; the earlier error is the
  // one reported.
  int close_err = ops.Close(fd);
  if (!err && close_err) {
    err = close_err;
    step = "cannot close";
  }
  if (!err && keep_previous_as && std::filesystem::exists(path, ec)) {
    // Linking the old file and renaming the link over the kept copy leaves `path` in place
    // throughout. A leftover link goes first, since link refuses an existing name.
    const std::string link = TempPathFor(*keep_previous_as);
    ops.Remove(link);
    if (ops.Link(path, link) == 0) {
      err = ops.Rename(link, *keep_previous_as);
      step = "cannot keep the previous generation as";
      if (err) ops.Remove(link);
    } else {
      // Where linking fails the old file is moved, so `path` is absent until the rename below.
      err = ops.Rename(path, *keep_previous_as);
      step = "cannot move the previous generation to";
    }
    if (err) {
      ops.Remove(tmp);
      return Fail(error, step, *keep_previous_as, err);
    }
  }
  if (!err) {
    err = ops.Rename(tmp, path);
    step = "cannot rename over the old file";
  }
  if (err) {
    ops.Remove(tmp);
    return Fail(error, step, tmp, err);
  }
  // The new file is already in place here, so false means that the rename may not outlast a power
  // loss, not that the old contents remain.
  if (int derr = ops.SyncDir(dir)) return Fail(error, "cannot flush the folder", dir, derr);
  return true;
}

bool ReadWholeFile(const std::string& path, std::string* out, std::string* error, bool* missing) {
  if (missing) *missing = false;
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    int err = errno;
    // Lets a caller tell an absent file from one that exists but cannot be opened.
    if (missing) *missing = err == ENOENT;
    return Fail(error, "cannot open", path, err);
  }
  out->clear();
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, because close may change errno.
      int err = errno;
      ::close(fd);
      return Fail(error, "cannot read", path, err);
    }
    if (n == 0) break;
    out->append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace engine
