#include "platform/startup_heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace platform {

void PrepareStartupHeap() {
  constexpr size_t kHugePage = size_t{2} << 20;
  constexpr size_t kGrowth = size_t{32} << 20;
  constexpr int kDefaultMmapThreshold = 128 * 1024;  // the C library's own
  // A block of the heap itself, not a mapping of its own, so that once freed it is the heap's
  // top, where the next allocations come from.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(2 * kGrowth));
  void* block = std::malloc(kGrowth);
  mallopt(M_MMAP_THRESHOLD, kDefaultMmapThreshold);
  if (!block) return;
  const auto at = reinterpret_cast<uintptr_t>(block);
  const uintptr_t start = (at + kHugePage - 1) & ~(kHugePage - 1);
  const uintptr_t end = (at + kGrowth) & ~(kHugePage - 1);
  if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  // Kept when freed, not handed back to the system.
  mallopt(M_TOP_PAD, static_cast<int>(kGrowth));
  std::free(block);
}

}  // namespace platform
