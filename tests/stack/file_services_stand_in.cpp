// The file services on POSIX renames, for the native tests. Windows replaces no
// read-only file; neither does this stand-in, so the tests see that refusal too.
#include <cstdio>
#include <filesystem>

#include "calculator/file_services.h"

namespace fs = std::filesystem;

bool replaceFile(const char* temporaryPath, const char* targetPath)
{
    std::error_code error;
    const fs::file_status target = fs::status(targetPath, error);
    if (fs::exists(target) && (target.permissions() & fs::perms::owner_write) == fs::perms::none)
        return false;
    return std::rename(temporaryPath, targetPath) == 0;
}

bool moveFileAside(const char* path, const char* asidePath)
{
    std::error_code error;
    if (fs::exists(asidePath, error) || error)
        return false;
    return std::rename(path, asidePath) == 0;
}
