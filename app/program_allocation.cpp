#include "app/program_allocation.h"

#include <windows.h>

#include <cstdlib>
#include <new>

#include "app/block_cache.h"

namespace {

// Before each block: its capacity when it goes to the cache once freed, else 0. Its
// size keeps the memory behind it aligned as malloc's own.
struct alignas(16) BlockHeader {
    std::size_t capacity;
};

// Both are ready before any constructor runs: a static lock, and a cache whose members
// all start as constants.
SRWLOCK cacheLock = SRWLOCK_INIT;
BlockCache cache;

class CacheLock {
public:
    CacheLock() { AcquireSRWLockExclusive(&cacheLock); }
    ~CacheLock() { ReleaseSRWLockExclusive(&cacheLock); }
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;
};

void* keptBlock(std::size_t capacity)
{
    CacheLock lock;
    return cache.take(capacity);
}

// A fresh block of `bytes` after its header; when memory has run out, the kept blocks
// go back to the system first.
void* freshBlock(std::size_t bytes)
{
    void* block = std::malloc(sizeof(BlockHeader) + bytes);
    if (!block) {
        releaseKeptBlocks();
        block = std::malloc(sizeof(BlockHeader) + bytes);
    }
    return block;
}

void* allocate(std::size_t bytes)
{
    const std::size_t capacity = BlockCache::capacityFor(bytes);
    void* block = capacity ? keptBlock(capacity) : nullptr;
    if (!block)
        block = freshBlock(capacity ? capacity : bytes);
    if (!block)
        throw std::bad_alloc();
    BlockHeader* header = static_cast<BlockHeader*>(block);
    header->capacity = capacity;
    return header + 1;
}

void release(void* memory) noexcept
{
    if (!memory)
        return;
    BlockHeader* header = static_cast<BlockHeader*>(memory) - 1;
    if (header->capacity) {
        CacheLock lock;
        if (cache.keep(header, header->capacity))
            return;
    }
    std::free(header);
}

}  // namespace

void releaseKeptBlocks()
{
    CacheLock lock;
    while (void* block = cache.giveUpOne())
        std::free(block);
}

void* operator new(std::size_t bytes)
{
    return allocate(bytes);
}

void* operator new[](std::size_t bytes)
{
    return allocate(bytes);
}

void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept
{
    try {
        return allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t bytes, const std::nothrow_t& tag) noexcept
{
    return operator new(bytes, tag);
}

void operator delete(void* memory) noexcept
{
    release(memory);
}

void operator delete[](void* memory) noexcept
{
    release(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    release(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    release(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    release(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    release(memory);
}
