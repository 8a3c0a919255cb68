#include "allocation_probe.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t g_largestArray = 0;  // bytes
std::size_t g_failingBytes = 0;  // the size from which the armed failure strikes; 0 when none is armed

}  // namespace

void resetLargestArray()
{
    g_largestArray = 0;
}

std::size_t largestArrayBytes()
{
    return g_largestArray;
}

void failNextArrayAllocationOf(std::size_t bytes)
{
    g_failingBytes = bytes;
}

bool disarmArrayAllocationFailure()
{
    const bool pending = g_failingBytes > 0;
    g_failingBytes = 0;
    return pending;
}

// The replacements serve the whole test program; unarmed, they only note the size.
void* operator new[](std::size_t bytes)
{
    if (g_failingBytes > 0 && bytes >= g_failingBytes) {
        g_failingBytes = 0;
        throw std::bad_alloc();
    }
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
