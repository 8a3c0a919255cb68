#pragma once

#include <memory>
#include <string>

#include "number/big_number.h"

// Files of numbers: plain text, one number per line, in the form "Enter" accepts and
// with every digit (renderWhole). A stack is written bottom first. Lines end in CR LF
// when written; a bare LF is read as well, and the last line needs no end.

// What reading a file gave: its numbers, or why it was refused (then none).
struct NumberFileContents {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Read;
    std::string refusal;               // the message to show when not read
    std::unique_ptr<BigNumber[]> numbers;  // bottom first, when read
    int count = 0;
};

// Reads every number of the file at `path`, refused whole at the first line that
// "Enter" would refuse: "Invalid Number in line N" for text it does not accept,
// "Result too large in line N" for a number beyond the most digits a number may have,
// and "Result too large" once the numbers together pass `room` digits. A file that
// cannot be read is refused with kCannotOpenFile, and is Missing when it is not there.
// It reports its progress by the bytes read, and a cancel unwinds it (WorkCancelled)
// with nothing kept.
NumberFileContents readNumberFile(const char* path, long long room);

// Writes the `count` numbers, bottom first, to a temporary file beside `path` that
// then replaces it (file_services.h): whatever goes wrong, the file at `path` is
// either the one that was there or the whole new one. Each number streams out as it
// is rendered (writeText), so that no number needs a text of its own: the only block
// a save allocates is the file's buffer, and memory that does not hold it refuses the
// save with std::bad_alloc before the temporary file is made. Returns nullptr when
// written, else kCannotSaveFile. A cancel unwinds it between two numbers (WorkCancelled), the
// temporary file gone and the file at `path` as it was.
const char* writeNumberFile(const char* path, const BigNumber* numbers, int count);

// The temporary file's name beside a target, left behind only when the program is
// stopped while it writes, and written over by the next save to that target.
std::string temporaryPathFor(const char* path);

extern const char kCannotOpenFile[];
extern const char kCannotSaveFile[];
