#pragma once

#include <malloc.h>

// The Windows program keeps large freed blocks for the next arrays of a command
// (app/block_cache.h): a fresh array is paid for page by page on first touch, about
// as much as the product that fills it. The native programs that time the engine do
// the same through the C library's allocator, so that their times are the
// program's: every block comes from the heap, and freed memory stays there, up to the
// 1 GiB the programs keep (app/block_cache.h, console/system_posix.cpp).
inline void keepFreedMemory()
{
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
}
