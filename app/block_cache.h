#pragma once

#include <cstddef>

// Large memory blocks the program has freed, kept for its next allocations of about
// the same size. Under Wine every block of a megabyte or more comes fresh from the
// system, and its pages fault in one at a time as they are first written: the Newton
// passes of a square root of a million digits spent nine tenths of their time there
// (2.9 s, against 0.32 s with the blocks kept).
//
// Blocks come in capacities a quarter apart, so that a kept block serves any request
// of its capacity class. Not thread-safe: the caller holds a lock.
class BlockCache {
public:
    static constexpr std::size_t kSmallestBlock = std::size_t(1) << 20;  // bytes; smaller ones the heap serves well
    static constexpr std::size_t kLargestBlock = std::size_t(512) << 20;  // bytes; larger ones are rare
    static constexpr std::size_t kMaxKeptBytes = std::size_t(1) << 30;    // bytes kept at most, all blocks together
    static constexpr int kSlots = 64;                                    // blocks kept at most

    // The capacity of the block made for a request of `bytes`, or 0 when a block of
    // that size is not kept when freed: below kSmallestBlock, or a capacity above
    // kLargestBlock.
    static std::size_t capacityFor(std::size_t bytes);

    // A kept block of exactly this capacity, now the caller's, or null.
    void* take(std::size_t capacity);
    // Keeps a freed block; false when there is no room, and the caller frees it.
    bool keep(void* block, std::size_t capacity);
    // Hands back one kept block to be freed, or null when none is kept.
    void* giveUpOne();

    std::size_t keptBytes() const { return keptTotal; }

private:
    struct Slot {
        void* block;
        std::size_t capacity;
    };
    Slot slots[kSlots] = {};
    int used = 0;                // slots in use, at the front
    std::size_t keptTotal = 0;  // bytes
};
