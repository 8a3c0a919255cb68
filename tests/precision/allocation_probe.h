#pragma once

#include <cstddef>

// Watches the array allocations (new[]) of the test program: every digit
// array of a number is one, so the largest since the last reset is the
// longest number an operation built, intermediates included.
void resetLargestArray();
std::size_t largestArrayBytes();
