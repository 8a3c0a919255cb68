// The file services of calculator/file_services.h on the Win32 API.
#include <windows.h>

#include "calculator/file_services.h"

// The data goes to disk before the rename, and the rename itself is written through:
// after a crash the target is the old file or the whole new one. MoveFileEx refuses
// to replace a read-only file.
bool replaceFile(const char* temporaryPath, const char* targetPath)
{
    HANDLE file = CreateFileA(temporaryPath, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool flushed = FlushFileBuffers(file) != 0;
    CloseHandle(file);
    return flushed && MoveFileExA(temporaryPath, targetPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Without MOVEFILE_REPLACE_EXISTING the move fails when the new name is taken.
bool moveFileAside(const char* path, const char* asidePath)
{
    return MoveFileExA(path, asidePath, MOVEFILE_WRITE_THROUGH) != 0;
}
