#pragma once

// What sorvexc asks of the system beyond the standard library: POSIX natively
// (system_posix.cpp), Win32 for sorvexc.exe. The file services of the calculator
// (calculator/file_services.h) come with them.

// The machine's physical memory in bytes, for the budget of digits.
unsigned long long physicalMemory();

// Whether standard error is a terminal someone watches, for the progress line.
bool standardErrorIsTerminal();

// Large freed blocks stay with the program for its next arrays, as Sorvex.exe keeps them:
// a fresh block is paid for page by page as it is first written.
void keepFreedMemory();
