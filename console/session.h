#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "calculator/calculator.h"

struct Command;

// How the stack is written out: Display's digits (0: every digit) and Scientific.
struct OutputForm {
    int displayDigits = 0;
    bool scientific = false;
};

// The settings as a token or an option gives them. Each returns null when the value is
// taken, else why not; the precision is the engine's own setting (g_precision).
const char* setPrecision(const char* text);
const char* setDisplay(const char* text, OutputForm& form);
const char* setScientific(const char* text, OutputForm& form);
// The unit of the functions' angles, the engine's own setting (g_degrees).
const char* setDegrees(const char* text);

// One run of sorvexc: the calculator, its tokens run one by one, and the stack written
// out at the end.
class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one token: a setting, open=FILE (File > Open Stack), a command of the table
    // or a number to push. Null when it ran, else the message of its refusal; nothing
    // has changed then.
    const char* run(const char* token);

    // Writes the stack, bottom first, one number a line, in `form`; false when the
    // writing failed.
    bool writeStack(std::FILE* out);
    // Writes the stack to the file at `path` as Save Stack does; null or its refusal.
    const char* saveStack(const char* path);

    Calculator calculator;
    OutputForm form;

private:
    // Runs `action`, and returns the refusal it met, running out of memory included.
    const char* refusalOf(const std::function<void()>& action);
    void runCommand(const Command& command);
    void computeThenCommit(const char* what, WorkContext& context, const std::function<void()>& compute,
                           const std::function<void()>& commit);

    std::string refusal;  // empty while nothing has been refused
};
