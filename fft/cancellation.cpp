#include "fft/cancellation.h"

std::atomic<bool> g_cancelRequested{false};
WorkProgress g_workProgress;

void resetWorkState()
{
    g_cancelRequested.store(false);
    reportProgress(0, 0);
}
