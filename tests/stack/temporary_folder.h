/*
 * Gives a test a folder of its own for its files and removes the folder and everything in it when
 * the object goes out of scope. Copying is deleted, so only one object ever removes a given
 * folder. The free functions write, read and check for files by path, usually paths built with
 * path(name).
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A folder of its own for a test's files, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp replaces the trailing XXXXXX in this buffer in place, so the string's own
        // writable data is passed.
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvex-files-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(folder, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return folder; }
    std::string path(const std::string& name) const { return folder + "/" + name; }

private:
    std::string folder;
};

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so the bytes are flushed and the file closed at the end of this
    // statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& path)
{
    return std::filesystem::exists(path);
}
