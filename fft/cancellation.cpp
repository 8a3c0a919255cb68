/*
 * Defines the shared cancel flag and progress state; resetWorkState clears the flag and reports
 * progress (0, 0).
 */
#include "fft/cancellation.h"

std::atomic<bool> g_cancelRequested{false};
WorkProgress g_workProgress;
ProgressFrame g_progressFrame{0, 0, 0};

void resetWorkState()
{
    g_cancelRequested.store(false);
    reportProgress(0, 0);
}
