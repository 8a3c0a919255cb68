// The system services of sorvexc and the calculator's file services on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "calculator/file_services.h"
#include "calculator/held_digit_budget.h"
#include "console/system.h"

namespace {

// The machine the limits were first worked out on, should the system not say.
constexpr unsigned long long kAssumedMemory = 24ULL << 30;  // bytes

// Writes what the system holds of the file at `path` to disk; false when it could not.
bool flushToDisk(const char* path, int flags)
{
    const int descriptor = open(path, flags);
    if (descriptor < 0)
        return false;
    const bool flushed = fsync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

std::string folderOf(const char* path)
{
    const std::string file(path);
    const std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
}

// The C library's allocator: every block from the heap, and freed memory kept there, as
// the engine's benchmarks run (bench/kept_memory.h): a fresh block is paid for page by
// page as it is first written. Once more than 1 GiB lies free at the top of the heap it
// goes back to the system, the cap the Windows program's kept blocks have
// (app/block_cache.h). Another C library keeps its own ways.
bool keepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    return true;
}

const bool kFreedMemoryKept = keepFreedMemory();

}  // namespace

struct Ticker::Thread {
    std::mutex lock;
    std::condition_variable ended;
    bool tickerEnded = false;
    std::thread thread;
};

Ticker::Ticker(std::function<void()> tick, std::chrono::milliseconds delay, std::chrono::milliseconds interval)
    : thread(new Thread)
{
    Thread& t = *thread;
    t.thread = std::thread([&t, tick, delay, interval] {
        std::unique_lock<std::mutex> guard(t.lock);
        for (auto wait = delay; !t.ended.wait_for(guard, wait, [&t] { return t.tickerEnded; }); wait = interval)
            tick();
    });
}

Ticker::~Ticker()
{
    {
        const std::lock_guard<std::mutex> guard(thread->lock);
        thread->tickerEnded = true;
    }
    thread->ended.notify_one();
    thread->thread.join();
}

unsigned long long physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return kAssumedMemory;
    return static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize);
}

bool standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) == 1;
}

// As on Windows, a read-only target is not replaced. The data reaches the disk before
// the rename, and the rename itself once the folder is flushed: after a crash the
// target is the old file or the whole new one.
bool replaceFile(const char* temporaryPath, const char* targetPath)
{
    struct stat target;
    if (stat(targetPath, &target) == 0 && (target.st_mode & S_IWUSR) == 0)
        return false;
    if (!flushToDisk(temporaryPath, O_WRONLY) || std::rename(temporaryPath, targetPath) != 0)
        return false;
    flushToDisk(folderOf(targetPath).c_str(), O_RDONLY);
    return true;
}
