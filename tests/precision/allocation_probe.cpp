#include "allocation_probe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Arrays are allocated on every thread of a test program (a command computes on one of
// its own), so both are atomic.
std::atomic<std::size_t> g_largestArray{0};  // bytes
std::atomic<std::size_t> g_failingBytes{0};  // the size from which the armed failure strikes; 0 when none is armed

void noteSize(std::size_t bytes)
{
    std::size_t largest = g_largestArray.load();
    while (bytes > largest && !g_largestArray.compare_exchange_weak(largest, bytes)) {
    }
}

// Exactly one allocation takes an armed failure, even when several threads allocate.
bool takesFailure(std::size_t bytes)
{
    std::size_t failing = g_failingBytes.load();
    while (failing > 0 && bytes >= failing) {
        if (g_failingBytes.compare_exchange_weak(failing, 0))
            return true;
    }
    return false;
}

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
    return g_failingBytes.exchange(0) > 0;
}

// The replacements serve the whole test program; unarmed, they only note the size.
void* operator new[](std::size_t bytes)
{
    if (takesFailure(bytes)) {
        throw std::bad_alloc();
    }
    noteSize(bytes);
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
