#pragma once

#include <windows.h>

#include <string>

// The standard Open and Save As boxes, for files of numbers (*.txt by default). Each
// returns the path the user chose, or an empty string when the box was cancelled.
std::string askFileToOpen(HWND owner, const char* title);
// Asks before a file of that name is replaced; a read-only one is not offered.
std::string askFileToSave(HWND owner, const char* title);
