#include "console/progress_line.h"

#include <cstdio>
#include <string>

#include "console/system.h"

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kProgressDelay{500};    // a command this short shows no line
constexpr milliseconds kRedrawInterval{200};  // the line is drawn again this often
constexpr int kBarCells = 30;                 // characters of the bar between its brackets

}  // namespace

ProgressLine::ProgressLine(const char* computed, const ProgressSink& sink)
    : what(computed), progress(sink), start(std::chrono::steady_clock::now())
{
    if (standardErrorIsTerminal())
        drawer = std::thread([this] { show(); });
}

ProgressLine::~ProgressLine()
{
    if (!drawer.joinable())
        return;
    {
        const std::lock_guard<std::mutex> guard(lock);
        commandEnded = true;
    }
    ended.notify_one();
    drawer.join();
    if (drawn) {
        std::fprintf(stderr, "\r%s\r", std::string(drawnWidth, ' ').c_str());
        std::fflush(stderr);
    }
}

void ProgressLine::show()
{
    std::unique_lock<std::mutex> guard(lock);
    if (ended.wait_for(guard, kProgressDelay, [this] { return commandEnded; }))
        return;
    do
        draw(std::chrono::steady_clock::now() - start);
    while (!ended.wait_for(guard, kRedrawInterval, [this] { return commandEnded; }));
}

// "Computing the square root x^(1/2)  12.4 s  [#########           ]"; without known
// steps, no bar.
void ProgressLine::draw(std::chrono::steady_clock::duration elapsed)
{
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s",
                  std::chrono::duration_cast<std::chrono::duration<double>>(elapsed).count());
    std::string line = std::string("Computing ") + what + "  " + seconds;
    const long long total = progress.total();
    if (total > 0) {
        const long long done = progress.done() < total ? progress.done() : total;
        const auto filled = static_cast<std::size_t>(done * kBarCells / total);
        line += "  [" + std::string(filled, '#') + std::string(kBarCells - filled, ' ') + "]";
    }
    const std::size_t width = line.size();
    if (width < drawnWidth)
        line += std::string(drawnWidth - width, ' ');
    std::fprintf(stderr, "\r%s", line.c_str());
    std::fflush(stderr);
    drawn = true;
    drawnWidth = width > drawnWidth ? width : drawnWidth;
}
