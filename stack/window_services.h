#pragma once

#include <cstddef>
#include <string>

// What the commands ask of the windows, in the program's own terms. app/ implements
// these with the Win32 API; the stack tests link an in-memory stand-in instead, so the
// commands build and run without Windows.

// A window. This is the type behind Windows' own HWND, so app/ passes its handles as
// they are, while this header needs no Windows header.
struct HWND__;
using WindowHandle = HWND__*;

// The controls the faces show the calculator in, by their ids in the program's
// resources; app/ gives them (app/window_controls.cpp).
extern const int kArgumentField;       // "Argument"
extern const int kArgumentListBox;     // "Argument List"
extern const int kLastArgumentField;   // "Last Argument"
extern const int kStatisticsButtons[3];  // "Avg", "Sum" and "stddev", switched with the Data window
extern const int kDataListBox;         // the Data window's list

// List boxes, unsorted: a new row goes to the end, a deleted row's followers move up.
void appendListRow(WindowHandle dialog, int listId, const char* text);
void deleteListRow(WindowHandle dialog, int listId, int row);
int selectedListRow(WindowHandle dialog, int listId);  // negative when no row is selected
// While many rows change, the list is drawn once at the end rather than after each.
void holdListDrawing(WindowHandle dialog, int listId);
void releaseListDrawing(WindowHandle dialog, int listId);
// Appends many rows, the list drawn once at the end. For a window of another thread
// they travel together, in one message to that thread rather than one per row.
void appendListRows(WindowHandle dialog, int listId, const char* const* texts, int count);

// Edit fields. readFieldText stores at most size - 1 characters and a NUL.
int fieldTextLength(WindowHandle dialog, int fieldId);
void readFieldText(WindowHandle dialog, int fieldId, char* buffer, int size);
void setFieldText(WindowHandle dialog, int fieldId, const char* text);
void selectAllFieldText(WindowHandle dialog, int fieldId);
// The field's whole text, however many lines it shows it in.
std::string fieldText(WindowHandle dialog, int fieldId);

// The clipboard. clipboardText gives its text in UTF-8, empty when it holds none;
// putTextOnClipboard puts text there in place of what it held, false when it could not.
std::string clipboardText(WindowHandle owner);
bool putTextOnClipboard(WindowHandle owner, const char* text, size_t length);

// A modal message owned by `owner`, with the caption "Error!" and an OK button only.
// It returns when the user has closed it.
void showError(WindowHandle owner, const char* message);

// The cursor a command shows while it works, and the one it leaves behind.
void showWaitCursor();
void showArrowCursor();

// Buttons and windows.
void enableControl(WindowHandle dialog, int controlId, bool enabled);
// The tick of a checkable item of the window's menu bar.
void checkMenuItem(WindowHandle dialog, int itemId, bool checked);
void bringToFront(WindowHandle window);  // makes a window of this program the one in front

// The Data window runs on a thread of its own. That thread changes nothing the main
// window's commands use: it sends every command of its window to the main thread and
// waits there for it (datawindow/data_requests.h).
enum class DataRequest : int;

// Main thread. Starts dataThreadMain(mainDialog) on a new thread; false when none
// could start. A previous Data thread that is still finishing is waited for first.
bool startDataThread(WindowHandle mainDialog);
// Main thread. Asks the Data window (null while it has not attached) to close, and
// returns once the Data thread has ended, carrying out meanwhile the requests it sends.
void stopDataThread(WindowHandle dataDialog);

// Data thread. Makes the Data window (null when it cannot), runs its messages until
// the window is closed, and destroys it.
WindowHandle createDataDialog(WindowHandle mainDialog);
void runDataDialog(WindowHandle dataDialog);
void destroyDataDialog(WindowHandle dataDialog);
// Data thread. Has the main thread carry out a request and waits for it; true when it
// was carried out, false when the main window turned it away.
bool sendDataRequest(WindowHandle mainDialog, DataRequest request, WindowHandle dataDialog);
