/*
 * Keeps freed blocks in an unordered array of slots, the used ones packed at the front, with a
 * running byte total that keep, take and giveUpOne each update together with the slot count.
 */
#include "app/block_cache.h"

namespace {

// Capacities are whole multiples of this, so that blocks line up with pages.
constexpr std::size_t kCapacityUnit = std::size_t(64) << 10;  // bytes

std::size_t roundedUp(std::size_t bytes)
{
    return (bytes + kCapacityUnit - 1) / kCapacityUnit * kCapacityUnit;
}

}  // namespace

std::size_t BlockCache::capacityFor(std::size_t bytes)
{
    if (bytes < kSmallestBlock || bytes > kLargestBlock)
        return 0;
    std::size_t capacity = kSmallestBlock;
    // Each step grows by a quarter and rounds up to 64 KiB: a request of 1.5 MiB goes 1 MiB, 1.25
    // MiB, then 1,638,400 bytes, which is returned.
    while (capacity < bytes)
        capacity = roundedUp(capacity + capacity / 4);
    return capacity <= kLargestBlock ? capacity : 0;
}

void* BlockCache::take(std::size_t capacity)
{
    for (int i = 0; i < used; ++i) {
        if (slots[i].capacity == capacity) {
            void* block = slots[i].block;
            keptTotal -= capacity;
            // The last used slot moves into the gap, so the used slots stay packed; their order is
            // not kept.
            slots[i] = slots[--used];
            return block;
        }
    }
    return nullptr;
}

bool BlockCache::keep(void* block, std::size_t capacity)
{
    if (used == kSlots || keptTotal + capacity > kMaxKeptBytes)
        return false;
    slots[used++] = Slot{block, capacity};
    keptTotal += capacity;
    return true;
}

void* BlockCache::giveUpOne()
{
    if (used == 0)
        return nullptr;
    const Slot last = slots[--used];
    keptTotal -= last.capacity;
    return last.block;
}
