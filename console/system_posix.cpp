// The system services of sorvexc and the calculator's file services on POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "calculator/file_services.h"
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

}  // namespace

unsigned long long physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return kAssumedMemory;
    return static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(pageSize);
}

// The C library's allocator: every block from the heap, and freed memory kept there, as
// the engine's benchmarks run (bench/kept_memory.h). Another C library keeps its own ways.
void keepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
#endif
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
