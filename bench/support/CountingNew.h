#pragma once
// A counting global operator new for one program: include this header in exactly one source file of
// the program (it defines the replaceable allocation functions). Allocations are counted only on a
// thread that has opened an AllocationCount, so other threads (a store writer, the benchmark
// library's) do not blur the figure.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace alloccount {

inline thread_local bool tl_counting = false;
inline thread_local int64_t tl_count = 0;

/// Counts the heap allocations made on this thread while it lives.
class AllocationCount {
 public:
  AllocationCount() : start_(tl_count), was_(tl_counting) { tl_counting = true; }
  ~AllocationCount() { tl_counting = was_; }
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;
  int64_t count() const { return tl_count - start_; }

 private:
  int64_t start_;
  bool was_;
};

inline void* Allocate(std::size_t n) {
  if (tl_counting) ++tl_count;
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}

inline void* AllocateAligned(std::size_t n, std::align_val_t a) {
  if (tl_counting) ++tl_count;
  std::size_t align = static_cast<std::size_t>(a);
  std::size_t size = (n + align - 1) / align * align;
  void* p = std::aligned_alloc(align, size ? size : align);
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace alloccount

void* operator new(std::size_t n) { return alloccount::Allocate(n); }
void* operator new[](std::size_t n) { return alloccount::Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return alloccount::Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return alloccount::Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t n, std::align_val_t a) { return alloccount::AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return alloccount::AllocateAligned(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return alloccount::AllocateAligned(n, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return alloccount::AllocateAligned(n, a);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
