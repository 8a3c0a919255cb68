#pragma once

#include "number/big_number.h"

// The estimate the Newton schedule (newton_schedule.h) finishes with, for
// 1/x (k = 1) or x^(-1/k), found without running the schedule whenever its
// digits can be shown from a close approximation; newton_shortcut.cpp gives
// the proof. The schedule stays the one definition of the digits: where the
// proof does not reach, the caller runs it.

// For a trimmed x != 0 (not negative when k is even), an order k >= 1 (and
// whether the schedule runs as squareRoot, whose start differs from that of
// the order -2) and the precision g of the schedule: true with the estimate
// the schedule would give, rounded and trimmed; false when it is not certain.
bool scheduleEstimateByShortcut(const BigNumber& x, unsigned int k, bool isSquareRoot, long long precision,
                                BigNumber& estimate);

// How many times the shortcut decided the estimate, and how many times it
// could not and the schedule ran, since the program started.
struct ShortcutTally {
    long long decided;
    long long fallbacks;
};
ShortcutTally shortcutTally();
