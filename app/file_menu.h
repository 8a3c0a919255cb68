#pragma once

#include <windows.h>

class ArgumentList;

// The File menu's commands beside Exit: Open Stack..., Save Stack..., Save Number...
// and Keep Stack Between Runs. Returns false when `id` is none of them.
bool runFileCommand(HWND window, ArgumentList& list, int id);
