#pragma once

#include <chrono>
#include <functional>
#include <memory>

// What sorvexc asks of the system beyond the standard library: POSIX natively
// (system_posix.cpp), Win32 for sorvexc.exe. The file services of the calculator
// (calculator/file_services.h) come with them.

// Whether standard error is a terminal someone watches, for the progress line.
bool standardErrorIsTerminal();


// Calls `tick` on a thread of its own, first after `delay` and then every `interval`,
// until it ends; its end waits for a tick under way. std::thread where the C++ library
// has it, a Win32 thread where it does not (mingw-w64's win32 threads).
class Ticker {
public:
    Ticker(std::function<void()> tick, std::chrono::milliseconds delay, std::chrono::milliseconds interval);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    struct Thread;
    std::unique_ptr<Thread> thread;
};
