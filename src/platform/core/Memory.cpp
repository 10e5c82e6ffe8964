/*
 * Tunes glibc's allocator and hands back its free memory; with other C libraries both methods do
 * nothing.
 */
#include "platform/core/Memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void Memory::setUp()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Memory::collect()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
