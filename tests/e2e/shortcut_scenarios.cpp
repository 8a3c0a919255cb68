/*
 * Drives the running calculator window through end-to-end scenarios of keys, focus, undo, the
 * clipboard, the Data window's placement and timings, each public function taking the window
 * wrapper and a Checks collector. A scenario builds its stack with clicks, typed keys, sendCommand
 * or posted menu commands, then polls the list's rows through rowsBecome before judging them, so
 * slow commands still pass within kWaitTimeout. Several scenarios expect the stack empty when they
 * begin, since their first checks compare against whole row lists. The benchmarks print medians
 * rather than assert them, and the pose functions print screen coordinates for a later screenshot.
 */
#include "shortcut_scenarios.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "data_window_view.h"
#include "resources/resource_ids.h"

namespace {

using Rows = std::vector<std::string>;

// Digit count of the numbers used to stress Paste Number, Copy Number and Undo.
constexpr size_t kMillion = 1000000;  // digits
// Compared only as a prefix of pi's row; sizeof counts the terminating null, hence the "- 1" where
// it is used.
const char kPi50[] = "3.14159265358979323846264338327950288419716939937510";

// Polls the list until it holds exactly these rows; false on timeout, so the caller's message
// shows the rows as they stood.
bool rowsBecome(SorvexWindow& sorvex, const Rows& rows)
{
    return SorvexWindow::waitUntil([&] { return sorvex.rows() == rows; }, kWaitTimeout);
}

// Joins the rows for failure messages, each cut to 30 characters so a million-digit row stays
// readable: {"12", "30"} gives "[12, 30]".
std::string rowsText(const Rows& rows)
{
    std::string text;
    for (const std::string& row : rows)
        text += (text.empty() ? "" : ", ") + row.substr(0, 30);
    return "[" + text + "]";
}

// "Argument" has the focus and its whole text is selected.
bool argumentReady(SorvexWindow& sorvex)
{
    HWND field = sorvex.control(IDC_ARGUMENT);
    // Start begins at 1 so that an EM_GETSEL that fills nothing cannot pass as a selection from 0.
    DWORD start = 1;
    DWORD end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // A selection from 0 to the text's length is the whole text; an empty focused field passes
    // with 0 to 0.
    return sorvex.focusedControl() == field && start == 0 &&
           end == static_cast<DWORD>(SendMessageW(field, WM_GETTEXTLENGTH, 0, 0));
}

// An integer of `count` digits, the first not 0, from a fixed seed.
std::string digitsOf(size_t count, unsigned seed)
{
    // A fixed seed gives the same digits on every run, so a failing number can be reproduced.
    std::minstd_rand random(seed);
    std::string text(count, '0');
    for (size_t i = 0; i < count; ++i)
        text[i] = static_cast<char>('0' + (i == 0 ? 1 + random() % 9 : random() % 10));
    return text;
}

// The lines of a text, without their ends.
Rows linesOf(const std::string& text)
{
    // "a\r\nb\n" gives {"a", "b"}: carriage returns are dropped, inner empty lines kept.
    Rows lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    // A last line without a line end is kept only when it has text, so a trailing newline adds no
    // empty line.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

void sendCommand(SorvexWindow& sorvex, int id)
{
    // SendMessageW returns only after the window procedure has handled the command, so the rows
    // and the clipboard can be read at once afterward; a zero lParam makes it arrive as a menu
    // command does.
    SendMessageW(sorvex.window(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

}  // namespace

// After a click on any operator, and after the "Error!" box of a refused one closes,
// the focus is back in "Argument" with its text selected: the next number is typed
// there at once, and Return enters it.
void focusAfterCommands(SorvexWindow& sorvex, Checks& check)
{
    // Each operator with the numbers typed before it: two for the binary ones, one for the unary
    // ones.
    const struct {
        int id;
        const char* name;
        Rows typed;
    } operators[] = {
        {IDC_PLUS, "+", {"5", "3"}},          {IDC_MINUS, "-", {"5", "3"}},      {IDC_TIMES, "x", {"5", "3"}},
        {IDC_DIVIDE, "/", {"5", "4"}},        {IDC_POWER, "x^y", {"2", "3"}},    {IDC_ROOT, "x^(1/y)", {"8", "3"}},
        {IDC_SQUARE, "x^2", {"3"}},           {IDC_SQUARE_ROOT, "x^(1/2)", {"9"}}, {IDC_FACTORIAL, "n!", {"4"}},
        {IDC_RECIPROCAL, "1/n", {"4"}},
    };
    for (const auto& op : operators) {
        // Cleared each time so the operator sees only its own operands and the one before leaves
        // nothing behind.
        clearStack(sorvex);
        enterAll(sorvex, op.typed);
        // An empty box text means no "Error!" box came up.
        check.equal(sorvex.click(op.id).text, "", std::string(op.name) + " runs");
        check.that(argumentReady(sorvex), std::string("after ") + op.name + " the focus is in Argument, its text selected");
    }
    clearStack(sorvex);
    // The refused + checks that the focus also returns once the modal box is gone.
    check.equal(sorvex.click(IDC_PLUS).text, "Not enough arguments", "+ on an empty stack");
    check.that(argumentReady(sorvex), "after the Error! box the focus is in Argument");

    // Type, Return, type, Return, click "+", all but the click on the keyboard.
    sorvex.typeOnKeyboard("12");
    // No held keys: a bare Return.
    sorvex.pressKeys({}, VK_RETURN);
    check.that(rowsBecome(sorvex, {"12"}), "12 typed and entered: " + rowsText(sorvex.rows()));
    sorvex.typeOnKeyboard("30");
    sorvex.pressKeys({}, VK_RETURN);
    // "30" must replace the selected "12"; without the selection it would be appended to give
    // "1230".
    check.that(rowsBecome(sorvex, {"12", "30"}), "30 typed over the selection and entered: " + rowsText(sorvex.rows()));
    // 12 + 30 leaves 42 on top, and the 5 typed next must land in Argument without a click there
    // first.
    sorvex.click(IDC_PLUS);
    sorvex.typeOnKeyboard("5");
    sorvex.pressKeys({}, VK_RETURN);
    check.that(rowsBecome(sorvex, {"42", "5"}), "typed after the click goes to Argument: " + rowsText(sorvex.rows()));
}

// The keypad's operators enter a typed number first; with nothing new typed they only
// apply; an invalid text gets its message and nothing else.
void keypadOperators(SorvexWindow& sorvex, Checks& check)
{
    // Typing then a keypad key: 5 is entered with Return, 3 only typed, and Num + enters 3 before
    // adding, so 5 + 3 = 8.
    sorvex.typeOnKeyboard("5");
    sorvex.pressKeys({}, VK_RETURN);
    sorvex.typeOnKeyboard("3");
    sorvex.pressKeys({}, VK_ADD);
    check.that(rowsBecome(sorvex, {"8"}), "5 Return 3 Num + leaves 8: " + rowsText(sorvex.rows()));
    // Last Argument shows the operator's result.
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "8", "Last Argument after Num +");
    sorvex.typeOnKeyboard("2");
    sorvex.pressKeys({}, VK_RETURN);
    // The 2 just entered is not entered a second time: 8 x 2 = 16, a single row.
    sorvex.pressKeys({}, VK_MULTIPLY);
    check.that(rowsBecome(sorvex, {"16"}), "2 Return Num * multiplies without entering 2 again: " + rowsText(sorvex.rows()));
    // 16 squared is 256.
    sorvex.pressKeys({}, VK_F2);
    check.that(rowsBecome(sorvex, {"256"}), "F2 squares: " + rowsText(sorvex.rows()));
    sorvex.pressKeys({VK_CONTROL}, 'P');
    // Only the count is checked, as pi's row depends on the precision and Display in force.
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows().size() == 2; }, kWaitTimeout), "Ctrl+P pushes pi");

    // Set at once rather than typed, so the field holds exactly "abc".
    sorvex.setText(IDC_ARGUMENT, "abc");
    sorvex.pressKeys({}, VK_SUBTRACT);
    check.equal(awaitErrorBox(sorvex).text, "Invalid Number", "Num - with abc typed brings up an error");
    sorvex.flush();
    // 256 stays at the bottom and pi above it; nothing new was entered.
    check.equal(sorvex.rows().size() == 2 ? sorvex.rows()[0] : std::string(), "256", "abc and Num - change nothing");
    check.that(argumentReady(sorvex), "after the error the focus is in Argument");

    // "Avg" is greyed with the Data window closed, and so is its key.
    sorvex.typeOnKeyboard("7");
    // The 7 must have reached the field before F6, so that F2 finds it typed.
    check.that(SorvexWindow::waitUntil([&] { return sorvex.text(IDC_ARGUMENT) == "7"; }, kWaitTimeout), "7 typed");
    sorvex.pressKeys({}, VK_F6);
    sorvex.pressKeys({}, VK_F2);  // handled after F6: enters the 7 F6 left, and squares it
    // Three rows: 256, pi and 49 on top, 7 squared.
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows().size() == 3 && sorvex.rows()[2] == "49"; },
                                       kWaitTimeout),
               "F6 without the Data window enters nothing, F2 then squares 7: " + rowsText(sorvex.rows()));
    // A null owned window means no "Error!" box is open.
    check.that(sorvex.ownedWindow("Error!") == nullptr, "F6 without the Data window brings up no box");
}

void integerCommands(SorvexWindow& sorvex, Checks& check)
{
    // -17 is entered, 5 only typed; Ctrl+M enters it and takes the floored mod: -17 = -4 x 5 + 3,
    // so 3.
    enterAll(sorvex, {"-17"});
    sorvex.typeOnKeyboard("5");
    sorvex.pressKeys({VK_CONTROL}, 'M');
    check.that(rowsBecome(sorvex, {"3"}), "-17 Return 5 Ctrl+M leaves the floored mod 3: " + rowsText(sorvex.rows()));
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "3", "Last Argument after Ctrl+M");
    // 2^10 = 1024, and 1024 mod 1000 leaves 24 above the 3.
    enterAll(sorvex, {"2", "10", "1000"});
    sorvex.postMenuCommand(IDM_POWER_MOD);
    check.that(rowsBecome(sorvex, {"3", "24"}), "Integer > Power Mod of 2 10 1000: " + rowsText(sorvex.rows()));
    sorvex.pressKeys({VK_CONTROL}, 'Z');
    // One undo restores all three operands, not an intermediate state.
    check.that(rowsBecome(sorvex, {"3", "2", "10", "1000"}),
               "Ctrl+Z gives the three operands of Power Mod back: " + rowsText(sorvex.rows()));
    // gcd(10, 1000) = 10 replaces the top two, leaving 3, 2, 10.
    sorvex.pressKeys({VK_CONTROL}, 'D');
    check.that(rowsBecome(sorvex, {"3", "2", "10"}), "Ctrl+D: gcd(10, 1000) = 10: " + rowsText(sorvex.rows()));
    sorvex.postMenuCommand(IDM_PRIME_TEST);
    // The test replaces 10 with 0, as 10 is not prime.
    check.that(rowsBecome(sorvex, {"3", "2", "0"}), "Integer > Prime Test of 10 pushes 0: " + rowsText(sorvex.rows()));
    sorvex.setText(IDC_ARGUMENT, "2.5");
    // 2.5 is entered before the command is refused, which is why it stays on the stack below.
    sorvex.pressKeys({VK_CONTROL, VK_SHIFT}, VK_F2);
    check.equal(awaitErrorBox(sorvex).text, "Not a whole number", "Ctrl+Shift+F2 of 2.5 is refused");
    sorvex.flush();
    check.that(rowsBecome(sorvex, {"3", "2", "0", "2.5"}), "the refusal leaves the entered 2.5: " + rowsText(sorvex.rows()));
}

// Ctrl+Z takes back "Delete"; while "Argument" holds typed text, Ctrl+Z is the
// field's own; Ctrl+Y and Edit > Undo.
void undoKeys(SorvexWindow& sorvex, Checks& check)
{
    // enterAll leaves 1 at the bottom and 2 on top.
    enterAll(sorvex, {"1", "2"});
    sorvex.click(IDC_DELETE);
    check.equal(sorvex.rows(), Rows{"1"}, "Delete");
    sorvex.pressKeys({VK_CONTROL}, 'Z');
    check.that(rowsBecome(sorvex, {"1", "2"}), "Ctrl+Z takes back Delete: " + rowsText(sorvex.rows()));
    sorvex.pressKeys({VK_CONTROL}, 'Y');
    check.that(rowsBecome(sorvex, {"1"}), "Ctrl+Y deletes again: " + rowsText(sorvex.rows()));
    sorvex.pressKeys({VK_CONTROL}, 'Z');
    check.that(rowsBecome(sorvex, {"1", "2"}), "Ctrl+Z again: " + rowsText(sorvex.rows()));

    // With "9" typed into Argument, Ctrl+Z goes to the edit field's own undo, not the stack
    // history.
    sorvex.typeOnKeyboard("9");
    check.that(SorvexWindow::waitUntil([&] { return sorvex.text(IDC_ARGUMENT) == "9"; }, kWaitTimeout), "9 typed");
    sorvex.pressKeys({VK_CONTROL}, 'Z');
    // The field's undo restores "2", the text left there by the last Enter.
    check.that(SorvexWindow::waitUntil([&] { return sorvex.text(IDC_ARGUMENT) == "2"; }, kWaitTimeout),
               "Ctrl+Z takes back the typing: \"" + sorvex.text(IDC_ARGUMENT) + "\"");
    check.equal(sorvex.rows(), Rows{"1", "2"}, "and leaves the stack");
    sorvex.pressKeys({VK_CONTROL}, 'Z');
    // With nothing typed any longer, Ctrl+Z reaches the stack history again.
    check.that(rowsBecome(sorvex, {"1"}), "the next Ctrl+Z takes back the Enter of 2: " + rowsText(sorvex.rows()));

    sorvex.postMenuCommand(IDM_KEYS);
    HWND keys = nullptr;
    // The assignment inside the predicate keeps the dialog's handle once it appears.
    check.that(SorvexWindow::waitUntil([&] { return (keys = sorvex.ownedWindow("Keys")) != nullptr; }, kWaitTimeout),
               "Help > Keys shows the keys");
    if (keys) {
        const Rows names = linesOf(SorvexWindow::textOf(GetDlgItem(keys, IDC_KEYS_KEYS)));
        const Rows commands = linesOf(SorvexWindow::textOf(GetDlgItem(keys, IDC_KEYS_COMMANDS)));
        const auto commandOf = [&](const std::string& name) {
            const auto at = std::find(names.begin(), names.end(), name);
            const size_t line = static_cast<size_t>(at - names.begin());
            return line < commands.size() ? commands[line] : std::string("(none)");
        };
        check.that(names.size() == commands.size(), "a command for every key: " + std::to_string(names.size()) +
                                                        " keys, " + std::to_string(commands.size()) + " commands");
        check.equal(commandOf("Return"), "Enter", "Return is listed first");
        // Checked separately because commandOf alone would pass with Return anywhere in the list.
        check.that(!names.empty() && names.front() == "Return", "Return is listed first");
        check.equal(commandOf("Ctrl+Z"), "Undo", "Ctrl+Z's command");
        check.equal(commandOf("Num +"), "+", "Num +'s command");
        check.equal(commandOf("Ctrl+Shift+V"), "Paste Number", "Ctrl+Shift+V's command");
        check.equal(commandOf("Ctrl+Backspace"), "Delete", "Ctrl+Backspace's command");
        check.equal(commandOf("F4"), "Swap", "F4's command");
        check.equal(commandOf("Ctrl+Shift+Del"), "Clear Stack", "Ctrl+Shift+Del's command");
        RECT ok{};
        GetWindowRect(GetDlgItem(keys, IDOK), &ok);
        RECT keyColumn{};
        RECT commandColumn{};
        GetWindowRect(GetDlgItem(keys, IDC_KEYS_KEYS), &keyColumn);
        GetWindowRect(GetDlgItem(keys, IDC_KEYS_COMMANDS), &commandColumn);
        // Same top and the keys wholly to the left: two columns side by side, read line against
        // line.
        check.that(keyColumn.top == commandColumn.top && keyColumn.right < commandColumn.left,
                   "the commands stand in a column of their own, beside the keys, line for line");
        check.equal(commandOf("Ctrl+Shift+T"), "Tangent", "Ctrl+Shift+T's command, the last line");
        // A line of the box's font is 8 dialog units high, OK 14: at any scale a line
        // takes more than half of OK's height.
        const LONG leastColumn = static_cast<LONG>(names.size()) * (ok.bottom - ok.top) / 2;
        check.that(keyColumn.bottom - keyColumn.top >= leastColumn && keyColumn.bottom <= ok.top,
                   "the columns have grown to hold every line, above OK: " +
                       std::to_string(keyColumn.bottom - keyColumn.top) + " pixels for " +
                       std::to_string(names.size()) + " lines");
        // BM_CLICK presses OK as a user would; the wait below then sees the dialog destroyed.
        SendMessageW(GetDlgItem(keys, IDOK), BM_CLICK, 0, 0);
        check.that(SorvexWindow::waitUntil([&] { return !IsWindow(keys); }, kWaitTimeout), "OK closes Help > Keys");
    }

    // Posted rather than sent; the stack holds only 1 here, so Undo takes back its Enter and
    // leaves it empty.
    sorvex.postMenuCommand(IDM_UNDO);
    check.that(rowsBecome(sorvex, {}), "Edit > Undo takes back the Enter of 1: " + rowsText(sorvex.rows()));
    sorvex.postMenuCommand(IDM_REDO);
    check.that(rowsBecome(sorvex, {"1"}), "Edit > Redo: " + rowsText(sorvex.rows()));
}

// Ctrl+C on a row of pi at precision 5000 gives every digit, whatever Display shows;
// in "Argument" with a selection it copies the field's text.
void copyNumber(SorvexWindow& sorvex, Checks& check)
{
    // Precision 5000 makes pi far longer than any Display setting shows.
    sorvex.setText(IDC_PRECISION, "5000");
    sorvex.click(IDC_PI);
    // An empty Display shows every digit, so the row read here is the full value; 25 is restored
    // right after.
    sorvex.setText(IDC_DISPLAY, "");
    const std::string pi = sorvex.rows().at(0);
    sorvex.setText(IDC_DISPLAY, "25");
    // More than 5000 characters and the right leading digits: the row is pi in full.
    check.that(pi.size() > 5000 && pi.compare(0, sizeof kPi50 - 1, kPi50) == 0,
               "pi to 5000 digits in full at Display 0: " + std::to_string(pi.size()) + " characters");

    // The clipboard starts on a known text, so a change proves that Ctrl+C wrote to it.
    SorvexWindow::putOnClipboard("before");
    sorvex.clickRow(0);
    sorvex.pressKeys({VK_CONTROL}, 'C');
    check.that(SorvexWindow::waitUntil([&] { return SorvexWindow::clipboardText() != "before"; }, kWaitTimeout),
               "Ctrl+C on the row puts something on the clipboard");
    // The clipboard holds every digit even though the row now shows only 25.
    check.that(SorvexWindow::clipboardText() == pi, "Ctrl+C on the row gives all of pi's digits: " +
                                                      std::to_string(SorvexWindow::clipboardText().size()) + " characters");

    // The field keeps "12e1" selected after the Enter, so Ctrl+C copies that text and not the
    // entered number.
    sorvex.setText(IDC_ARGUMENT, "12e1");
    sorvex.click(IDC_ENTER);  // the focus goes back to "Argument", its text selected
    SorvexWindow::putOnClipboard("before");
    sorvex.pressKeys({VK_CONTROL}, 'C');
    check.that(SorvexWindow::waitUntil([&] { return SorvexWindow::clipboardText() == "12e1"; }, kWaitTimeout),
               "Ctrl+C in Argument copies its selected text: " + SorvexWindow::clipboardText());
}

// Ctrl+Shift+V takes a million digits straight onto the stack; Copy Number gives them
// back exactly. A grouped number is read; an invalid text is refused.
void pasteNumber(SorvexWindow& sorvex, Checks& check)
{
    // Seed 3 fixes the million digits.
    const std::string number = digitsOf(kMillion, 3);
    SorvexWindow::putOnClipboard(number);
    sorvex.pressKeys({VK_CONTROL, VK_SHIFT}, 'V');
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows().size() == 1; }, kWaitTimeout),
               "Ctrl+Shift+V pushes the number");
    const std::string shown = sorvex.rows().empty() ? std::string() : sorvex.rows()[0];
    // The row is in scientific form: the first digit, a point, then the next two, such as "7.31".
    check.equal(shown.substr(0, 4), number.substr(0, 1) + "." + number.substr(1, 2), "its row starts with its digits");
    // A million-digit integer is d.ddd times 10^999999, hence this exponent.
    check.that(shown.size() > 7 && shown.compare(shown.size() - 7, 7, "e999999") == 0, "its row's exponent: " + shown);
    // The paste goes straight to the stack, leaving Argument empty.
    check.equal(sorvex.text(IDC_ARGUMENT), "", "the Argument field is not used");

    SorvexWindow::putOnClipboard("before");
    // Sent, so the clipboard is written by the time SendMessageW returns.
    sendCommand(sorvex, IDM_COPY_NUMBER);
    check.that(SorvexWindow::clipboardText() == number, "Copy Number gives the million digits back exactly");

    // Thousands separators are dropped: the second row reads -1234567.25.
    SorvexWindow::putOnClipboard("-1,234,567.25");
    sendCommand(sorvex, IDM_PASTE_NUMBER);
    check.equal(sorvex.rows().size() == 2 ? sorvex.rows()[1] : std::string(), "-1234567.25", "a grouped number");

    const Rows before = sorvex.rows();
    SorvexWindow::putOnClipboard("1,5");
    // Posted, not sent: the refusal opens a modal box, and a sent command would not return until
    // it closed.
    sorvex.postMenuCommand(IDM_PASTE_NUMBER);
    check.equal(awaitErrorBox(sorvex).text, "Invalid Number", "Paste Number of 1,5 brings up an error");
    sorvex.flush();
    check.that(sorvex.rows() == before, "an invalid paste changes nothing");
}

// The Data window opens beside the main window, on its monitor, not over its buttons.
void dataWindowPlace(SorvexWindow& sorvex, Checks& check)
{
    // A view without a window means opening failed and has been reported already.
    DataWindowView data = openDataWindow(sorvex, check);
    if (!data.window)
        return;
    RECT own;
    GetWindowRect(data.window, &own);
    // Every button of the main window that must stay visible beside the Data window.
    const int buttons[] = {IDC_PLUS,   IDC_MINUS,  IDC_POWER,       IDC_ROOT,   IDC_SUM,       IDC_TIMES,
                           IDC_DIVIDE, IDC_SQUARE, IDC_SQUARE_ROOT, IDC_AVERAGE, IDC_FACTORIAL, IDC_RECIPROCAL,
                           IDC_PI,     IDC_E,      IDC_STANDARD_DEVIATION, IDC_ENTER, IDC_DELETE, IDC_COPY,
                           IDC_RANDOM, IDC_DATA};
    for (int id : buttons) {
        RECT button;
        RECT overlap;
        GetWindowRect(sorvex.control(id), &button);
        // IntersectRect returns zero when the rectangles do not overlap.
        check.that(!IntersectRect(&overlap, &own, &button), "the Data window leaves button " + std::to_string(id) + " in sight");
    }
    // MONITOR_DEFAULTTONULL gives null for a window on no monitor, so both must be on the same
    // real one.
    check.that(MonitorFromWindow(data.window, MONITOR_DEFAULTTONULL) == MonitorFromWindow(sorvex.window(), MONITOR_DEFAULTTONULL),
               "on the main window's monitor");
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(sorvex.window(), MONITOR_DEFAULTTONEAREST), &monitor);
    RECT inside;
    // An intersection equal to the window itself means it lies wholly inside the work area, clear
    // of any taskbar.
    check.that(IntersectRect(&inside, &own, &monitor.rcWork) && EqualRect(&inside, &own), "wholly on the screen");
    // Printed for a person to check the placement by eye.
    std::printf("Data window at %ld %ld, %ld x %ld\n", own.left, own.top, own.right - own.left, own.bottom - own.top);
}

void benchmarkClipboard(SorvexWindow& sorvex, Checks& check)
{
    // Each run pastes, copies back and deletes the number, so all five begin with the same stack.
    constexpr int kRuns = 5;
    const std::string number = digitsOf(kMillion, 11);
    std::vector<double> pasting;
    std::vector<double> copying;
    for (int run = 0; run < kRuns; ++run) {
        SorvexWindow::putOnClipboard(number);
        pasting.push_back(secondsOfCommand(sorvex.window(), IDM_PASTE_NUMBER));
        copying.push_back(secondsOfCommand(sorvex.window(), IDM_COPY_NUMBER));
        check.that(SorvexWindow::clipboardText() == number, "the copy is the pasted number");
        sorvex.click(IDC_DELETE);
    }
    std::printf("Paste Number of %zu digits: median %.3f s of %d\n", kMillion, median(pasting), kRuns);
    std::printf("Copy Number of %zu digits: median %.3f s of %d\n", kMillion, median(copying), kRuns);

    // Paste, then Copy duplicates the top, leaving two million-digit numbers for + to add.
    SorvexWindow::putOnClipboard(number);
    sendCommand(sorvex, IDM_PASTE_NUMBER);
    sendCommand(sorvex, IDC_COPY);
    std::vector<double> undoing;
    std::vector<double> redoing;
    for (int run = 0; run < kRuns; ++run) {
        // + on the two numbers, Undo and Redo timed, then a last Undo so the next run starts from
        // the same two numbers.
        sendCommand(sorvex, IDC_PLUS);
        undoing.push_back(secondsOfCommand(sorvex.window(), IDM_UNDO));
        redoing.push_back(secondsOfCommand(sorvex.window(), IDM_REDO));
        sendCommand(sorvex, IDM_UNDO);
    }
    std::printf("Undo of + on two numbers of %zu digits: median %.3f s of %d; Redo: median %.3f s\n", kMillion,
                median(undoing), kRuns, median(redoing));
    // After the final Undo the two operands must be back.
    check.that(sorvex.rows().size() == 2, "the two numbers are back");
}

// F4 swaps the top two as one key, entering a typed number first: with 7 on the
// stack, 3 F4 Num - computes 3 - 7, and Ctrl+Z takes back the typed 3 and its Swap at
// once. The focus is back in "Argument" after it, and F4 works from the list too. The
// Stack menu's other items run from the menu.
void swapKey(SorvexWindow& sorvex, Checks& check)
{
    // Pressed in order, each against the rows it must leave.
    const struct {
        std::vector<WORD> held;
        WORD key;
        Rows rows;
        const char* what;
    } presses[] = {
        {{}, VK_F4, {"3", "7"}, "7 Return 3 F4 enters 3 and swaps"},
        {{}, VK_SUBTRACT, {"-4"}, "then Num - computes 3 - 7"},
        {{VK_CONTROL}, 'Z', {"3", "7"}, "Ctrl+Z takes back the -"},
        {{VK_CONTROL}, 'Z', {"7"}, "Ctrl+Z takes back the 3 and its Swap at once"},
        {{VK_CONTROL}, 'Y', {"3", "7"}, "Ctrl+Y does both again"},
        {{}, VK_F4, {"7", "3"}, "F4 with nothing typed only swaps"},
    };
    // 7 is entered and 3 only typed, so the first F4 has a number to enter first.
    enterAll(sorvex, {"7"});
    sorvex.typeOnKeyboard("3");
    for (const auto& press : presses) {
        sorvex.pressKeys(press.held, press.key);
        check.that(rowsBecome(sorvex, press.rows), std::string(press.what) + ": " + rowsText(sorvex.rows()));
        // The focus check follows every F4 press, not the other keys.
        if (press.key == VK_F4)
            check.that(argumentReady(sorvex), "after F4 the focus is in Argument, its text selected");
    }
    // A click on the first row puts the focus in the list: 7, 3 becomes 3, 7.
    sorvex.clickRow(0);
    sorvex.pressKeys({}, VK_F4);
    check.that(rowsBecome(sorvex, {"3", "7"}), "F4 swaps with the focus in the list: " + rowsText(sorvex.rows()));

    // With 3, 7, 1 (bottom first), Roll Up moves the bottom to the top: 7, 1, 3; Roll Down moves
    // it back.
    enterAll(sorvex, {"1"});
    sorvex.postMenuCommand(IDM_ROLL_UP);
    check.that(rowsBecome(sorvex, {"7", "1", "3"}), "Stack > Roll Up: " + rowsText(sorvex.rows()));
    sorvex.postMenuCommand(IDM_ROLL_DOWN);
    check.that(rowsBecome(sorvex, {"3", "7", "1"}), "Stack > Roll Down: " + rowsText(sorvex.rows()));
    // Negate changes only the top: 1 becomes -1.
    sorvex.postMenuCommand(IDM_NEGATE);
    check.that(rowsBecome(sorvex, {"3", "7", "-1"}), "Stack > Negate: " + rowsText(sorvex.rows()));
    sorvex.postMenuCommand(IDM_CLEAR_STACK);
    check.that(rowsBecome(sorvex, {}), "Stack > Clear Stack: " + rowsText(sorvex.rows()));
    sorvex.pressKeys({VK_CONTROL}, 'Z');
    check.that(rowsBecome(sorvex, {"3", "7", "-1"}), "Ctrl+Z fills it again: " + rowsText(sorvex.rows()));

    clearStack(sorvex);
    // One number typed: F4 enters it and is then refused, as a swap needs two.
    sorvex.typeOnKeyboard("1");
    sorvex.pressKeys({}, VK_F4);
    check.equal(awaitErrorBox(sorvex).text, "Not enough arguments", "F4 with one number");
    sorvex.flush();
    check.equal(sorvex.rows(), Rows{"1"}, "the typed number is entered, nothing swapped");
}

// Swap, Roll Down, Roll Up and Clear Stack on ten numbers of five million digits, each
// command from sending it to its return, the rows changed; Undo of Clear Stack too.
// Printed, never asserted.
void benchmarkStack(SorvexWindow& sorvex, Checks& check)
{
    // Ten numbers of five million digits each, from seeds 20 to 29, pasted bottom first.
    constexpr size_t kDigits = 5 * kMillion;
    constexpr unsigned kNumbers = 10;
    constexpr int kRuns = 5;
    for (unsigned i = 0; i < kNumbers; ++i) {
        SorvexWindow::putOnClipboard(digitsOf(kDigits, 20 + i));
        sendCommand(sorvex, IDM_PASTE_NUMBER);
    }
    check.that(sorvex.rows().size() == kNumbers, "ten numbers of five million digits: " + std::to_string(sorvex.rows().size()));
    const Rows pasted = sorvex.rows();
    const struct {
        int id;
        const char* name;
    } commands[] = {{IDM_SWAP, "Swap"},
                    {IDM_ROLL_DOWN, "Roll Down"},
                    {IDM_ROLL_UP, "Roll Up"},
                    {IDM_CLEAR_STACK, "Clear Stack"},
                    {IDM_UNDO, "Undo of Clear Stack"}};
    // One list of timings per command.
    std::vector<std::vector<double>> seconds(sizeof commands / sizeof commands[0]);
    for (int run = 0; run < kRuns; ++run) {
        for (size_t c = 0; c < seconds.size(); ++c) {
            seconds[c].push_back(secondsOfCommand(sorvex.window(), commands[c].id));
            // On the first run only, Swap must have exchanged the last two rows, the top two of
            // the stack.
            if (commands[c].id == IDM_SWAP && run == 0) {
                Rows swapped = pasted;
                std::swap(swapped[kNumbers - 2], swapped[kNumbers - 1]);
                check.that(sorvex.rows() == swapped, "Swap exchanged the top two rows");
            }
        }
        // Roll Down and Roll Up undo each other and Undo restores the cleared stack, so each run's
        // net effect is one Swap; a second Swap restores the pasted order.
        sendCommand(sorvex, IDM_SWAP);  // back to the pasted order
    }
    check.that(sorvex.rows() == pasted, "the numbers are back in their order");
    // Every list holds kRuns timings, so max_element always has an element to return.
    for (size_t c = 0; c < seconds.size(); ++c)
        std::printf("%s of %u numbers of %zu digits: median %.4f s, slowest %.4f s of %d\n", commands[c].name,
                    kNumbers, kDigits, median(seconds[c]), *std::max_element(seconds[c].begin(), seconds[c].end()),
                    kRuns);
}

namespace {

// Leaves Sorvex running with a few results, for a screenshot of a menu, which
// tools/screenshot.sh opens with a click on its title ("title X Y" on the screen);
// prints the place of the window, which the menu drops into.
void poseMenu(SorvexWindow& sorvex, Checks& check, LONG titleOffset)
{
    // 12345 and 2 entered, then the square root of 2 replaces the 2, so the window shows a few
    // results.
    enterAll(sorvex, {"12345", "2"});
    sorvex.click(IDC_SQUARE_ROOT);
    sorvex.flush();
    RECT place;
    GetWindowRect(sorvex.window(), &place);
    // Frame, caption and half the menu bar: the bar's vertical middle, measured from the window's
    // top.
    const LONG barMiddle = GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) / 2;
    std::printf("title %ld %ld\n", place.left + titleOffset, place.top + barMiddle);
    check.that(IsWindowVisible(sorvex.window()) != FALSE, "posed");
    std::printf("window %ld %ld %ld %ld\n", place.left, place.top, place.right - place.left, place.bottom - place.top);
}

}  // namespace

// The menu bar's titles cannot be asked for from another process; the second, "Edit",
// and the third, "Stack", sit about this far from the window's left edge in Wine's
// menu font.
void poseEditMenu(SorvexWindow& sorvex, Checks& check)
{
    constexpr LONG kEditTitleOffset = 45;  // pixels
    poseMenu(sorvex, check, kEditTitleOffset);
}

void poseStackMenu(SorvexWindow& sorvex, Checks& check)
{
    constexpr LONG kStackTitleOffset = 80;  // pixels
    poseMenu(sorvex, check, kStackTitleOffset);
}
