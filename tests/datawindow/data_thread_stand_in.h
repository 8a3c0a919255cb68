#pragma once

#include "stack/window_services.h"

// A stand-in for the Data window's thread. startDataThread runs dataThreadMain on a real
// second thread; its window is the stand-in Data window, whose "user" is the test: it
// clicks the window's buttons and closes it from the test's own thread. The requests the
// Data thread sends wait until the test's thread, standing in for the main thread, carries
// them out between its own commands, as the main window's thread does when it takes its
// messages. All of it is guarded by one lock, which the program's own code never sees.
namespace standin {

// Main thread: the user's actions on the Data window, carried out by its thread in turn.
void clickDataButton(int controlId);
void closeDataWindow();

// Main thread: carries out every request the Data thread has sent and that waits now;
// returns how many. The requests reach the main window's controller
// (standInWindow().controller).
int handleDataRequests();
// Main thread: handles requests until `count` more have been carried out.
void handleDataRequests(int count);
// Main thread: handles requests until the Data thread has ended.
void handleDataRequestsUntilThreadEnds();

// What the Data thread has done so far.
struct DataThreadRecord {
    int threadsStarted = 0;
    int dialogsMade = 0;
    int dialogsDestroyed = 0;
    bool running = false;  // started and not yet ended
};
DataThreadRecord dataThreadRecord();

// The next thread, or the next Data window, fails to start.
void failNextThreadStart();
void failNextDataDialog();

// Between tests: waits for a thread that has ended and forgets everything. The thread
// must have ended or be ending without the main thread's help.
void resetDataThread();

}  // namespace standin
