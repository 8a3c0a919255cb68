#include "sorvex_window.h"

#include <chrono>
#include <stdexcept>

namespace {

constexpr DWORD kStartTimeout = 60000;    // ms; Wine's first start on a new machine is slow
constexpr DWORD kCommandTimeout = 60000;  // ms for any one command to finish
constexpr DWORD kPollInterval = 10;       // ms
constexpr int kMessageBoxTextId = 0xFFFF; // the static control holding a message box's text

std::string narrow(const std::wstring& wide)
{
    std::string text;
    for (wchar_t c : wide)
        text += c < 128 ? static_cast<char>(c) : '?';
    return text;
}

std::string executableBeside(const char* name)
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of("\\/") + 1) + name;
}

struct WindowSearch {
    DWORD processId;
    const char* caption;
    HWND owner;
    HWND found;
    int count;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM searchAddress)
{
    WindowSearch& search = *reinterpret_cast<WindowSearch*>(searchAddress);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search.processId || !IsWindowVisible(window))
        return TRUE;
    if (search.owner && GetWindow(window, GW_OWNER) != search.owner)
        return TRUE;
    char className[64];
    GetClassNameA(window, className, sizeof className);
    if (std::string(className) != "#32770" || SorvexWindow::textOf(window) != search.caption)
        return TRUE;
    if (!search.found)
        search.found = window;
    search.count += 1;
    return TRUE;
}

WindowSearch searchWindows(DWORD processId, const char* caption, HWND owner)
{
    WindowSearch search{processId, caption, owner, nullptr, 0};
    EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
    return search;
}

HWND findWindow(DWORD processId, const char* caption, HWND owner)
{
    return searchWindows(processId, caption, owner).found;
}

// Clicks a button from a thread of its own, so that a modal box the click brings up
// cannot hold the caller.
DWORD WINAPI clickInThread(void* button)
{
    SendMessageW(static_cast<HWND>(button), BM_CLICK, 0, 0);
    return 0;
}

BOOL CALLBACK collectButton(HWND child, LPARAM boxAddress)
{
    char className[64];
    GetClassNameA(child, className, sizeof className);
    if (std::string(className) == "Button" && IsWindowVisible(child))
        reinterpret_cast<ErrorBox*>(boxAddress)->buttons.push_back(SorvexWindow::textOf(child));
    return TRUE;
}

}  // namespace

SorvexWindow::SorvexWindow()
{
    std::string program = executableBeside("Sorvex.exe");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    auto started = std::chrono::steady_clock::now();
    if (!CreateProcessA(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start " + program);
    DWORD processId = process.dwProcessId;
    if (!waitUntil([&] { return (main = findWindow(processId, "Sorvex", nullptr)) != nullptr; }, kStartTimeout))
        throw std::runtime_error("the Sorvex window did not appear");
    // The settings fields are filled just after the window appears.
    if (!waitUntil([&] { return text(1025) == "25"; }, kStartTimeout))
        throw std::runtime_error("the Display field was not filled");
    secondsToWindow = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

SorvexWindow::~SorvexWindow()
{
    if (!detached && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kCommandTimeout);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

HWND SorvexWindow::control(int id) const
{
    return GetDlgItem(main, id);
}

std::string SorvexWindow::textOf(HWND window)
{
    LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(length + 1, L'\0');
    LRESULT copied = SendMessageW(window, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(copied);
    return narrow(text);
}

void SorvexWindow::setText(int id, const std::string& text)
{
    SendMessageA(control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::vector<std::string> SorvexWindow::rowsOf(HWND list)
{
    std::vector<std::string> rows;
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        LRESULT length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
        std::wstring row(length + 1, L'\0');
        LRESULT copied = SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&row[0]));
        row.resize(copied < 0 ? 0 : copied);
        rows.push_back(narrow(row));
    }
    return rows;
}

void SorvexWindow::type(int id, const std::string& characters)
{
    for (char c : characters)
        PostMessageA(control(id), WM_CHAR, static_cast<unsigned char>(c), 1);
    flush();
}

void SorvexWindow::pressKey(int id, int virtualKey)
{
    HWND target = id ? control(id) : main;
    PostMessageA(target, WM_KEYDOWN, virtualKey, 1);
    PostMessageA(target, WM_KEYUP, virtualKey, 0xC0000001);
}

ErrorBox SorvexWindow::click(HWND button)
{
    HANDLE clicker = CreateThread(nullptr, 0, clickInThread, button, 0, nullptr);
    ErrorBox shown;
    HWND box = nullptr;
    waitUntil(
        [&] {
            if (WaitForSingleObject(clicker, 0) == WAIT_OBJECT_0)
                return true;
            box = ownedWindow("Error!");
            return box != nullptr;
        },
        kCommandTimeout);
    if (box) {
        shown = readErrorBox(box);
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
    if (WaitForSingleObject(clicker, kCommandTimeout) != WAIT_OBJECT_0)
        throw std::runtime_error("a click did not finish");
    CloseHandle(clicker);
    return shown;
}

void SorvexWindow::postMenuCommand(int id)
{
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void SorvexWindow::clickRow(int row)
{
    HWND list = control(1001);
    int height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    SendMessageW(list, LB_SETTOPINDEX, 0, 0);
    LPARAM point = MAKELPARAM(5, row * height + height / 2);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(list, WM_LBUTTONUP, 0, point);
    flush();
}

// Posted messages of one thread are handled in order, so once a marker posted last
// has taken effect, everything posted before it has been handled. The marker is the
// text limit of the "Argument" field, far above anything typed.
void SorvexWindow::flush()
{
    HWND field = control(1000);
    WPARAM marker = 0x7FFF0000 + (++flushMarker & 0xFFFF);
    PostMessageA(field, EM_SETLIMITTEXT, marker, 0);
    if (!waitUntil([&] { return static_cast<WPARAM>(SendMessageW(field, EM_GETLIMITTEXT, 0, 0)) == marker; },
                   kCommandTimeout))
        throw std::runtime_error("posted messages were not handled");
}

int SorvexWindow::waitForExit(DWORD timeoutMilliseconds)
{
    if (WaitForSingleObject(process.hProcess, timeoutMilliseconds) != WAIT_OBJECT_0)
        return -1;
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}

HWND SorvexWindow::ownedWindow(const char* caption) const
{
    return findWindow(process.dwProcessId, caption, main);
}

HWND SorvexWindow::anyWindow(const char* caption) const
{
    return findWindow(process.dwProcessId, caption, nullptr);
}

int SorvexWindow::windowCount(const char* caption) const
{
    return searchWindows(process.dwProcessId, caption, nullptr).count;
}

bool SorvexWindow::waitUntil(const std::function<bool()>& condition, DWORD timeoutMilliseconds)
{
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMilliseconds)
            return false;
        Sleep(kPollInterval);
    }
    return true;
}

ErrorBox readErrorBox(HWND box)
{
    ErrorBox shown;
    shown.text = SorvexWindow::textOf(GetDlgItem(box, kMessageBoxTextId));
    EnumChildWindows(box, collectButton, reinterpret_cast<LPARAM>(&shown));
    return shown;
}
