#pragma once

#include "stack/window_services.h"

// The Data thread's routine: makes the Data window, has the main thread attach it,
// runs its messages until it is closed, has the main thread detach it, destroys it.
// It touches nothing of the main window's but the requests it sends; the main window
// is reached by its handle, since its ArgumentList may be gone by the time the thread
// runs. Returns 0.
int dataThreadMain(WindowHandle mainDialog);
