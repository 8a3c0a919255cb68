#pragma once

#include <windows.h>

// "Last Argument" shows a number in full, however long. An edit field that breaks one
// long line into lines itself takes, under Wine, about the cube of the text's length:
// 10 000 digits take 12 s, 30 000 nearly five minutes, a million would never end. Short
// lines cost next to nothing (a million digits in lines of the field's width: 0.6 s).
//
// So the field is handed a long number in lines that fit its width, and gives it back
// without them: its text, as read by anyone, and what the user copies out of it are the
// number exactly as it was set. A number has no line breaks of its own.
void showNumbersInLines(HWND field);
