#include "datawindow/data_thread_stand_in.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "app/command_handles.h"
#include "datawindow/data_requests.h"
#include "datawindow/data_thread.h"
#include "stack/window_services_stand_in.h"

namespace standin {
namespace {

constexpr std::chrono::seconds kRequestTimeout{60};

// What the user does to the Data window: a click, or its close box (controlId 0).
struct UserAction {
    int controlId;
};

struct SentRequest {
    DataRequest request;
    WindowHandle dataDialog;
    bool answered = false;
    bool answer = false;
};

// Everything both threads reach, under the one lock.
struct Shared {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<UserAction> actions;
    std::deque<SentRequest*> requests;
    DataThreadRecord record;
    bool failThread = false;
    bool failDialog = false;
    WindowHandle mainDialog = nullptr;  // as the Data window's user data holds it
};

Shared shared;
std::thread dataThread;  // main thread only

// Carries out one request, without the lock: the main thread's work.
void answer(SentRequest& sent)
{
    bool done = runDataRequest(standInWindow().controller, sent.request, sent.dataDialog);
    std::lock_guard<std::mutex> hold(shared.lock);
    sent.answer = done;
    sent.answered = true;
    shared.changed.notify_all();
}

// Waits until a request is there or the thread has ended; hands out the request. A
// test that waits for a request that never comes fails instead of hanging.
SentRequest* nextRequest()
{
    std::unique_lock<std::mutex> hold(shared.lock);
    if (!shared.changed.wait_for(hold, kRequestTimeout,
                                 [] { return !shared.requests.empty() || !shared.record.running; })) {
        ADD_FAILURE() << "the Data thread sent no request and did not end";
        return nullptr;
    }
    if (shared.requests.empty())
        return nullptr;
    SentRequest* sent = shared.requests.front();
    shared.requests.pop_front();
    return sent;
}

void joinEndedThread()
{
    handleDataRequestsUntilThreadEnds();
    if (dataThread.joinable())
        dataThread.join();
}

}  // namespace

void clickDataButton(int controlId)
{
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.actions.push_back(UserAction{controlId});
    shared.changed.notify_all();
}

void closeDataWindow()
{
    clickDataButton(0);
}

int handleDataRequests()
{
    int handled = 0;
    for (;;) {
        SentRequest* sent = nullptr;
        {
            std::lock_guard<std::mutex> hold(shared.lock);
            if (shared.requests.empty())
                return handled;
            sent = shared.requests.front();
            shared.requests.pop_front();
        }
        answer(*sent);
        ++handled;
    }
}

void handleDataRequests(int count)
{
    for (int i = 0; i < count; ++i) {
        SentRequest* sent = nextRequest();
        if (!sent)
            return;
        answer(*sent);
    }
}

void handleDataRequestsUntilThreadEnds()
{
    while (SentRequest* sent = nextRequest())
        answer(*sent);
}

DataThreadRecord dataThreadRecord()
{
    std::lock_guard<std::mutex> hold(shared.lock);
    return shared.record;
}

void failNextThreadStart()
{
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.failThread = true;
}

void failNextDataDialog()
{
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.failDialog = true;
}

void resetDataThread()
{
    if (dataThread.joinable())
        dataThread.join();
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.actions.clear();
    shared.requests.clear();
    shared.record = DataThreadRecord();
    shared.failThread = false;
    shared.failDialog = false;
    shared.mainDialog = nullptr;
}

}  // namespace standin

using namespace standin;

bool startDataThread(WindowHandle mainDialog)
{
    joinEndedThread();
    {
        std::lock_guard<std::mutex> hold(shared.lock);
        if (shared.failThread) {
            shared.failThread = false;
            return false;
        }
        shared.record.threadsStarted += 1;
        shared.record.running = true;
        shared.actions.clear();
    }
    dataThread = std::thread([mainDialog] {
        dataThreadMain(mainDialog);
        std::lock_guard<std::mutex> hold(shared.lock);
        shared.record.running = false;
        shared.changed.notify_all();
    });
    return true;
}

void stopDataThread(WindowHandle dataDialog)
{
    if (!dataThread.joinable())
        return;
    if (dataDialog)
        closeDataWindow();
    joinEndedThread();
}

WindowHandle createDataDialog(WindowHandle mainDialog)
{
    std::lock_guard<std::mutex> hold(shared.lock);
    if (shared.failDialog) {
        shared.failDialog = false;
        return nullptr;
    }
    shared.record.dialogsMade += 1;
    shared.mainDialog = mainDialog;
    // A new window has no rows. The main thread reaches this window only after the
    // attach that follows, so it is not touching it now.
    standInDataWindow() = StandInWindow();
    return standInDataHandle();
}

// Each click goes through the Data window's own dispatch, as its dialog procedure does.
void runDataDialog(WindowHandle dataDialog)
{
    for (;;) {
        UserAction action;
        WindowHandle mainDialog;
        {
            std::unique_lock<std::mutex> hold(shared.lock);
            shared.changed.wait(hold, [] { return !shared.actions.empty(); });
            action = shared.actions.front();
            shared.actions.pop_front();
            mainDialog = shared.mainDialog;
        }
        if (action.controlId == 0)
            return;
        runDataDialogCommand(mainDialog, dataDialog, action.controlId);
    }
}

void destroyDataDialog(WindowHandle)
{
    std::lock_guard<std::mutex> hold(shared.lock);
    shared.record.dialogsDestroyed += 1;
}

bool sendDataRequest(WindowHandle, DataRequest request, WindowHandle dataDialog)
{
    SentRequest sent{request, dataDialog};
    std::unique_lock<std::mutex> hold(shared.lock);
    shared.requests.push_back(&sent);
    shared.changed.notify_all();
    shared.changed.wait(hold, [&] { return sent.answered; });
    return sent.answer;
}
