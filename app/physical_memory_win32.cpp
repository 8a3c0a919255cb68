// The machine's physical memory on Win32, for Sorvex.exe and sorvexc.exe alike.
#include <windows.h>

#include "calculator/held_digit_budget.h"

// Should the system not say, that of the machine the limits were first worked out on.
unsigned long long physicalMemory()
{
    MEMORYSTATUSEX status = {};
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? status.ullTotalPhys : 24ULL << 30;
}
