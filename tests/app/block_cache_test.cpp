// The cache of large freed blocks: which sizes it keeps, in which capacities, and that
// it never holds more than its bounds. The blocks here are stand-in addresses; the
// cache never touches the memory it keeps.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "app/block_cache.h"

namespace {

constexpr std::size_t kMiB = std::size_t(1) << 20;

// Distinct addresses that stand for blocks.
char g_blocks[BlockCache::kSlots + 8];

void* block(int i)
{
    return &g_blocks[i];
}

TEST(BlockCacheTest, KeepsOnlyLargeBlocksWithinItsRange)
{
    EXPECT_EQ(BlockCache::capacityFor(0), 0u);
    EXPECT_EQ(BlockCache::capacityFor(BlockCache::kSmallestBlock - 1), 0u);
    EXPECT_EQ(BlockCache::capacityFor(BlockCache::kLargestBlock + 1), 0u);
    EXPECT_EQ(BlockCache::capacityFor(BlockCache::kSmallestBlock), BlockCache::kSmallestBlock);
}

// Every request in the range up to the top class gets a capacity that holds it, wastes
// at most a quarter and a unit of 64 KiB, and is a capacity of its own class: a kept
// block of it serves every request that maps to it. Fewer classes than slots cover the
// whole range.
TEST(BlockCacheTest, CapacitiesHoldTheirRequestsAndFormFewClasses)
{
    std::set<std::size_t> classes;
    std::size_t previous = 0;
    for (std::size_t bytes = BlockCache::kSmallestBlock; bytes <= BlockCache::kLargestBlock; bytes += bytes / 97 + 1) {
        const std::size_t capacity = BlockCache::capacityFor(bytes);
        if (capacity == 0) {  // beyond the top class, whose next would pass kLargestBlock
            ASSERT_GT(bytes, previous);
            ASSERT_GT(bytes, BlockCache::kLargestBlock / 5 * 4);
            continue;
        }
        ASSERT_LE(capacity, BlockCache::kLargestBlock);
        ASSERT_GE(capacity, bytes);
        ASSERT_LE(capacity, bytes + bytes / 4 + (std::size_t(64) << 10)) << bytes;
        ASSERT_EQ(capacity % (std::size_t(64) << 10), 0u);
        ASSERT_EQ(BlockCache::capacityFor(capacity), capacity);
        ASSERT_GE(capacity, previous) << "capacities grow with the request";
        previous = capacity;
        classes.insert(capacity);
    }
    EXPECT_LT(classes.size(), static_cast<std::size_t>(BlockCache::kSlots));
}

TEST(BlockCacheTest, HandsBackAKeptBlockOfTheSameCapacityOnce)
{
    BlockCache cache;
    EXPECT_EQ(cache.take(2 * kMiB), nullptr);
    ASSERT_TRUE(cache.keep(block(0), 2 * kMiB));
    ASSERT_TRUE(cache.keep(block(1), 4 * kMiB));
    ASSERT_TRUE(cache.keep(block(2), 2 * kMiB));
    EXPECT_EQ(cache.keptBytes(), 8 * kMiB);
    EXPECT_EQ(cache.take(3 * kMiB), nullptr) << "no block of another capacity";
    EXPECT_EQ(cache.take(4 * kMiB), block(1));
    EXPECT_EQ(cache.take(4 * kMiB), nullptr);
    std::set<void*> twoMiB{cache.take(2 * kMiB), cache.take(2 * kMiB)};
    EXPECT_EQ(twoMiB, (std::set<void*>{block(0), block(2)}));
    EXPECT_EQ(cache.take(2 * kMiB), nullptr);
    EXPECT_EQ(cache.keptBytes(), 0u);
}

// Beyond either bound a block is turned away, for the caller to free.
TEST(BlockCacheTest, KeepsNoMoreThanItsBytesAndSlots)
{
    BlockCache byBytes;
    const std::size_t large = BlockCache::kMaxKeptBytes / 2;
    EXPECT_TRUE(byBytes.keep(block(0), large));
    EXPECT_TRUE(byBytes.keep(block(1), large));
    EXPECT_FALSE(byBytes.keep(block(2), kMiB));
    EXPECT_EQ(byBytes.keptBytes(), BlockCache::kMaxKeptBytes);

    BlockCache bySlots;
    for (int i = 0; i < BlockCache::kSlots; ++i)
        ASSERT_TRUE(bySlots.keep(block(i), kMiB));
    EXPECT_FALSE(bySlots.keep(block(BlockCache::kSlots), kMiB));
    EXPECT_EQ(bySlots.keptBytes(), BlockCache::kSlots * kMiB);
}

// Giving up every kept block returns each exactly once and leaves the cache empty.
TEST(BlockCacheTest, GivesUpEveryKeptBlockOnce)
{
    BlockCache cache;
    std::set<void*> kept;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(cache.keep(block(i), (i + 1) * kMiB));
        kept.insert(block(i));
    }
    std::vector<void*> givenUp;
    while (void* next = cache.giveUpOne())
        givenUp.push_back(next);
    EXPECT_EQ(std::set<void*>(givenUp.begin(), givenUp.end()), kept);
    EXPECT_EQ(givenUp.size(), kept.size());
    EXPECT_EQ(cache.keptBytes(), 0u);
    EXPECT_EQ(cache.take(kMiB), nullptr);
}

}  // namespace
