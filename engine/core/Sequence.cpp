/*
 * Recycles the memory of coroutine frames through per-thread free lists, one for each size class.
 * Both functions derive the class from the size, so a frame must be freed with the size it was
 * allocated with.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <new>
#include <vector>

namespace engine::detail {

namespace {
// Frames are kept by size class: multiples of 64 bytes up to 4 KiB; larger ones are not kept.
constexpr std::size_t kGrain = 64;
constexpr std::size_t kClasses = 64;

struct FramePool {
  std::vector<void*> free[kClasses];
  ~FramePool() {
    for (auto& list : free)
      for (void* p : list) ::operator delete(p);
  }
};

FramePool& Pool() {
  thread_local FramePool pool;
  return pool;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }
}  // namespace

void* AllocateSequenceFrame(std::size_t size) {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  auto& list = Pool().free[c];
  // Allocates the full class size so that any frame of the class fits later: 100 bytes falls in
  // class 2 and takes 128.
  if (list.empty()) return ::operator new(c* kGrain);
  void* p = list.back();
  list.pop_back();
  return p;
}

void FreeSequenceFrame(void* frame, std::size_t size) noexcept {
  std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(frame);
    return;
  }
  try {
    auto& list = Pool().free[c];
    // Growing the list can throw, which the noexcept function must contain.
    if (list.size() == list.capacity()) list.reserve(std::max<std::size_t>(64, list.size() * 2));
    list.push_back(frame);
  } catch (...) {
    ::operator delete(frame);
  }
}

}  // namespace engine::detail
