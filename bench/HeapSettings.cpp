// HeapSettings: the bench binary keeps the memory it frees mapped. glibc otherwise moves its
// trim and mmap thresholds as large blocks come and go, and gives back a share of each
// iteration's memory that depends on the benchmarks run before; the next iteration, or the
// baseline beside it, then page-faults on it. Pinned, every warm iteration starts in the same
// state, so a ratio can be repeated. The "Cold" runs trim the heap themselves.
#include <malloc.h>

namespace Corvel::Bench {
namespace {

struct PinnedHeap {
  PinnedHeap() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
  }
};
const PinnedHeap pinnedHeap;

}  // namespace
}  // namespace Corvel::Bench
