#include "calculator/number_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <fstream>
#include <utility>

#include "calculator/file_services.h"
#include "calculator/operand_checks.h"
#include "fft/cancellation.h"
#include "number/work_context.h"
#include "number/result_size.h"

const char kCannotOpenFile[] = "Cannot open the file";
const char kCannotSaveFile[] = "Cannot save the file";

namespace {

// Characters a line may have beyond the digits of a number: a sign, a point, "e" and
// the ten digits of its exponent. A longer line cannot hold a number within the limits
// and is refused before it is parsed, which would take eight bytes per character.
constexpr long long kLineOverhead = 13;  // characters

// Written files are buffered in blocks of this size.
constexpr std::size_t kWriteBuffer = 1 << 20;  // bytes

std::string inLine(const char* message, long long line)
{
    return std::string(message) + " in line " + std::to_string(line);
}

// The text of a line as "Enter" would take it, or nullptr when it would refuse it.
// A NUL inside the line (a binary file) would cut the text short, so it refuses too.
const char* numberTextOf(std::string& line)
{
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.find('\0') != std::string::npos || !isNumberText(line.c_str()))
        return nullptr;
    return line.c_str();
}

NumberFileContents refused(std::string message)
{
    NumberFileContents contents;
    contents.outcome = NumberFileContents::Outcome::Refused;
    contents.refusal = std::move(message);
    return contents;
}

// The numbers move into one array without a copy of their digits.
NumberFileContents readWhole(std::deque<BigNumber>& read)
{
    NumberFileContents contents;
    contents.count = static_cast<int>(read.size());
    contents.numbers.reset(new BigNumber[read.size()]);
    for (int i = 0; i < contents.count; ++i)
        contents.numbers[i] = std::move(read[static_cast<std::size_t>(i)]);
    return contents;
}

// Deletes the temporary file unless it has become the target.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string name) : path(std::move(name)) {}
    ~TemporaryFile()
    {
        if (!committed)
            std::remove(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const char* name() const { return path.c_str(); }
    bool commitTo(const char* target)
    {
        committed = replaceFile(path.c_str(), target);
        return committed;
    }

private:
    std::string path;
    bool committed = false;
};

// A cancel stops the writing between two numbers; the temporary file then goes.
bool writeLines(std::FILE* file, const BigNumber* numbers, int count)
{
    for (int i = 0; i < count; ++i) {
        throwIfCancelled();
        reportProgress(i, count > 1 ? count : 0);
        if (!writeText(file, numbers[i], 0, false) || std::fputs("\r\n", file) < 0)
            return false;
    }
    return true;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The numbers are written from their digits as they are rendered, without a text of
// their own: the file's buffer is the one block a save allocates, before the file is
// made. It outlives the file, which hands it what is still buffered as it closes.
bool writeFile(const char* path, const BigNumber* numbers, int count)
{
    const std::unique_ptr<char[]> buffer(new char[kWriteBuffer]);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "wb"));
    if (!file)
        return false;
    std::setvbuf(file.get(), buffer.get(), _IOFBF, kWriteBuffer);
    const bool written = writeLines(file.get(), numbers, count);
    // Closing writes what is still buffered, and may fail doing so.
    return std::fclose(file.release()) == 0 && written;
}

// The file's size, for the progress of its reading; 0 (unknown) when it cannot tell.
long long bytesOf(std::ifstream& file)
{
    file.seekg(0, std::ios::end);
    const long long size = static_cast<long long>(file.tellg());
    file.seekg(0, std::ios::beg);
    return size > 0 ? size : 0;
}

}  // namespace

NumberFileContents readNumberFile(const char* path, long long room)
{
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        NumberFileContents contents = refused(kCannotOpenFile);
        if (errno == ENOENT)
            contents.outcome = NumberFileContents::Outcome::Missing;
        return contents;
    }
    const long long size = bytesOf(file);
    std::deque<BigNumber> read;  // grows without moving what it holds
    long long digits = 0;
    std::string line;
    for (long long lineNumber = 1; std::getline(file, line); ++lineNumber) {
        throwIfCancelled();
        reportProgress(std::max<long long>(file.tellg(), 0), size);  // -1 past the last line
        if (static_cast<long long>(line.size()) > kMaxDigits + kLineOverhead)
            return refused(inLine("Result too large", lineNumber));
        const char* text = numberTextOf(line);
        if (!text)
            return refused(inLine("Invalid Number", lineNumber));
        read.emplace_back(text);
        if (read.back().length > kMaxDigits)
            return refused(inLine("Result too large", lineNumber));
        digits += read.back().length;
        if (const char* refusal = refuseHolding(digits, room))
            return refused(refusal);
    }
    if (file.bad())
        return refused(kCannotOpenFile);
    return readWhole(read);
}

std::string temporaryPathFor(const char* path)
{
    return std::string(path) + ".saving";
}

const char* writeNumberFile(const char* path, const BigNumber* numbers, int count)
{
    TemporaryFile temporary(temporaryPathFor(path));
    if (writeFile(temporary.name(), numbers, count) && temporary.commitTo(path))
        return nullptr;
    return kCannotSaveFile;
}
