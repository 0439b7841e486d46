#include "platform/base/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvi {

void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    // Fixed, which also fixes the heap's trim threshold at its default: a freed top of the heap goes back too.
    constexpr int Kuvan_kokoinen = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, Kuvan_kokoinen);
#endif
}

} // namespace orvi
