#include "allocation_probe.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t g_largestArray = 0;  // bytes

}  // namespace

void resetLargestArray()
{
    g_largestArray = 0;
}

std::size_t largestArrayBytes()
{
    return g_largestArray;
}

// The replacements serve the whole test program; they only note the size.
void* operator new[](std::size_t bytes)
{
    if (bytes > g_largestArray) {
        g_largestArray = bytes;
    }
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}
