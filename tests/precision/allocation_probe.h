#pragma once

#include <cstddef>

// Watches the array allocations (new[]) of the test program: every digit
// array of a number is one, so the largest since the last reset is the
// longest number an operation built, intermediates included.
void resetLargestArray();
std::size_t largestArrayBytes();

// Makes an array allocation fail, as when memory runs out: the next one of at
// least `bytes` throws std::bad_alloc, once. Smaller ones pass, so that the numbers'
// own small arrays, whose constructors do not undo a failure halfway, are not hit.
void failNextArrayAllocationOf(std::size_t bytes);
// Disarms the failure; returns whether it was still to come.
bool disarmArrayAllocationFailure();
