#include "sorvex_window.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "resources/resource_ids.h"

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

}  // namespace

// A thread of the driver's that sends clicks, one at a time, so that a modal box a
// click brings up holds it and not the caller. It is kept for the next click: starting
// a thread under Wine takes several milliseconds.
struct ClickThread {
    HANDLE thread = nullptr;
    HANDLE requested = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE finished = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HWND button = nullptr;  // the next button to click; null ends the thread
};

namespace {

DWORD WINAPI sendClicks(void* clickerAddress)
{
    ClickThread& clicker = *static_cast<ClickThread*>(clickerAddress);
    for (;;) {
        WaitForSingleObject(clicker.requested, INFINITE);
        if (!clicker.button)
            return 0;
        SendMessageW(clicker.button, BM_CLICK, 0, 0);
        SetEvent(clicker.finished);
    }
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

// A click still under way ends once the process has; only then do the threads go.
SorvexWindow::~SorvexWindow()
{
    if (!detached && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, kCommandTimeout);
    }
    for (ClickThread* clicker : clickThreads) {
        clicker->button = nullptr;
        SetEvent(clicker->requested);
        WaitForSingleObject(clicker->thread, kCommandTimeout);
        CloseHandle(clicker->thread);
        CloseHandle(clicker->requested);
        CloseHandle(clicker->finished);
        delete clicker;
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
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        rows.push_back(rowOf(list, i));
    return rows;
}

// LB_GETTEXT takes no buffer size, and Sorvex may replace the row (a result arriving)
// between asking its length and copying it: a buffer of exactly the asked length would
// then be overrun. The buffer keeps a wide margin above the length asked, and a row
// whose length changed while it was read is read again.
std::string SorvexWindow::rowOf(HWND list, int index)
{
    constexpr LRESULT kMargin = 1 << 20;  // characters; no row the scenarios show comes near
    for (;;) {
        LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
        if (length < 0)
            return "";
        thread_local std::wstring buffer;  // kept: polling reads rows every few milliseconds
        if (buffer.size() < static_cast<size_t>(length + kMargin))
            buffer.resize(static_cast<size_t>(length + kMargin));
        LRESULT copied = SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&buffer[0]));
        if (copied < 0)
            return "";
        if (copied == length && SendMessageW(list, LB_GETTEXTLEN, index, 0) == length)
            return narrow(buffer.substr(0, static_cast<size_t>(copied)));
    }
}

void SorvexWindow::type(int id, const std::string& characters)
{
    for (char c : characters)
        PostMessageA(control(id), WM_CHAR, static_cast<unsigned char>(c), 1);
    flush();
}

// The clipboard needs a window of this process as its owner while it takes the data:
// opened without one, it takes none.
void SorvexWindow::putOnClipboard(const std::string& text)
{
    HWND owner = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    bool placed = OpenClipboard(owner) && EmptyClipboard() && SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
    if (!placed)
        GlobalFree(memory);
    DestroyWindow(owner);
    if (!placed)
        throw std::runtime_error("the clipboard did not take the text");
}

std::string SorvexWindow::clipboardText()
{
    std::string text = "(none)";
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE memory = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(memory));
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return text;
}

void SorvexWindow::paste(int id, const std::string& text)
{
    putOnClipboard(text);
    SendMessageW(control(id), EM_SETSEL, 0, -1);
    SendMessageW(control(id), WM_PASTE, 0, 0);
}

void SorvexWindow::pressKey(int id, int virtualKey)
{
    HWND target = id ? control(id) : main;
    PostMessageA(target, WM_KEYDOWN, virtualKey, 1);
    PostMessageA(target, WM_KEYUP, virtualKey, 0xC0000001);
}

void SorvexWindow::pressKeys(const std::vector<WORD>& held, WORD key)
{
    if (!bringToFront(main))
        throw std::runtime_error("the main window did not come to the front");
    std::vector<INPUT> inputs;
    auto add = [&](WORD virtualKey, DWORD flags) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    for (WORD modifier : held)
        add(modifier, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier)
        add(*modifier, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void SorvexWindow::typeOnKeyboard(const std::string& digits)
{
    for (char digit : digits)
        pressKeys({}, static_cast<WORD>(digit));
}

HWND SorvexWindow::focusedControl() const
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(main, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

ClickThread* SorvexWindow::takeClickThread()
{
    AcquireSRWLockExclusive(&clickThreadsLock);
    ClickThread* clicker = nullptr;
    if (idleClickThreads.empty()) {
        clicker = new ClickThread;
        clicker->thread = CreateThread(nullptr, 0, sendClicks, clicker, 0, nullptr);
        clickThreads.push_back(clicker);
    } else {
        clicker = idleClickThreads.back();
        idleClickThreads.pop_back();
    }
    ReleaseSRWLockExclusive(&clickThreadsLock);
    return clicker;
}

void SorvexWindow::returnClickThread(ClickThread* clicker)
{
    AcquireSRWLockExclusive(&clickThreadsLock);
    idleClickThreads.push_back(clicker);
    ReleaseSRWLockExclusive(&clickThreadsLock);
}

// Waiting on the click itself returns as soon as a quick command ends; between the
// waits, a box that holds the click is looked for.
ErrorBox SorvexWindow::click(HWND button)
{
    ClickThread* clicker = takeClickThread();
    clicker->button = button;
    SetEvent(clicker->requested);
    ErrorBox shown;
    HWND box = nullptr;
    DWORD start = GetTickCount();
    DWORD waited = WAIT_TIMEOUT;
    while ((waited = WaitForSingleObject(clicker->finished, kPollInterval)) == WAIT_TIMEOUT &&
           !(box = ownedWindow("Error!")) && GetTickCount() - start <= kCommandTimeout) {
    }
    if (box) {
        shown = readErrorBox(box);
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
    // A click that never ends keeps its thread, which ends with the process.
    if (waited != WAIT_OBJECT_0 && WaitForSingleObject(clicker->finished, kCommandTimeout) != WAIT_OBJECT_0)
        throw std::runtime_error("a click did not finish");
    returnClickThread(clicker);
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
// horizontal extent of the "Argument List" box, which shows nowhere without a
// horizontal scroll bar; the fields' text limits stay as the program set them.
void SorvexWindow::flush()
{
    HWND list = control(1001);
    WPARAM marker = 0x7FFF0000 + (++flushMarker & 0xFFFF);
    PostMessageA(list, LB_SETHORIZONTALEXTENT, marker, 0);
    if (!waitUntil([&] { return static_cast<WPARAM>(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0)) == marker; },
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

bool SorvexWindow::bringToFront(HWND window)
{
    return waitUntil(
        [&] {
            if (GetForegroundWindow() == window)
                return true;
            SetForegroundWindow(window);
            return false;
        },
        kWaitTimeout);
}

ErrorBox readErrorBox(HWND box)
{
    ErrorBox shown;
    shown.text = SorvexWindow::textOf(GetDlgItem(box, kMessageBoxTextId));
    EnumChildWindows(box, collectButton, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

std::string enter(SorvexWindow& sorvex, const std::string& text)
{
    sorvex.setText(IDC_ARGUMENT, text);
    return sorvex.click(IDC_ENTER).text;
}

void enterAll(SorvexWindow& sorvex, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        enter(sorvex, text);
}

void clearStack(SorvexWindow& sorvex)
{
    while (!sorvex.rows().empty())
        sorvex.click(IDC_DELETE);
}

ErrorBox awaitErrorBox(SorvexWindow& sorvex)
{
    HWND box = nullptr;
    if (!SorvexWindow::waitUntil([&] { return (box = sorvex.ownedWindow("Error!")) != nullptr; }, kWaitTimeout))
        return ErrorBox{};
    ErrorBox shown = readErrorBox(box);
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    return shown;
}

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double secondsOfCommand(HWND window, int id)
{
    return secondsOf([&] { SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); });
}

double median(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}
