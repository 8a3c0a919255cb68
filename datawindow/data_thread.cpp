// The Data window's thread, and its opening and closing as the main thread sees them.
#include "datawindow/data_thread.h"

#include "datawindow/data_requests.h"
#include "datawindow/data_window.h"
#include "stack/argument_list.h"
#include "stack/computation.h"

namespace {

// "Avg", "Sum" and "stddev", in the order they are switched.
void enableStatistics(WindowHandle mainDialog, bool enabled)
{
    for (int id : kStatisticsButtons)
        enableControl(mainDialog, id, enabled);
}

}  // namespace

// The attach is turned away once the main window is closing; the window then closes
// at once.
int dataThreadMain(WindowHandle mainDialog)
{
    WindowHandle dialog = createDataDialog(mainDialog);
    if (dialog && sendDataRequest(mainDialog, DataRequest::Attach, dialog))
        runDataDialog(dialog);
    sendDataRequest(mainDialog, DataRequest::Detach, dialog);
    if (dialog)
        destroyDataDialog(dialog);
    return 0;
}

// A press while the new window has not attached yet finds it opening: it starts no
// second one, and the window comes up in front by itself.
void ArgumentList::openDataWindow()
{
    if (dataDialog) {
        bringToFront(dataDialog);
        return;
    }
    if (dataWindowOpening)
        return;
    enableStatistics(mainDialog, true);
    dataWindowOpening = startDataThread(mainDialog);
    if (!dataWindowOpening)
        enableStatistics(mainDialog, false);
}

// Every time the window opens, its data list starts empty.
DataWindow* ArgumentList::attachDataWindow(WindowHandle dialog)
{
    dataWindowOpening = false;
    dataDialog = dialog;
    dataWindow = new DataWindow(dialog, this);
    return dataWindow;
}

// The controller goes here, on the main thread, where the statistics read it: a press
// of "Sum", "Avg" or "stddev" that follows finds no Data window. A statistic computing
// meanwhile may be reading its values: they go when it has ended.
void ArgumentList::detachDataWindow()
{
    dataDialog = nullptr;
    dataWindowOpening = false;
    enableStatistics(mainDialog, false);
    afterComputation([this] {
        delete dataWindow;
        dataWindow = nullptr;
    });
}

// The main window has let go of this list, so the requests the Data thread sends while
// it ends are turned away; its controller is released here instead.
void ArgumentList::endDataWindow()
{
    stopDataThread(dataDialog);
    detachDataWindow();
}
