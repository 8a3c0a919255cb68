#pragma once

#include "e2e_checks.h"
#include "sorvex_window.h"

// A command that computes for many seconds: the windows stay responsive, the progress
// window comes, presses made meanwhile change nothing, and Cancel, Esc and closing the
// main window stop it with everything as it was.
void longCommand(SorvexWindow& sorvex, Checks& check);
// Closing the main window while a command computes ends the program at once, cleanly.
void longCommandClose(SorvexWindow& sorvex, Checks& check);
// Cancels of n!, a square root, a root of order -7, pi and a quotient at a precision
// of a million digits, each by Cancel, Esc and the progress window's close box at a
// random moment (seeded, SORVEX_TEST_SEED): the work stops and leaves everything as it
// was.
void longCommandCancels(SorvexWindow& sorvex, Checks& check);
// Twenty such cancels, the time from each press to the work's end, and the progress
// bar's position against the share of the command's time elapsed: printed, never
// asserted.
void benchmarkCancels(SorvexWindow& sorvex, Checks& check);
// Pi and the square root of 2 at precision 10^7, three runs each, timed from the click
// to the result: printed, never asserted.
void benchmarkTenMillion(SorvexWindow& sorvex, Checks& check);
// Timings of quick commands at the default precision, which show no progress window:
// printed, never asserted.
void benchmarkQuickCommands(SorvexWindow& sorvex, Checks& check);
// Leaves Sorvex computing with its progress window up, for a screenshot; returns that
// window, or null when it did not come.
HWND poseProgress(SorvexWindow& sorvex, Checks& check);
