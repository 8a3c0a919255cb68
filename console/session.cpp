#include "console/session.h"

#include <cstring>
#include <new>

#include "calculator/command_table.h"
#include "console/interrupt.h"
#include "console/progress_line.h"
#include "number/result_size.h"
#include "number/settings.h"

namespace {

const char kNotEnoughMemory[] = "Not enough memory";

// A count in decimal digits alone, at most `largest`; -1 for any other text.
long long countOf(const char* text, long long largest)
{
    if (*text == '\0')
        return -1;
    long long value = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c < '0' || *c > '9')
            return -1;
        value = value * 10 + (*c - '0');
        if (value > largest)
            return -1;
    }
    return value;
}

// The value of "name=value" when `token` starts with `name` and "=", else null.
const char* valueOf(const char* token, const char* name)
{
    const std::size_t length = std::strlen(name);
    return std::strncmp(token, name, length) == 0 && token[length] == '=' ? token + length + 1 : nullptr;
}

}  // namespace

const char* setPrecision(const char* text)
{
    const long long precision = countOf(text, kMaxPrecision);
    if (precision < 0)
        return "Precision must be 0 to 10000000";
    g_precision = static_cast<int>(precision);
    return nullptr;
}

// No number needs more digits than kMaxDigits, and 0 already shows every digit.
const char* setDisplay(const char* text, OutputForm& form)
{
    const long long digits = countOf(text, kMaxDigits);
    if (digits < 0)
        return "Display must be 0 to 50000000";
    form.displayDigits = static_cast<int>(digits);
    return nullptr;
}

const char* setScientific(const char* text, OutputForm& form)
{
    if (std::strcmp(text, "on") != 0 && std::strcmp(text, "off") != 0)
        return "Scientific must be on or off";
    form.scientific = std::strcmp(text, "on") == 0;
    return nullptr;
}

const char* setDegrees(const char* text)
{
    if (std::strcmp(text, "on") != 0 && std::strcmp(text, "off") != 0)
        return "Degrees must be on or off";
    g_degrees = std::strcmp(text, "on") == 0 ? 1 : 0;
    return nullptr;
}

// The face shows no rows and no "Last Argument": only refusals, and long commands run
// here, on this thread, with Ctrl+C and the progress line.
Session::Session()
{
    // Copied: a refusal may be worded in a text of the command's own that ends with it
    // (the line of a file that Open Stack refused).
    calculator.view.refuse = [this](const char* message) { refusal = message; };
    calculator.view.computeThenCommit = [this](const char* what, WorkContext& context,
                                               const std::function<void()>& compute,
                                               const std::function<void()>& commit) {
        computeThenCommit(what, context, compute, commit);
    };
}

const char* Session::run(const char* token)
{
    if (const char* precision = valueOf(token, "precision"))
        return setPrecision(precision);
    if (const char* display = valueOf(token, "display"))
        return setDisplay(display, form);
    if (const char* scientific = valueOf(token, "scientific"))
        return setScientific(scientific, form);
    if (const char* degrees = valueOf(token, "degrees"))
        return setDegrees(degrees);
    if (const char* path = valueOf(token, "open"))
        return refusalOf([&] { calculator.openStack(path); });
    return refusalOf([&] {
        if (const Command* command = commandOfToken(token))
            runCommand(*command);
        else
            calculator.pushNumberText(token);
    });
}

const char* Session::refusalOf(const std::function<void()>& action)
{
    refusal.clear();
    try {
        action();
    } catch (const std::bad_alloc&) {
        refusal = kNotEnoughMemory;
    }
    return refusal.empty() ? nullptr : refusal.c_str();
}

// The statistics read the whole stack as the Data window's list: it is retrieved into
// the data list, which is cleared again once the result is on the stack.
void Session::runCommand(const Command& command)
{
    if (command.shape != CommandShape::Statistic) {
        calculator.run(command);
        return;
    }
    calculator.retrieve();
    if (refusal.empty())
        calculator.run(command);
    calculator.clearDataList();
}

// A cancelled command commits nothing; the run then ends as interrupted.
void Session::computeThenCommit(const char* what, WorkContext& context, const std::function<void()>& compute,
                                const std::function<void()>& commit)
{
    bool finished = false;
    try {
        const InterruptibleScope interruptible(context.cancel);
        const ProgressLine line(what, context.progress);
        const WorkScope scope(context);
        compute();
        finished = true;
    } catch (const WorkCancelled&) {
    } catch (const std::bad_alloc&) {
        refusal = kNotEnoughMemory;
    }
    if (finished)
        commit();
}

// Every digit, as a file of numbers holds it, unless Display or Scientific ask for the
// rendering the program's rows show. Each number is written out as it is rendered, with
// no text of its own.
bool Session::writeStack(std::FILE* out)
{
    for (int i = 0; i < calculator.count; ++i)
        if (!writeText(out, calculator.arguments[i], form.displayDigits, form.scientific) || std::fputc('\n', out) < 0)
            return false;
    return std::fflush(out) == 0;
}

const char* Session::saveStack(const char* path)
{
    return refusalOf([&] { calculator.saveStack(path); });
}
