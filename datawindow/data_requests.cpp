#include "datawindow/data_requests.h"

#include <deque>

#include "stack/argument_list.h"
#include "stack/computation.h"

namespace {

// The Data window's requests and the calculator's commands they run.
struct DataCommand {
    DataRequest request;
    CommandId command;
};

constexpr DataCommand kDataCommands[] = {
    {DataRequest::Retrieve, CommandId::Retrieve},
    {DataRequest::CopyLast, CommandId::CopyLastValue},
    {DataRequest::DeleteLast, CommandId::DeleteLastValue},
    {DataRequest::Load, CommandId::Load},
};

// Main thread only. A command that sends a row to the Data window waits for the Data
// thread, and meanwhile handles what other programs send: a click on a Data window
// button sent from outside then arrives here before the command has ended. It waits
// its turn and runs right after, so a command never starts inside another.
bool commandRunning = false;
std::deque<DataRequest> waitingCommands;

void runDataCommand(ArgumentList& list, DataRequest request)
{
    waitingCommands.push_back(request);
    if (commandRunning)
        return;
    commandRunning = true;
    while (!waitingCommands.empty()) {
        DataRequest next = waitingCommands.front();
        waitingCommands.pop_front();
        for (const DataCommand& command : kDataCommands)
            if (command.request == next && list.dataWindow)
                list.run(command.command);
    }
    commandRunning = false;
}

}  // namespace

bool runDataRequest(ArgumentList* list, DataRequest request, WindowHandle dataDialog)
{
    if (!list)
        return false;
    switch (request) {
    case DataRequest::Attach:
        list->attachDataWindow(dataDialog);
        return true;
    case DataRequest::Detach:
        list->detachDataWindow();
        return true;
    default:
        // While a computation reads the stack or the data list, nothing may change
        // them: the press is turned away, not kept for later.
        if (computationRunning())
            return false;
        runDataCommand(*list, request);
        return true;
    }
}
