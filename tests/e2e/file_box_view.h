#pragma once

#include <windows.h>

#include <string>

#include "sorvex_window.h"

// The standard Open and Save As boxes of a running Sorvex, worked as a user would.

// Posts the File menu command `menuId`, waits for its box (caption `title`), types
// `path` as the file name and presses its OK button, and says yes when asked whether
// to replace a file of that name. Returns once the box has closed and the command has
// ended; false when no box came or it did not close.
bool chooseFile(SorvexWindow& sorvex, int menuId, const char* title, const std::string& path);

// The "Error!" box now owned by the main window, read and closed with OK; empty text
// when there is none.
ErrorBox takeErrorBox(SorvexWindow& sorvex);
// A file command computes on once its box has closed, while the window handles what
// comes meanwhile: returns once it has ended, false when it did not within the wait.
bool awaitCommandEnd(SorvexWindow& sorvex);

// A new, empty folder under the Windows temporary folder.
std::string newTemporaryFolder();
