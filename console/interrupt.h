#pragma once

#include "fft/cancellation.h"

// Ctrl+C (SIGINT) while sorvexc runs: it cancels the command under way through its own
// cancel check, and the run ends with kInterruptedStatus and nothing on standard output.
// A second Ctrl+C ends the program at once, as it would without the handler.

// 128 + SIGINT, the status shells report for a program a Ctrl+C ended.
constexpr int kInterruptedStatus = 130;

void installInterruptHandler();

// Whether a Ctrl+C has come since the handler was installed.
bool interrupted();

// While it lives, a Ctrl+C requests the cancel of `check`, the running command's.
// Once it ends, no handler touches the check any more, so the check may go with it.
class InterruptibleScope {
public:
    explicit InterruptibleScope(CancelCheck& check);
    ~InterruptibleScope();
    InterruptibleScope(const InterruptibleScope&) = delete;
    InterruptibleScope& operator=(const InterruptibleScope&) = delete;
};
