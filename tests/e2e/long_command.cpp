#include "long_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "resources/resource_ids.h"

namespace {

using Rows = std::vector<std::string>;

// What the main window shows; a cancelled command leaves it all as it was.
struct Shown {
    Rows rows;
    std::string lastArgument;
    std::string precision;

    bool operator==(const Shown& other) const
    {
        return rows == other.rows && lastArgument == other.lastArgument && precision == other.precision;
    }
};

Shown shownBy(SorvexWindow& sorvex)
{
    return {sorvex.rows(), sorvex.text(IDC_LAST_ARGUMENT), sorvex.text(IDC_PRECISION)};
}

// Bounds the program must keep while it computes.
constexpr DWORD kAnswerTime = 200;       // ms for the main window to answer a message
constexpr DWORD kProgressTime = 1000;    // ms for the progress window to come
constexpr DWORD kCancelTime = 500;       // ms for a cancelled command to end
constexpr DWORD kClosingTime = 2000;     // ms for the program to end once its window is closed
constexpr DWORD kProbingTime = 3000;     // ms the main window is probed while it computes
constexpr DWORD kProbeInterval = 100;    // ms between two probes

// The root of order -7 of 2 at a precision of a million digits: the root, then its
// reciprocal, well over five seconds under Wine, in steps of moderate size.
void prepareLongCommand(SorvexWindow& sorvex)
{
    sorvex.setText(IDC_PRECISION, "1000000");
    sorvex.setText(IDC_ARGUMENT, "2");
    sorvex.click(IDC_ENTER);
    sorvex.setText(IDC_ARGUMENT, "-7");
    sorvex.click(IDC_ENTER);
    sorvex.flush();
}

// Starts the command without waiting for it, and returns its progress window, or null
// when none came in time.
HWND startLongCommand(SorvexWindow& sorvex)
{
    PostMessageA(sorvex.window(), WM_COMMAND, MAKEWPARAM(IDC_ROOT, BN_CLICKED), 0);
    HWND progress = nullptr;
    SorvexWindow::waitUntil([&] { return (progress = sorvex.ownedWindow("Computing")) != nullptr; }, kProgressTime);
    return progress;
}

bool answers(HWND window)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTime, &result) != 0;
}

// Every probe must be answered in time, and the window must never count as hung.
void probeWhileComputing(SorvexWindow& sorvex, HWND progress, Checks& check)
{
    int probes = 0;
    int unanswered = 0;
    int hung = 0;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kProbingTime && IsWindow(progress)) {
        ++probes;
        unanswered += answers(sorvex.window()) ? 0 : 1;
        hung += IsHungAppWindow(sorvex.window()) ? 1 : 0;
        Sleep(kProbeInterval);
    }
    check.that(IsWindow(progress), "the command still computes after the probes");
    check.that(unanswered == 0, std::to_string(unanswered) + " of " + std::to_string(probes) +
                                    " probes went unanswered within 200 ms");
    check.that(hung == 0, "the main window counted as hung at " + std::to_string(hung) + " probes");
    check.that(answers(progress), "the progress window answers");
}

// Presses of the main window while it computes: a click on "Delete" (greyed now), the
// command that click would send, and a key. None may run, then or afterwards.
void pressWhileComputing(SorvexWindow& sorvex, HWND progress, Checks& check)
{
    check.that(!IsWindowEnabled(sorvex.control(IDC_DELETE)), "\"Delete\" is greyed while the command computes");
    sorvex.click(IDC_DELETE);
    DWORD_PTR result = 0;
    SendMessageTimeoutA(sorvex.window(), WM_COMMAND, MAKEWPARAM(IDC_DELETE, BN_CLICKED), 0, SMTO_ABORTIFHUNG,
                        kAnswerTime, &result);
    check.that(IsWindow(progress), "the presses came while the command computed");
}

// Cancels through the progress window and waits for it to go.
bool cancelledInTime(HWND progress, const std::function<void()>& cancel)
{
    cancel();
    return SorvexWindow::waitUntil([&] { return !IsWindow(progress); }, kCancelTime);
}

void pressEsc(HWND window)
{
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(window, WM_KEYUP, VK_ESCAPE, 0xC0000001);
}

}  // namespace

void longCommand(SorvexWindow& sorvex, Checks& check)
{
    prepareLongCommand(sorvex);
    const Shown before = shownBy(sorvex);

    HWND progress = startLongCommand(sorvex);
    check.that(progress != nullptr, "the progress window comes within 1 s");
    if (!progress)
        return;
    check.equal(SorvexWindow::textOf(GetDlgItem(progress, IDC_PROGRESS_WHAT)),
                "Sorvex is computing the root x^(1/y).", "what the progress window says");
    probeWhileComputing(sorvex, progress, check);
    pressWhileComputing(sorvex, progress, check);
    HWND cancelButton = GetDlgItem(progress, IDC_PROGRESS_CANCEL);
    check.that(cancelledInTime(progress, [&] { sorvex.click(cancelButton); }), "Cancel ends the command within 0.5 s");
    sorvex.flush();
    check.that(shownBy(sorvex) == before, "Cancel leaves the rows, Last Argument and the settings as they were");
    check.that(IsWindowEnabled(sorvex.control(IDC_DELETE)) != 0, "\"Delete\" works again");

    progress = startLongCommand(sorvex);
    check.that(progress != nullptr, "the progress window comes again");
    if (!progress)
        return;
    check.that(cancelledInTime(progress, [&] { pressEsc(GetDlgItem(progress, IDC_PROGRESS_CANCEL)); }),
               "Esc ends the command within 0.5 s");
    sorvex.flush();
    check.that(shownBy(sorvex) == before, "Esc leaves everything as it was");

    sorvex.click(IDC_DELETE);
    check.equal(sorvex.rows(), Rows{before.rows.front()}, "a Delete after the command runs once");
}

void longCommandClose(SorvexWindow& sorvex, Checks& check)
{
    prepareLongCommand(sorvex);
    HWND progress = startLongCommand(sorvex);
    check.that(progress != nullptr, "the progress window comes within 1 s");
    PostMessageA(sorvex.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    const int code = sorvex.waitForExit(kClosingTime);
    check.that(code == 0, "the close box during the command ends the program with code 0 within 2 s, got " +
                              std::to_string(code));

    SorvexWindow exiting;
    prepareLongCommand(exiting);
    check.that(startLongCommand(exiting) != nullptr, "the progress window comes again");
    exiting.postMenuCommand(IDM_EXIT);
    const int exitCode = exiting.waitForExit(kClosingTime);
    check.that(exitCode == 0, "File > Exit during the command ends the program with code 0 within 2 s, got " +
                                  std::to_string(exitCode));
}

void benchmarkQuickCommands(SorvexWindow& sorvex, Checks& check)
{
    constexpr int kRuns = 21;
    const struct {
        int id;
        const char* name;
        Rows operands;
    } commands[] = {
        {IDC_PLUS, "+", {"12.5", "3"}},
        {IDC_DIVIDE, "/", {"5", "3"}},
        {IDC_SQUARE_ROOT, "x^(1/2)", {"2"}},
        {IDC_ROOT, "x^(1/y)", {"2", "3"}},
        {IDC_PI, "pi", {}},
    };
    int progressWindows = 0;
    for (const auto& command : commands) {
        std::vector<double> runs;
        for (int run = 0; run < kRuns; ++run) {
            for (const std::string& operand : command.operands) {
                sorvex.setText(IDC_ARGUMENT, operand);
                sorvex.click(IDC_ENTER);
            }
            const auto start = std::chrono::steady_clock::now();
            SendMessageW(sorvex.window(), WM_COMMAND, MAKEWPARAM(command.id, BN_CLICKED), 0);
            runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            progressWindows += sorvex.ownedWindow("Computing") ? 1 : 0;
            sorvex.click(IDC_DELETE);
        }
        std::sort(runs.begin(), runs.end());
        std::printf("%s at precision 1024, sent as WM_COMMAND: median %.2f ms, fastest %.2f ms of %d\n", command.name,
                    runs[runs.size() / 2], runs.front(), kRuns);
    }
    check.that(sorvex.rows().empty(), "every result was deleted");
    check.that(progressWindows == 0, "no progress window stayed after a quick command");
}

HWND poseProgress(SorvexWindow& sorvex, Checks& check)
{
    prepareLongCommand(sorvex);
    HWND progress = startLongCommand(sorvex);
    check.that(progress != nullptr, "the progress window comes");
    Sleep(2 * kProgressTime);  // the elapsed time shows a few seconds, the bar has moved
    return progress;
}
