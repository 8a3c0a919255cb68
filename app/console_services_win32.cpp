// The system services of sorvexc.exe on the Win32 API. The calculator's file services
// are the Windows program's (file_services_win32.cpp), and so are its keeping of large
// freed blocks (program_allocation.cpp) and its physical memory
// (physical_memory_win32.cpp).
#include <windows.h>

#include "console/system.h"

// A console answers GetConsoleMode; a file or a pipe does not.
bool standardErrorIsTerminal()
{
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_ERROR_HANDLE), &mode) != 0;
}

struct Ticker::Thread {
    std::function<void()> tick;
    DWORD delay;     // milliseconds
    DWORD interval;  // milliseconds
    HANDLE ended;    // an event, set when the ticker ends
    HANDLE thread;

    static DWORD WINAPI run(void* parameter)
    {
        Thread& t = *static_cast<Thread*>(parameter);
        for (DWORD wait = t.delay; WaitForSingleObject(t.ended, wait) == WAIT_TIMEOUT; wait = t.interval)
            t.tick();
        return 0;
    }
};

// Should the thread not start, nothing ticks: the command runs without its line.
Ticker::Ticker(std::function<void()> tick, std::chrono::milliseconds delay, std::chrono::milliseconds interval)
    : thread(new Thread{std::move(tick), static_cast<DWORD>(delay.count()), static_cast<DWORD>(interval.count()),
                        CreateEventA(nullptr, TRUE, FALSE, nullptr), nullptr})
{
    if (thread->ended)
        thread->thread = CreateThread(nullptr, 0, Thread::run, thread.get(), 0, nullptr);
}

Ticker::~Ticker()
{
    if (thread->thread) {
        SetEvent(thread->ended);
        WaitForSingleObject(thread->thread, INFINITE);
        CloseHandle(thread->thread);
    }
    if (thread->ended)
        CloseHandle(thread->ended);
}
