#pragma once

constexpr unsigned long long kLargestCommandBytes = 4ULL << 30;
constexpr unsigned long long kSystemBytes = 2ULL << 30;
constexpr unsigned long long kBytesPerHeldDigit = 9;

// The digits the stack and the data list may hold together on a machine with
// `physicalBytes` of memory. Each held digit takes 8 bytes in its number and up to one
// more in its row's text; beside them the largest command needs about
// kLargestCommandBytes of working memory, and the system and the program
// kSystemBytes. What is left, at 9 bytes a digit, is the budget, between
// kLeastHeldDigits (one number of the longest kind) and kMaxHeldDigits:
//
//     budget = (physical - 4 GiB - 2 GiB) / 9 bytes
//
// 24 GiB and 16 GiB give kMaxHeldDigits, 8 GiB about 238 million digits.
long long heldDigitBudget(unsigned long long physicalBytes);

// The machine's physical memory in bytes, from the system: app/physical_memory_win32.cpp
// on Windows, console/system_posix.cpp for the command line on POSIX.
unsigned long long physicalMemory();
