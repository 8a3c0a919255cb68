#include "console/progress_line.h"

#include <cstdio>
#include <string>

namespace {

using std::chrono::milliseconds;

constexpr milliseconds kProgressDelay{500};    // a command this short shows no line
constexpr milliseconds kRedrawInterval{200};  // the line is drawn again this often
constexpr std::size_t kBarCells = 30;          // characters of the bar between its brackets

}  // namespace

ProgressLine::ProgressLine(const char* computed, const ProgressSink& sink)
    : what(computed), progress(sink), start(std::chrono::steady_clock::now())
{
    if (standardErrorIsTerminal())
        ticker.reset(new Ticker([this] { draw(); }, kProgressDelay, kRedrawInterval));
}

// The ticker has ended, and drawn its last line, before the line is cleared.
ProgressLine::~ProgressLine()
{
    ticker.reset();
    if (drawnWidth > 0) {
        std::fprintf(stderr, "\r%s\r", std::string(drawnWidth, ' ').c_str());
        std::fflush(stderr);
    }
}

// "Computing the factorial n!  12.4 s  [#########                     ]"; without
// known steps, no bar.
void ProgressLine::draw()
{
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", elapsed.count());
    std::string line = std::string("Computing ") + what + "  " + seconds;
    const long long total = progress.total();
    if (total > 0) {
        const long long done = progress.done() < total ? progress.done() : total;
        const auto filled = static_cast<std::size_t>(done * static_cast<long long>(kBarCells) / total);
        line += "  [" + std::string(filled, '#') + std::string(kBarCells - filled, ' ') + "]";
    }
    const std::size_t width = line.size();
    if (width < drawnWidth)
        line += std::string(drawnWidth - width, ' ');
    std::fprintf(stderr, "\r%s", line.c_str());
    std::fflush(stderr);
    drawnWidth = width > drawnWidth ? width : drawnWidth;
}
