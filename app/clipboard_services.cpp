// The clipboard services of stack/window_services.h. Text is read as UTF-16, which
// every program's text reaches the clipboard as, and handed on in UTF-8; it is put
// there as CF_TEXT, from which the system makes the other forms when they are asked for.
#include <windows.h>

#include <cstring>
#include <string>

#include "stack/window_services.h"

namespace {

std::string utf8Of(const wchar_t* text)
{
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return std::string();
    std::string converted(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, &converted[0], length, nullptr, nullptr);
    converted.resize(static_cast<size_t>(length - 1));
    return converted;
}

}  // namespace

std::string clipboardText(WindowHandle owner)
{
    std::string text;
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const wchar_t* held = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = utf8Of(held);
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return text;
}

bool putTextOnClipboard(WindowHandle owner, const char* text, size_t length)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, length + 1);
    if (!memory)
        return false;
    char* held = static_cast<char*>(GlobalLock(memory));
    std::memcpy(held, text, length);
    held[length] = '\0';
    GlobalUnlock(memory);
    bool placed = OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
    if (!placed)
        GlobalFree(memory);
    return placed;
}
