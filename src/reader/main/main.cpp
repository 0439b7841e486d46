#include "framework/common/machine.h"
#include "reader/program/reader.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv)
{
    using namespace orvi;
#ifdef __GLIBC__
    // The skin's pictures are decoded whole for a moment, then cut and scaled: blocks of a picture's size go back to
    // the system when they are freed, rather than stay in the heap, as the allocator's own threshold, raised by the
    // first such block that is freed, would keep them (4 MB of the book's start).
    constexpr int Kuvan_kokoinen = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, Kuvan_kokoinen);
#endif
    return Aja_koneella(argc, argv, Käynnistä_oppikirja);
}
