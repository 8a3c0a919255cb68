// End-to-end scenarios: each starts the real Sorvex.exe and drives its windows.
//
//     sorvex_e2e SCENARIO
//
// runs one scenario and ends with "N passed, N failed"; "benchmark" prints timings
// instead and is not one of the tests.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "e2e_checks.h"
#include "resources/resource_ids.h"
#include "sorvex_window.h"

namespace {

using Rows = std::vector<std::string>;

constexpr DWORD kWaitTimeout = 30000;  // ms for a change the program makes on its own
constexpr DWORD kExitTimeout = 30000;  // ms for the process to end

const char kPi25[] = "3.141592653589793238462643e0";
const char kE25[] = "2.718281828459045235360287e0";
const char kThird25[] = "3.333333333333333333333333e-1";

// Types a number into "Argument" and clicks "Enter"; the message of a refusal, if any.
std::string enter(SorvexWindow& sorvex, const std::string& text)
{
    sorvex.setText(IDC_ARGUMENT, text);
    return sorvex.click(IDC_ENTER).text;
}

void enterAll(SorvexWindow& sorvex, const Rows& texts)
{
    for (const std::string& text : texts)
        enter(sorvex, text);
}

void clearStack(SorvexWindow& sorvex)
{
    while (!sorvex.rows().empty())
        sorvex.click(IDC_DELETE);
}

bool isChecked(SorvexWindow& sorvex, int id)
{
    return SendMessageW(sorvex.control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void startState(SorvexWindow& sorvex, Checks& check)
{
    check.equal(SorvexWindow::textOf(sorvex.window()), "Sorvex", "caption");
    check.equal(sorvex.text(IDC_PRECISION), "1024", "Precision");
    check.equal(sorvex.text(IDC_DISPLAY), "25", "Display");
    check.that(!isChecked(sorvex, IDC_SCIENTIFIC), "Scientific starts unchecked");
    check.equal(sorvex.rows(), Rows{}, "the stack starts empty");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "", "Last Argument");
    const struct {
        int id;
        const char* text;
        bool enabled;
    } buttons[] = {
        {IDC_PLUS, "+", true},        {IDC_MINUS, "-", true},         {IDC_POWER, "x^y", true},
        {IDC_ROOT, "x^(1/y)", true},  {IDC_SUM, "Sum", false},        {IDC_TIMES, "x", true},
        {IDC_DIVIDE, "/", true},      {IDC_SQUARE, "x^2", true},      {IDC_SQUARE_ROOT, "x^(1/2)", true},
        {IDC_AVERAGE, "Avg", false},  {IDC_FACTORIAL, "n!", true},    {IDC_RECIPROCAL, "1/n", true},
        {IDC_PI, "pi", true},         {IDC_E, "e", true},             {IDC_STANDARD_DEVIATION, "stddev", false},
        {IDC_ENTER, "Enter", true},   {IDC_DELETE, "Delete", true},   {IDC_COPY, "Copy", true},
        {IDC_RANDOM, "Rand", true},   {IDC_DATA, "Data", true},       {IDC_SCIENTIFIC, "Scientific", true},
    };
    for (const auto& button : buttons) {
        check.equal(sorvex.text(button.id), button.text, "button " + std::to_string(button.id));
        check.that((IsWindowEnabled(sorvex.control(button.id)) != FALSE) == button.enabled,
                   std::string("\"") + button.text + (button.enabled ? "\" enabled" : "\" disabled"));
    }
    // The window's icon is checked on the X side (check_window_icons.py): Wine answers
    // WM_GETICON from another process with no icon.
    std::printf("window ready %.2f s after the start\n", sorvex.startSeconds());
}

void keyboard(SorvexWindow& sorvex, Checks& check)
{
    sorvex.type(IDC_ARGUMENT, "12");
    check.equal(sorvex.text(IDC_ARGUMENT), "12", "typed text");
    sorvex.pressKey(IDC_ARGUMENT, VK_RETURN);
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows().size() == 1; }, kWaitTimeout), "Return pushes");
    check.equal(sorvex.rows(), Rows{"12"}, "Return presses \"Enter\"");
    LRESULT selection = SendMessageW(sorvex.control(IDC_ARGUMENT), EM_GETSEL, 0, 0);
    check.that(LOWORD(selection) == 0 && HIWORD(selection) == 2, "the field's text is selected after \"Enter\"");

    sorvex.type(IDC_ARGUMENT, "5");
    check.equal(sorvex.text(IDC_ARGUMENT), "5", "typing replaces the selected text");
    sorvex.pressKey(IDC_ARGUMENT, VK_RETURN);
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows().size() == 2; }, kWaitTimeout), "Return again");
    check.equal(sorvex.rows(), Rows{"12", "5"}, "second push");

    sorvex.pressKey(IDC_ARGUMENT, VK_ESCAPE);
    sorvex.flush();
    check.that(IsWindowVisible(sorvex.window()) != FALSE, "Esc leaves the window open");
    check.that(sorvex.ownedWindow("Error!") == nullptr, "Esc shows nothing");
    check.equal(sorvex.rows(), Rows{"12", "5"}, "Esc changes nothing");

    sorvex.setText(IDC_ARGUMENT, "abc");
    sorvex.pressKey(IDC_ARGUMENT, VK_RETURN);
    HWND box = nullptr;
    check.that(SorvexWindow::waitUntil([&] { return (box = sorvex.ownedWindow("Error!")) != nullptr; }, kWaitTimeout),
               "Return with abc brings up an error");
    if (box) {
        check.equal(readErrorBox(box).text, "Invalid Number", "message for abc");
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    }
    sorvex.flush();
    check.equal(sorvex.rows(), Rows{"12", "5"}, "a refused text changes nothing");
}

void stackCommands(SorvexWindow& sorvex, Checks& check)
{
    check.equal(sorvex.click(IDC_DELETE).text, "", "Delete on an empty stack is silent");
    check.equal(sorvex.click(IDC_COPY).text, "", "Copy on an empty stack is silent");
    check.equal(sorvex.rows(), Rows{}, "Delete and Copy on an empty stack");
    enterAll(sorvex, {"1", "2"});
    sorvex.click(IDC_COPY);
    check.equal(sorvex.rows(), Rows{"1", "2", "2"}, "Copy duplicates the top");
    sorvex.click(IDC_DELETE);
    sorvex.click(IDC_DELETE);
    check.equal(sorvex.rows(), Rows{"1"}, "Delete drops the top");
    enterAll(sorvex, {"12.5", "-.5", "5e3"});
    check.equal(sorvex.rows(), Rows{"1", "12.5", "-.5", "5000"}, "pushed texts");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "", "stack commands leave Last Argument alone");

    sorvex.clickRow(1);
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "12.5", "selecting row 1 shows it");
    sorvex.clickRow(3);
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "5000", "selecting row 3 shows it");
}

void operators(SorvexWindow& sorvex, Checks& check)
{
    const struct {
        int id;
        const char* name;
        Rows typed;
        const char* result;
    } cases[] = {
        {IDC_PLUS, "+", {"5", "3"}, "8"},
        {IDC_MINUS, "-", {"5", "3"}, "2"},
        {IDC_TIMES, "x", {"12.5", "-4"}, "-50"},
        {IDC_DIVIDE, "/", {"5", "3"}, "1.666666666666666666666666e0"},
        {IDC_POWER, "x^y", {"2", "10"}, "1024"},
        {IDC_ROOT, "x^(1/y)", {"8", "3"}, "2"},
        {IDC_SQUARE, "x^2", {"12"}, "144"},
        {IDC_SQUARE_ROOT, "x^(1/2)", {"2"}, "1.414213562373095048801688e0"},
        {IDC_FACTORIAL, "n!", {"20"}, "2432902008176640000"},
        {IDC_RECIPROCAL, "1/n", {"3"}, kThird25},
    };
    for (const auto& c : cases) {
        clearStack(sorvex);
        enter(sorvex, "7");  // stays below the operands
        enterAll(sorvex, c.typed);
        check.equal(sorvex.click(c.id).text, "", std::string(c.name) + " shows no error");
        check.equal(sorvex.rows(), Rows{"7", c.result}, std::string(c.name) + " rows");
        check.equal(sorvex.text(IDC_LAST_ARGUMENT), c.result, std::string(c.name) + " Last Argument");
    }
}

bool isRandomRendering(const std::string& row)
{
    // 1024 random digits: d.ddd...e1023, or a smaller exponent after leading zeros.
    if (row.size() != 26 + 5 || row[1] != '.' || row[26] != 'e' || row[0] < '1' || row[0] > '9')
        return false;
    for (size_t i = 2; i < 26; ++i)
        if (row[i] < '0' || row[i] > '9')
            return false;
    int exponent = std::atoi(row.c_str() + 27);
    return exponent >= 1000 && exponent <= 1023;
}

void generators(SorvexWindow& sorvex, Checks& check)
{
    enter(sorvex, "8");
    sorvex.click(IDC_RECIPROCAL);
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), ".125", "Last Argument before the generators");
    sorvex.click(IDC_PI);
    sorvex.click(IDC_E);
    sorvex.click(IDC_RANDOM);
    Rows rows = sorvex.rows();
    check.that(rows.size() == 4, "three rows pushed");
    if (rows.size() == 4) {
        check.equal(Rows(rows.begin(), rows.begin() + 3), Rows{".125", kPi25, kE25}, "pi and e");
        check.that(isRandomRendering(rows[3]), "Rand pushes 1024 random digits: " + rows[3]);
    }
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), ".125", "generators leave Last Argument alone");
}

void errors(SorvexWindow& sorvex, Checks& check)
{
    const struct {
        int id;
        Rows typed;
        const char* message;
    } cases[] = {
        {IDC_ENTER, {}, "Invalid Number"},  // the field is left empty
        {IDC_PLUS, {"1"}, "Not enough arguments"},
        {IDC_SQUARE, {}, "Not enough arguments"},
        {IDC_DIVIDE, {"5", "0"}, "Division by zero"},
        {IDC_RECIPROCAL, {"0"}, "Division by zero"},
        {IDC_POWER, {"0", "-2"}, "Division by zero"},
        {IDC_ROOT, {"8", "0"}, "Division by zero"},
        {IDC_SQUARE_ROOT, {"-4"}, "Root of a negative number"},
        {IDC_ROOT, {"-16", "4"}, "Root of a negative number"},
        {IDC_POWER, {"2", "2.5"}, "Not a whole number"},
        {IDC_FACTORIAL, {"2.5"}, "Not a whole number"},
        {IDC_FACTORIAL, {"-3"}, "Factorial of a negative number"},
        {IDC_POWER, {"2", "1e9"}, "Result too large"},
        {IDC_FACTORIAL, {"100000000"}, "Result too large"},
    };
    enter(sorvex, "4");
    sorvex.click(IDC_SQUARE_ROOT);
    for (const auto& c : cases) {
        clearStack(sorvex);
        enterAll(sorvex, c.typed);
        sorvex.setText(IDC_ARGUMENT, "");
        Rows before = sorvex.rows();
        ErrorBox box = sorvex.click(c.id);
        check.equal(box.text, c.message, "message");
        check.equal(box.buttons, Rows{"OK"}, std::string("buttons of \"") + c.message + "\"");
        check.equal(sorvex.rows(), before, std::string("rows after \"") + c.message + "\"");
        check.equal(sorvex.text(IDC_LAST_ARGUMENT), "2", std::string("Last Argument after \"") + c.message + "\"");
    }
}

void settings(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"12345", "1", "3"});
    sorvex.click(IDC_DIVIDE);
    enter(sorvex, "5e3");
    const std::string last = sorvex.text(IDC_LAST_ARGUMENT);
    check.equal(sorvex.rows(), Rows{"12345", kThird25, "5000"}, "rows at Display 25");

    sorvex.setText(IDC_DISPLAY, "3");
    check.equal(sorvex.rows(), Rows{"1.23e4", "3.33e-1", "5e3"}, "rows at Display 3");
    SendMessageW(sorvex.control(IDC_DISPLAY), EM_SETSEL, 0, -1);
    sorvex.type(IDC_DISPLAY, "5");
    check.equal(sorvex.rows(), Rows{"12345", "3.3333e-1", "5000"}, "rows as 5 is typed into Display");
    sorvex.setText(IDC_DISPLAY, "");
    Rows full = sorvex.rows();
    check.that(full.size() == 3 && full[1].size() > 1000 && full[1].compare(0, 5, ".3333") == 0,
               "an empty Display shows every digit");

    sorvex.setText(IDC_DISPLAY, "25");
    sorvex.click(IDC_SCIENTIFIC);
    check.that(isChecked(sorvex, IDC_SCIENTIFIC), "Scientific checked");
    check.equal(sorvex.rows(), Rows{"1.2345e4", kThird25, "5e3"}, "rows in scientific form");
    sorvex.click(IDC_SCIENTIFIC);
    check.that(!isChecked(sorvex, IDC_SCIENTIFIC), "Scientific unchecked");
    check.equal(sorvex.rows(), Rows{"12345", kThird25, "5000"}, "rows back in plain form");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), last, "settings leave Last Argument alone");

    clearStack(sorvex);
    const struct {
        const char* precision;
        const char* pi;
    } precisions[] = {{"abc", "3"}, {"-5", "3"}, {"20", "3.14159265358979323846"}};
    for (const auto& p : precisions) {
        sorvex.setText(IDC_PRECISION, p.precision);
        sorvex.click(IDC_PI);
        check.equal(sorvex.rows(), Rows{p.pi}, std::string("pi at Precision ") + p.precision);
        check.equal(sorvex.text(IDC_PRECISION), p.precision, "the Precision field keeps its text");
        sorvex.click(IDC_DELETE);
    }
}

// The About box's label text and whether it shows an icon.
void readAboutBox(HWND box, std::string& label, bool& hasIcon)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && GetDlgCtrlID(child) != IDOK)
            hasIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
        else if (GetDlgCtrlID(child) != IDOK)
            label = SorvexWindow::textOf(child);
    }
}

HWND openAboutBox(SorvexWindow& sorvex, Checks& check)
{
    sorvex.postMenuCommand(IDM_ABOUT);
    HWND box = nullptr;
    check.that(SorvexWindow::waitUntil([&] { return (box = sorvex.ownedWindow("About Sorvex")) != nullptr; },
                                       kWaitTimeout),
               "Help > About opens the About box");
    return box;
}

bool isClosed(HWND box)
{
    return SorvexWindow::waitUntil([&] { return !IsWindow(box); }, kWaitTimeout);
}

void about(SorvexWindow& sorvex, Checks& check)
{
    HWND box = openAboutBox(sorvex, check);
    if (!box)
        return;
    std::string label;
    bool hasIcon = false;
    readAboutBox(box, label, hasIcon);
    check.equal(label, "Sorvex v1.0", "About box label");
    check.that(hasIcon, "the About box shows the icon");
    check.that(IsWindowEnabled(sorvex.window()) == FALSE, "the main window waits while the box is open");

    PostMessageA(GetDlgItem(box, IDOK), WM_KEYDOWN, VK_ESCAPE, 1);
    sorvex.flush();
    check.that(IsWindow(box) && IsWindowVisible(box), "Esc leaves the About box open");
    SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    check.that(isClosed(box), "OK closes the About box");

    box = openAboutBox(sorvex, check);
    if (!box)
        return;
    PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    check.that(isClosed(box), "the close box closes the About box");

    box = openAboutBox(sorvex, check);
    if (!box)
        return;
    PostMessageA(GetDlgItem(box, IDOK), WM_KEYDOWN, VK_RETURN, 1);
    check.that(isClosed(box), "Return closes the About box");
    check.equal(enter(sorvex, "9"), "", "the main window works after the box");
    check.equal(sorvex.rows(), Rows{"9"}, "rows after the About box");
}

void exitMenu(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"1", "2"});
    sorvex.postMenuCommand(IDM_EXIT);
    int code = sorvex.waitForExit(kExitTimeout);
    check.that(code == 0, "File > Exit ends the process with exit code 0, got " + std::to_string(code));
}

void closeBox(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"1", "2"});
    PostMessageA(sorvex.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    int code = sorvex.waitForExit(kExitTimeout);
    check.that(code == 0, "the close box ends the process with exit code 0, got " + std::to_string(code));
}

double secondsOf(const std::function<void()>& work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Timings of the real window under Wine; printed, never asserted.
void benchmark(SorvexWindow& sorvex, Checks& check)
{
    constexpr int kArguments = 1000;
    std::printf("window ready %.2f s after the start\n", sorvex.startSeconds());
    double idleClick = secondsOf([&] { sorvex.click(IDC_DELETE); });
    std::printf("a click that changes nothing (Delete on the empty stack): %.1f ms\n", 1000 * idleClick);
    double pushing = secondsOf([&] {
        for (int i = 0; i < kArguments; ++i)
            enter(sorvex, std::to_string(i) + ".5");
    });
    std::printf("%d pushes (text set + Enter clicked from the driver): %.2f s, %.2f ms each\n", kArguments, pushing,
                1000 * pushing / kArguments);
    double copying = secondsOf([&] { sorvex.click(IDC_COPY); });
    std::printf("one Copy on %d arguments: %.1f ms\n", kArguments, 1000 * copying);
    double copyCommand = secondsOf([&] {
        SendMessageW(sorvex.window(), WM_COMMAND, MAKEWPARAM(IDC_COPY, BN_CLICKED),
                     reinterpret_cast<LPARAM>(sorvex.control(IDC_COPY)));
    });
    std::printf("one Copy on %d arguments sent as WM_COMMAND, no click: %.1f ms\n", kArguments + 1,
                1000 * copyCommand);
    double display = secondsOf([&] { sorvex.setText(IDC_DISPLAY, "5"); });
    std::printf("Display set to 5 (two refreshes of %d rows): %.1f ms\n", kArguments + 2, 1000 * display);
    double scientific = secondsOf([&] { sorvex.click(IDC_SCIENTIFIC); });
    std::printf("Scientific clicked (one refresh of %d rows): %.1f ms\n", kArguments + 2, 1000 * scientific);
    check.that(sorvex.rows().size() == kArguments + 2, "every row is there");
}

// Leaves Sorvex running with a few results and, for "pose-about", the About box open,
// for a screenshot; prints the window's place on the screen.
void pose(SorvexWindow& sorvex, Checks& check, bool withAbout)
{
    enterAll(sorvex, {"12345", "1", "3"});
    sorvex.click(IDC_DIVIDE);
    sorvex.click(IDC_PI);
    enterAll(sorvex, {"2"});
    sorvex.click(IDC_SQUARE_ROOT);
    sorvex.setText(IDC_ARGUMENT, "5e3");
    HWND shown = withAbout ? openAboutBox(sorvex, check) : sorvex.window();
    if (!shown)
        return;
    sorvex.flush();
    RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT place;
    GetWindowRect(shown, &place);
    std::printf("window %ld %ld %ld %ld\n", place.left, place.top, place.right - place.left, place.bottom - place.top);
    check.that(true, "posed");
}

struct Scenario {
    const char* name;
    std::function<void(SorvexWindow&, Checks&)> run;
    bool keepsRunning;  // leaves Sorvex open when it ends
};

const Scenario kScenarios[] = {
    {"start_state", startState, false},
    {"keyboard", keyboard, false},
    {"stack_commands", stackCommands, false},
    {"operators", operators, false},
    {"generators", generators, false},
    {"errors", errors, false},
    {"settings", settings, false},
    {"about", about, false},
    {"exit_menu", exitMenu, false},
    {"close_box", closeBox, false},
    {"benchmark", benchmark, false},
    {"pose-main", [](SorvexWindow& s, Checks& c) { pose(s, c, false); }, true},
    {"pose-about", [](SorvexWindow& s, Checks& c) { pose(s, c, true); }, true},
};

}  // namespace

int main(int argc, char** argv)
{
    setvbuf(stdout, nullptr, _IONBF, 0);
    for (const Scenario& scenario : kScenarios) {
        if (argc != 2 || std::strcmp(argv[1], scenario.name) != 0)
            continue;
        Checks check;
        try {
            SorvexWindow sorvex;
            scenario.run(sorvex, check);
            if (scenario.keepsRunning)
                sorvex.detach();
        } catch (const std::exception& error) {
            check.that(false, error.what());
        }
        return check.finish();
    }
    std::printf("usage: sorvex_e2e SCENARIO, one of:");
    for (const Scenario& scenario : kScenarios)
        std::printf(" %s", scenario.name);
    std::printf("\n");
    return 2;
}
