#include "app/last_argument_field.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "stack/window_services.h"

namespace {

constexpr char kLineBreak[] = "\r\n";
constexpr size_t kLineBreakLength = 2;  // characters
// Numbers are written with these; the widest sets how many fit on a line.
constexpr char kNumberCharacters[] = "0123456789.-e";

WNDPROC editProcedure(HWND field)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(field, GWLP_USERDATA));
}

LRESULT callEdit(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    return CallWindowProcA(editProcedure(field), field, message, wParam, lParam);
}

int widestNumberCharacter(HWND field)
{
    HDC context = GetDC(field);
    HGDIOBJ previousFont = SelectObject(context, reinterpret_cast<HFONT>(SendMessageA(field, WM_GETFONT, 0, 0)));
    int widest = 1;
    for (const char* c = kNumberCharacters; *c; ++c) {
        SIZE size;
        if (GetTextExtentPoint32A(context, c, 1, &size))
            widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(context, previousFont);
    ReleaseDC(field, context);
    return widest;
}

// Characters of a number that fit on one line of the field, as it is laid out now.
size_t charactersPerLine(HWND field)
{
    RECT format;
    callEdit(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    int width = static_cast<int>(format.right - format.left);
    return static_cast<size_t>(std::max(1, width / widestNumberCharacter(field)));
}

std::string inLines(const char* text, size_t perLine)
{
    size_t length = std::strlen(text);
    std::string lines;
    lines.reserve(length + (length / perLine) * kLineBreakLength);
    for (size_t start = 0; start < length; start += perLine) {
        if (start > 0)
            lines += kLineBreak;
        lines.append(text + start, std::min(perLine, length - start));
    }
    return lines;
}

std::string withoutLineBreaks(const std::string& lines)
{
    std::string text;
    text.reserve(lines.size());
    for (char c : lines)
        if (c != '\r' && c != '\n')
            text += c;
    return text;
}

// The field's text as the edit control holds it, in lines.
std::string heldText(HWND field)
{
    std::string lines(static_cast<size_t>(callEdit(field, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    LRESULT copied = callEdit(field, WM_GETTEXT, lines.size(), reinterpret_cast<LPARAM>(&lines[0]));
    lines.resize(static_cast<size_t>(copied));
    return lines;
}

LRESULT setInLines(HWND field, WPARAM wParam, const char* text)
{
    if (!text)
        return callEdit(field, WM_SETTEXT, wParam, 0);
    std::string lines = inLines(text, charactersPerLine(field));
    return callEdit(field, WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(lines.c_str()));
}

// WM_GETTEXT: at most size - 1 characters and a NUL; returns the characters copied.
LRESULT copyTextOut(HWND field, size_t size, char* buffer)
{
    if (size == 0 || !buffer)
        return 0;
    std::string text = withoutLineBreaks(heldText(field));
    size_t copied = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<LRESULT>(copied);
}

// Ctrl+C and the field's own "Copy" come here: the selection leaves without the breaks.
LRESULT copySelection(HWND field)
{
    DWORD start = 0;
    DWORD end = 0;
    callEdit(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::string lines = heldText(field);
    end = std::min<DWORD>(end, static_cast<DWORD>(lines.size()));
    if (start < end) {
        std::string copied = withoutLineBreaks(lines.substr(start, end - start));
        putTextOnClipboard(field, copied.data(), copied.size());
    }
    return 0;
}

LRESULT CALLBACK lastArgumentProc(HWND field, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        return setInLines(field, wParam, reinterpret_cast<const char*>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(withoutLineBreaks(heldText(field)).size());
    case WM_GETTEXT:
        return copyTextOut(field, wParam, reinterpret_cast<char*>(lParam));
    case WM_COPY:
        return copySelection(field);
    default:
        return callEdit(field, message, wParam, lParam);
    }
}

}  // namespace

void showNumbersInLines(HWND field)
{
    // The lines are longer than the number by their breaks; a field holds any length.
    SendMessageA(field, EM_SETLIMITTEXT, 0, 0);
    SetWindowLongPtrA(field, GWLP_USERDATA, GetWindowLongPtrA(field, GWLP_WNDPROC));
    SetWindowLongPtrA(field, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lastArgumentProc));
}
