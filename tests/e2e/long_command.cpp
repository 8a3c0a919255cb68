#include "long_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <commctrl.h>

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
constexpr double kProgressDelaySeconds = 0.5;  // before the progress window comes

// n! of 7700000 (some 48 million digits, near the largest n! accepted) below a 2, at a
// precision of a million digits: long enough under Wine that the probes of the window
// while it computes never outlast it (n! of 5000000 came down to about 4.5 s on an
// idle machine once each product's passes were halved, shorter than the probes and
// presses), in steps that each look for a cancel often.
void prepareLongCommand(SorvexWindow& sorvex)
{
    sorvex.setText(IDC_PRECISION, "1000000");
    sorvex.setText(IDC_ARGUMENT, "2");
    sorvex.click(IDC_ENTER);
    sorvex.setText(IDC_ARGUMENT, "7700000");
    sorvex.click(IDC_ENTER);
    sorvex.flush();
}

// Starts the command without waiting for it, and returns its progress window, or null
// when none came in time.
HWND startLongCommand(SorvexWindow& sorvex)
{
    PostMessageA(sorvex.window(), WM_COMMAND, MAKEWPARAM(IDC_FACTORIAL, BN_CLICKED), 0);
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

// The long commands a cancel may stop, at a precision of a million digits: their
// operands, pushed first, and the button that starts them.
struct LongWork {
    const char* name;
    std::vector<std::string> operands;  // typed and entered; a "#" and a count: that many digits, pasted
    int button;
};

const LongWork kLongWorks[] = {
    {"n! of 3000000", {"3000000"}, IDC_FACTORIAL},
    {"the square root of 3000000 digits", {"#3000000"}, IDC_SQUARE_ROOT},
    {"the root of order -7 of 2", {"2", "-7"}, IDC_ROOT},
    {"pi", {}, IDC_PI},
    {"the quotient of 3000000 digits by 1500000", {"#3000000", "#1500000"}, IDC_DIVIDE},
};

// The ways to cancel from the progress window, as the user does.
enum class CancelWay { Button, Esc, CloseBox };
const char* nameOf(CancelWay way)
{
    return way == CancelWay::Button ? "Cancel" : way == CancelWay::Esc ? "Esc" : "the close box";
}

// The draws of one run, from SORVEX_TEST_SEED when set; printed, so that a run repeats.
std::mt19937& cancelRandom()
{
    static std::mt19937 random = [] {
        const char* text = std::getenv("SORVEX_TEST_SEED");
        const unsigned seed = text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : 20240611u;
        std::printf("seed %u (SORVEX_TEST_SEED repeats this run)\n", seed);
        return std::mt19937(seed);
    }();
    return random;
}

// An integer of `count` digits, the first not 0.
std::string randomDigits(size_t count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(count, '0');
    for (char& c : text)
        c = static_cast<char>('0' + digit(cancelRandom()));
    text[0] = '7';
    return text;
}

// Pushes the work's operands at a precision of a million digits.
void prepareWork(SorvexWindow& sorvex, const LongWork& work)
{
    clearStack(sorvex);
    sorvex.setText(IDC_PRECISION, "1000000");
    for (const std::string& operand : work.operands) {
        const size_t rows = sorvex.rows().size();
        if (operand[0] == '#') {
            SorvexWindow::putOnClipboard(randomDigits(std::stoul(operand.substr(1))));
            sorvex.postMenuCommand(IDM_PASTE_NUMBER);
        } else {
            sorvex.setText(IDC_ARGUMENT, operand);
            sorvex.click(IDC_ENTER);
        }
        SorvexWindow::waitUntil([&] { return sorvex.rows().size() > rows; }, kWaitTimeout);
    }
    sorvex.flush();
}

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Presses the work's button without waiting; the progress window once it has come, or
// null when the work ended first.
HWND startWork(SorvexWindow& sorvex, const LongWork& work)
{
    PostMessageA(sorvex.window(), WM_COMMAND, MAKEWPARAM(work.button, BN_CLICKED), 0);
    HWND progress = nullptr;
    SorvexWindow::waitUntil([&] { return (progress = sorvex.ownedWindow("Computing")) != nullptr; }, kWaitTimeout);
    return progress;
}

void cancelBy(CancelWay way, HWND progress)
{
    HWND button = GetDlgItem(progress, IDC_PROGRESS_CANCEL);
    if (way == CancelWay::Button)
        PostMessageA(button, BM_CLICK, 0, 0);
    else if (way == CancelWay::Esc)
        pressEsc(button);
    else
        PostMessageA(progress, WM_SYSCOMMAND, SC_CLOSE, 0);  // what a click on the close box sends
}

// Seconds from `since` until the progress window has gone, the work with it.
double secondsUntilGone(HWND progress, Clock::time_point since)
{
    while (IsWindow(progress) && secondsSince(since) < kWaitTimeout / 1000.0)
        Sleep(1);
    return secondsSince(since);
}

// One uninterrupted run in a Sorvex of its own, as a user's first: its seconds from
// the press to the end, and the bar's position (of 1) every 100 ms while it shows.
struct FullRun {
    double seconds = 0;
    bool closeBox = false;
    bool finished = false;  // its result came
    std::vector<std::pair<double, double>> bar;  // elapsed seconds, position
};

FullRun runWhole(const LongWork& work)
{
    SorvexWindow sorvex;
    prepareWork(sorvex, work);
    const Shown before = shownBy(sorvex);
    FullRun run;
    const Clock::time_point start = Clock::now();
    HWND progress = startWork(sorvex, work);
    run.closeBox = progress && (GetWindowLongA(progress, GWL_STYLE) & WS_SYSMENU) != 0;
    while (progress && IsWindow(progress)) {
        const LRESULT position = SendMessageA(GetDlgItem(progress, IDC_PROGRESS_BAR), PBM_GETPOS, 0, 0);
        const LRESULT range = SendMessageA(GetDlgItem(progress, IDC_PROGRESS_BAR), PBM_GETRANGE, FALSE, 0);
        if (IsWindow(progress) && range > 0)
            run.bar.emplace_back(secondsSince(start), static_cast<double>(position) / static_cast<double>(range));
        Sleep(100);
    }
    run.seconds = secondsSince(start);
    sorvex.flush();
    run.finished = shownBy(sorvex).rows != before.rows;
    return run;
}

// A cancel `delay` s after the progress window came, in a Sorvex of its own, whose
// engine meets every length for the first time (as a user's first command does, its
// memory not yet had): the delay after the progress window came, the seconds from the
// press to the work's end, and whether everything is as it was.
struct CancelRun {
    double delay = 0;
    double seconds = -1;  // -1: the work ended before the cancel
    bool unchanged = false;
};

CancelRun cancelOnce(const LongWork& work, CancelWay way, double delay)
{
    SorvexWindow sorvex;
    prepareWork(sorvex, work);
    CancelRun run;
    run.delay = delay;
    const Shown before = shownBy(sorvex);
    HWND progress = startWork(sorvex, work);
    if (!progress)
        return run;
    Sleep(static_cast<DWORD>(run.delay * 1000));
    if (!IsWindow(progress))
        return run;
    const Clock::time_point pressed = Clock::now();
    cancelBy(way, progress);
    run.seconds = secondsUntilGone(progress, pressed);
    sorvex.flush();
    run.unchanged = shownBy(sorvex) == before && IsWindowEnabled(sorvex.control(IDC_DELETE));
    return run;
}

// The machine's other work may make a run quicker than the whole one it was timed by,
// and end it before the cancel: the cancel then comes again sooner, at most twice.
CancelRun cancelAtRandom(const LongWork& work, CancelWay way, double wholeSeconds)
{
    const double latest = std::max(0.05, 0.6 * (wholeSeconds - kProgressDelaySeconds));
    CancelRun run = cancelOnce(work, way, std::uniform_real_distribution<double>(0, latest)(cancelRandom()));
    for (int again = 0; again < 2 && run.seconds < 0; ++again)
        run = cancelOnce(work, way, run.delay / 3);
    return run;
}

}  // namespace

// Each run has a Sorvex of its own, its first command: the one the scenario starts
// with is not used.
void longCommandCancels(SorvexWindow&, Checks& check)
{
    const CancelWay ways[] = {CancelWay::Button, CancelWay::Esc, CancelWay::CloseBox};
    for (const LongWork& work : kLongWorks) {
        const FullRun whole = runWhole(work);
        check.that(!whole.bar.empty(), std::string(work.name) + " shows its progress window");
        check.that(whole.closeBox, std::string(work.name) + ": the progress window has a close box");
        check.that(whole.finished, std::string(work.name) + " finishes when not cancelled");
        for (CancelWay way : ways) {
            const CancelRun run = cancelAtRandom(work, way, whole.seconds);
            const std::string what = std::string(nameOf(way)) + " " + std::to_string(run.delay) +
                                     " s after the progress window of " + work.name + " came";
            std::printf("%s: the work ended %.3f s after the press\n", what.c_str(), run.seconds);
            check.that(run.seconds >= 0, what + " came while the work went on");
            check.that(run.unchanged, what + " leaves the rows, Last Argument and the settings as they were");
        }
    }
}

void longCommand(SorvexWindow& sorvex, Checks& check)
{
    prepareLongCommand(sorvex);
    const Shown before = shownBy(sorvex);

    HWND progress = startLongCommand(sorvex);
    check.that(progress != nullptr, "the progress window comes within 1 s");
    if (!progress)
        return;
    check.equal(SorvexWindow::textOf(GetDlgItem(progress, IDC_PROGRESS_WHAT)),
                "Sorvex is computing the factorial n!.", "what the progress window says");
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

// Twenty cancels, taking turns over the works and the ways, each at a random moment,
// and the bar of each work's whole run against the share of its time elapsed.
void benchmarkCancels(SorvexWindow&, Checks& check)
{
    constexpr int kCancels = 20;
    const CancelWay ways[] = {CancelWay::Button, CancelWay::Esc, CancelWay::CloseBox};
    constexpr int kWorks = static_cast<int>(sizeof kLongWorks / sizeof kLongWorks[0]);
    std::vector<double> cancels;
    for (int w = 0; w < kWorks; ++w) {
        const LongWork& work = kLongWorks[w];
        const FullRun whole = runWhole(work);
        std::printf("%s: %.2f s; the bar at the share of the time elapsed:", work.name, whole.seconds);
        double worst = 0;
        for (const auto& [elapsed, position] : whole.bar) {
            const double share = elapsed / whole.seconds;
            worst = std::max(worst, std::abs(position - share));
            std::printf(" %.0f%%:%.0f%%", 100 * share, 100 * position);
        }
        std::printf("\n  the bar's largest distance from the share of time: %.0f points\n", 100 * worst);
        for (int i = w; i < kCancels; i += kWorks) {
            const CancelWay way = ways[i % 3];
            const CancelRun run = cancelAtRandom(work, way, whole.seconds);
            std::printf("  %s %.2f s after the progress window came: the work ended %.3f s after the press%s\n",
                        nameOf(way), run.delay, run.seconds, run.unchanged ? "" : ", CHANGED SOMETHING");
            check.that(run.seconds >= 0 && run.unchanged, "a cancel stopped the work with everything as it was");
            if (run.seconds >= 0)
                cancels.push_back(run.seconds);
        }
    }
    std::sort(cancels.begin(), cancels.end());
    if (!cancels.empty())
        std::printf("%zu cancels: median %.3f s, slowest %.3f s from the press to the work's end\n", cancels.size(),
                    cancels[cancels.size() / 2], cancels.back());
}

// Pi and the square root of 2 at precision 10^7, each run in a Sorvex of its own, as a
// user's first command: the seconds from the click to the result's row, three runs
// each, and their median.
void benchmarkTenMillion(SorvexWindow&, Checks& check)
{
    constexpr int kRuns = 3;
    constexpr DWORD kLongestWait = 600000;  // ms
    const LongWork works[] = {{"pi", {}, IDC_PI}, {"the square root of 2", {"2"}, IDC_SQUARE_ROOT}};
    for (const LongWork& work : works) {
        std::vector<double> runs;
        for (int run = 0; run < kRuns; ++run) {
            SorvexWindow sorvex;
            prepareWork(sorvex, work);
            sorvex.setText(IDC_PRECISION, "10000000");
            const auto before = sorvex.rows();
            const Clock::time_point start = Clock::now();
            PostMessageA(sorvex.window(), WM_COMMAND, MAKEWPARAM(work.button, BN_CLICKED), 0);
            const bool finished = SorvexWindow::waitUntil(
                [&] { return sorvex.rows() != before && !sorvex.ownedWindow("Computing"); }, kLongestWait);
            check.that(finished, std::string(work.name) + " at precision 10^7 finishes");
            runs.push_back(secondsSince(start));
            std::printf("%s at precision 10^7, run %d: %.2f s\n", work.name, run + 1, runs.back());
        }
        std::sort(runs.begin(), runs.end());
        std::printf("%s at precision 10^7: median %.2f s of %d\n", work.name, runs[runs.size() / 2], kRuns);
    }
}
