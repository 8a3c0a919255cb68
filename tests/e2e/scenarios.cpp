// End-to-end scenarios: each starts the real Sorvex.exe and drives its windows.
//
//     sorvex_e2e SCENARIO [OPTIONS...]
//
// runs one scenario and ends with "N passed, N failed"; "benchmark", "benchmark-data"
// "benchmark-clipboard", "benchmark-stack", "benchmark-files" and "benchmark-quick" print timings instead and are not
// among the tests. Only "soak"
// takes options: a seed and a number of presses.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_window_view.h"
#include "e2e_checks.h"
#include "file_scenarios.h"
#include "shortcut_scenarios.h"
#include "long_command.h"
#include "resources/resource_ids.h"
#include "soak.h"
#include "sorvex_window.h"

namespace {

using Rows = std::vector<std::string>;


// The rows as they show at the default Display of 25: each holds 25 significant digits followed by
// its exponent, so 1/3 reads 3.333…e-1 rather than a plain fraction.
const char kPi25[] = "3.141592653589793238462643e0";
const char kE25[] = "2.718281828459045235360287e0";
const char kThird25[] = "3.333333333333333333333333e-1";

// Reads the check box's state through BM_GETCHECK; only BST_CHECKED counts, so an indeterminate
// box reads as unchecked.
bool isChecked(SorvexWindow& sorvex, int id)
{
    return SendMessageW(sorvex.control(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// A freshly started Sorvex must show its defaults: caption, Precision 1024, Display 25, Scientific
// unchecked, an empty stack and Last Argument, and every button with its label. Sum, Avg and
// stddev are expected greyed, because no Data window is open yet.
void startState(SorvexWindow& sorvex, Checks& check)
{
    check.equal(SorvexWindow::textOf(sorvex.window()), "Sorvex", "caption");
    check.equal(sorvex.text(IDC_PRECISION), "1024", "Precision");
    check.equal(sorvex.text(IDC_DISPLAY), "25", "Display");
    check.that(!isChecked(sorvex, IDC_SCIENTIFIC), "Scientific starts unchecked");
    check.equal(sorvex.rows(), Rows{}, "the stack starts empty");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "", "Last Argument");
    // Each button's expected label and whether it may be pressed at the start; the three
    // statistics are the only ones listed as disabled.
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
        // IsWindowEnabled returns a BOOL; comparing it with FALSE first turns it into a bool that
        // can be matched against the table's flag.
        check.that((IsWindowEnabled(sorvex.control(button.id)) != FALSE) == button.enabled,
                   std::string("\"") + button.text + (button.enabled ? "\" enabled" : "\" disabled"));
    }
    // The window's icon is checked on the X side (check_window_icons.py): Wine answers
    // WM_GETICON from another process with no icon.
    std::printf("window ready %.2f s after the start\n", sorvex.startSeconds());
}

// Typing and keys in the Argument field: Return presses Enter, the pushed text stays selected so
// the next typing replaces it, Esc changes nothing, and a refused text brings up "Invalid Number".
void keyboard(SorvexWindow& sorvex, Checks& check)
{
    sorvex.type(IDC_ARGUMENT, "12");
    check.equal(sorvex.text(IDC_ARGUMENT), "12", "typed text");
    sorvex.pressKey(IDC_ARGUMENT, VK_RETURN);
    // The row count is polled for up to kWaitTimeout instead of being read once, so a push that
    // lands after pressKey has returned still counts.
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows().size() == 1; }, kWaitTimeout), "Return pushes");
    check.equal(sorvex.rows(), Rows{"12"}, "Return presses \"Enter\"");
    // EM_GETSEL packs the selection's start into the low word and its end into the high word; 0
    // and 2 mean both characters of "12" are selected, which is why typing "5" next replaces them
    // instead of giving "125".
    LRESULT selection = SendMessageW(sorvex.control(IDC_ARGUMENT), EM_GETSEL, 0, 0);
    check.that(LOWORD(selection) == 0 && HIWORD(selection) == 2, "the field's text is selected after \"Enter\"");

    sorvex.type(IDC_ARGUMENT, "5");
    check.equal(sorvex.text(IDC_ARGUMENT), "5", "typing replaces the selected text");
    sorvex.pressKey(IDC_ARGUMENT, VK_RETURN);
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows().size() == 2; }, kWaitTimeout), "Return again");
    check.equal(sorvex.rows(), Rows{"12", "5"}, "second push");

    // Esc in the field must neither close the window nor open an error box; the flush lets the key
    // be handled before the three checks look.
    sorvex.pressKey(IDC_ARGUMENT, VK_ESCAPE);
    sorvex.flush();
    check.that(IsWindowVisible(sorvex.window()) != FALSE, "Esc leaves the window open");
    check.that(sorvex.ownedWindow("Error!") == nullptr, "Esc shows nothing");
    check.equal(sorvex.rows(), Rows{"12", "5"}, "Esc changes nothing");

    // setText rather than type, so "abc" sits whole in the field when Return is pressed.
    sorvex.setText(IDC_ARGUMENT, "abc");
    sorvex.pressKey(IDC_ARGUMENT, VK_RETURN);
    check.equal(awaitErrorBox(sorvex).text, "Invalid Number", "Return with abc brings up an error");
    sorvex.flush();
    check.equal(sorvex.rows(), Rows{"12", "5"}, "a refused text changes nothing");
}

void stackCommands(SorvexWindow& sorvex, Checks& check)
{
    // click returns the error box it met, with empty text when none came; that empty text is what
    // "silent" means here.
    check.equal(sorvex.click(IDC_DELETE).text, "", "Delete on an empty stack is silent");
    check.equal(sorvex.click(IDC_COPY).text, "", "Copy on an empty stack is silent");
    check.equal(sorvex.rows(), Rows{}, "Delete and Copy on an empty stack");
    // With 1 and 2 pushed, Copy must give 1 2 2, and two Deletes must take it back down to 1.
    enterAll(sorvex, {"1", "2"});
    sorvex.click(IDC_COPY);
    check.equal(sorvex.rows(), Rows{"1", "2", "2"}, "Copy duplicates the top");
    sorvex.click(IDC_DELETE);
    sorvex.click(IDC_DELETE);
    check.equal(sorvex.rows(), Rows{"1"}, "Delete drops the top");
    // Rows keep their plain form at Display 25: "-.5" stays as typed, while "5e3" is shown as
    // 5000.
    enterAll(sorvex, {"12.5", "-.5", "5e3"});
    check.equal(sorvex.rows(), Rows{"1", "12.5", "-.5", "5000"}, "pushed texts");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "", "stack commands leave Last Argument alone");

    // clickRow counts from the bottom of the stack, the first element of rows(): row 1 is 12.5 and
    // row 3 is 5000, and selecting a row copies it into Last Argument.
    sorvex.clickRow(1);
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "12.5", "selecting row 1 shows it");
    sorvex.clickRow(3);
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "5000", "selecting row 3 shows it");
}

// Each operator on typed operands; the expected result must become the top row and must also show
// in Last Argument.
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
    // Every case starts from an empty stack with a 7 pushed below its operands. If an operator
    // took one operand too many, the 7 would be consumed and the rows would not match.
    for (const auto& c : cases) {
        clearStack(sorvex);
        enter(sorvex, "7");  // stays below the operands
        enterAll(sorvex, c.typed);
        check.equal(sorvex.click(c.id).text, "", std::string(c.name) + " shows no error");
        check.equal(sorvex.rows(), Rows{"7", c.result}, std::string(c.name) + " rows");
        check.equal(sorvex.text(IDC_LAST_ARGUMENT), c.result, std::string(c.name) + " Last Argument");
    }
}

// A function and a constant of the Functions menu, run from their items: ln of the top
// replaces it, ln 2 is pushed; both as the table of commands computes them.
void logarithmsMenu(SorvexWindow& sorvex, Checks& check)
{
    // ln 2 rendered at Display 25; it is both what ln of 2 replaces the top with and what the
    // constant pushes.
    const char kLn2Rendered[] = "6.931471805599453094172321e-1";
    enterAll(sorvex, {"7", "2"});
    // The Argument field is emptied so that ln takes the top row, 2. Functions menu commands act
    // on a typed number when one is present, as functionsMenu shows.
    sorvex.setText(IDC_ARGUMENT, "");
    sorvex.postMenuCommand(IDM_LN);
    // The rows are polled for up to 10 s, since the menu command computes after postMenuCommand
    // has returned.
    check.that(SorvexWindow::waitUntil([&] { return sorvex.rows() == Rows{"7", kLn2Rendered}; }, 10000),
               "Functions > ln replaces the top by ln 2");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), kLn2Rendered, "ln's Last Argument");
    // The constant is pushed rather than replacing the top, so three rows are expected: 7 and ln 2
    // twice.
    sorvex.postMenuCommand(IDM_LN2);
    check.that(SorvexWindow::waitUntil(
                   [&] { return sorvex.rows() == Rows{"7", kLn2Rendered, kLn2Rendered}; }, 10000),
               "Functions > Constants > ln 2 pushes ln 2");
}

// Rand at the default precision of 1024 gives digits below 1. Rendered at Display 25, a row is one
// digit from 1 to 9, a point, 24 digits, an 'e' and a four-character exponent: 1+1+24+1+4 = 31
// characters.
bool isRandomRendering(const std::string& row)
{
    // 1024 random digits: d.ddd...e1023, or a smaller exponent after leading zeros.
    if (row.size() != 26 + 5 || row[1] != '.' || row[26] != 'e' || row[0] < '1' || row[0] > '9')
        return false;
    for (size_t i = 2; i < 26; ++i)
        if (row[i] < '0' || row[i] > '9')
            return false;
    // The exponent runs from index 27 to the end. Leading zeros among the random digits lower it
    // below 1023, and anything under 1000, including a negative exponent, is rejected.
    int exponent = std::atoi(row.c_str() + 27);
    return exponent >= 1000 && exponent <= 1023;
}

// Pi, e and Rand push new rows but must leave Last Argument as the reciprocal set it: 1/8 gives
// ".125".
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
    // The rows are only indexed when exactly four came, so a missing push fails the check above
    // instead of reading past the end.
    if (rows.size() == 4) {
        check.equal(Rows(rows.begin(), rows.begin() + 3), Rows{".125", kPi25, kE25}, "pi and e");
        check.that(isRandomRendering(rows[3]), "Rand pushes 1024 random digits: " + rows[3]);
    }
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), ".125", "generators leave Last Argument alone");
}

// Each refused command must show its message in a box with a single OK, and leave the rows and
// Last Argument unchanged.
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
        {IDC_POWER, {"-2", "2.5"}, "Fractional power of a negative number"},
        {IDC_FACTORIAL, {"2.5"}, "Not a whole number"},
        {IDC_FACTORIAL, {"-3"}, "Factorial of a negative number"},
        {IDC_POWER, {"2", "1e9"}, "Result too large"},
        {IDC_FACTORIAL, {"100000000"}, "Result too large"},
    };
    // The square root of 4 sets Last Argument to "2" before the loop. Every error case must keep
    // that value, checked on the last line of the loop.
    enter(sorvex, "4");
    sorvex.click(IDC_SQUARE_ROOT);
    for (const auto& c : cases) {
        clearStack(sorvex);
        enterAll(sorvex, c.typed);
        // The field is emptied after the pushes. For Enter this is the empty text it must refuse;
        // for the operators it means they see only the stack.
        sorvex.setText(IDC_ARGUMENT, "");
        Rows before = sorvex.rows();
        ErrorBox box = sorvex.click(c.id);
        check.equal(box.text, c.message, "message");
        check.equal(box.buttons, Rows{"OK"}, std::string("buttons of \"") + c.message + "\"");
        check.equal(sorvex.rows(), before, std::string("rows after \"") + c.message + "\"");
        check.equal(sorvex.text(IDC_LAST_ARGUMENT), "2", std::string("Last Argument after \"") + c.message + "\"");
    }
}

// A command of the Functions menu, and the wait for its result on top: it computes on
// a thread of its own, and a command sent meanwhile would be turned away.
bool runFromMenu(SorvexWindow& sorvex, int id, const std::string& top)
{
    // Posts the menu command and then polls until the top row equals `top`. A command sent
    // meanwhile would be turned away, so callers run one at a time through this.
    sorvex.postMenuCommand(id);
    return SorvexWindow::waitUntil(
        [&] {
            const Rows rows = sorvex.rows();
            return !rows.empty() && rows.back() == top;
        },
        kWaitTimeout);
}

// Functions > Sine runs on the typed number, in radians at first; Functions > Degrees
// (its tick cannot be read from another process under Wine: its effect is) turns the
// angles into degrees and back; Constants > Golden Ratio pushes.
void functionsMenu(SorvexWindow& sorvex, Checks& check)
{
    // A precision of 10 keeps each result to 10 digits, so for example sin 30 in radians reads
    // -.9880316241.
    sorvex.setText(IDC_PRECISION, "10");
    // "30" is typed but not entered: Sine takes the typed number and pushes its sine, leaving one
    // row.
    sorvex.type(IDC_ARGUMENT, "30");
    check.that(runFromMenu(sorvex, IDM_SINE, "-.9880316241"), "sin 30 in radians, from the menu");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "-.9880316241", "Last Argument shows the sine");
    // Degrees toggles, and the flush lets it take effect before the next push. Its tick cannot be
    // read here, so the sines and arctangents that follow are what show which mode is on.
    sorvex.postMenuCommand(IDM_DEGREES);
    sorvex.flush();
    // 30 is pushed and Sine replaces it with .5. Later, 1 is replaced by 45, which is why the four
    // rows checked below hold no 30 and no 1.
    enter(sorvex, "30");
    check.that(runFromMenu(sorvex, IDM_SINE, ".5"), "sin 30 in degrees");
    check.that(runFromMenu(sorvex, IDM_GOLDEN_RATIO, "1.618033989"), "the golden ratio");
    enter(sorvex, "1");
    check.that(runFromMenu(sorvex, IDM_ARCTANGENT, "45"), "atan 1 in degrees");
    check.equal(sorvex.rows(), Rows{"-.9880316241", ".5", "1.618033989", "45"}, "the rows with degrees ticked");
    // A second Degrees unticks it, so atan 1 returns pi/4 in radians to 10 digits.
    sorvex.postMenuCommand(IDM_DEGREES);
    sorvex.flush();
    enter(sorvex, "1");
    check.that(runFromMenu(sorvex, IDM_ARCTANGENT, ".7853981634"), "degrees unticked: radians again");
}

// Display, Scientific and Precision change how rows show or how new results are computed, but
// never the stored numbers or Last Argument.
void settings(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"12345", "1", "3"});
    sorvex.click(IDC_DIVIDE);
    enter(sorvex, "5e3");
    // Last Argument as 1/3 left it, kept to show that no setting below changes it.
    const std::string last = sorvex.text(IDC_LAST_ARGUMENT);
    check.equal(sorvex.rows(), Rows{"12345", kThird25, "5000"}, "rows at Display 25");

    // Display 3 allows three significant digits. 12345 then needs scientific form, 1.23e4, and
    // 5000 shows as 5e3.
    sorvex.setText(IDC_DISPLAY, "3");
    check.equal(sorvex.rows(), Rows{"1.23e4", "3.33e-1", "5e3"}, "rows at Display 3");
    // Everything in Display is selected so the typed "5" replaces the 3. The rows refresh as it is
    // typed: 12345 fits in 5 digits again, and 1/3 shows as 3.3333e-1.
    SendMessageW(sorvex.control(IDC_DISPLAY), EM_SETSEL, 0, -1);
    sorvex.type(IDC_DISPLAY, "5");
    check.equal(sorvex.rows(), Rows{"12345", "3.3333e-1", "5000"}, "rows as 5 is typed into Display");
    // An empty Display shows every digit. At Precision 1024, the row for 1/3 is then well over
    // 1000 characters long.
    sorvex.setText(IDC_DISPLAY, "");
    Rows full = sorvex.rows();
    check.that(full.size() == 3 && full[1].size() > 1000 && full[1].compare(0, 5, ".3333") == 0,
               "an empty Display shows every digit");

    // Scientific forces the exponent form even where plain form would fit, as with 1.2345e4 and
    // 5e3. The third is already in that form and stays as it was.
    sorvex.setText(IDC_DISPLAY, "25");
    sorvex.click(IDC_SCIENTIFIC);
    check.that(isChecked(sorvex, IDC_SCIENTIFIC), "Scientific checked");
    check.equal(sorvex.rows(), Rows{"1.2345e4", kThird25, "5e3"}, "rows in scientific form");
    sorvex.click(IDC_SCIENTIFIC);
    check.that(!isChecked(sorvex, IDC_SCIENTIFIC), "Scientific unchecked");
    check.equal(sorvex.rows(), Rows{"12345", kThird25, "5000"}, "rows back in plain form");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), last, "settings leave Last Argument alone");

    clearStack(sorvex);
    // "abc" and "-5" both give pi as plain 3, while 20 gives the 21 digits listed. In every case
    // the field keeps the text exactly as it was typed.
    const struct {
        const char* precision;
        const char* pi;
    } precisions[] = {{"abc", "3"}, {"-5", "3"}, {"20", "3.14159265358979323846"}};
    for (const auto& p : precisions) {
        sorvex.setText(IDC_PRECISION, p.precision);
        sorvex.click(IDC_PI);
        check.equal(sorvex.rows(), Rows{p.pi}, std::string("pi at Precision ") + p.precision);
        check.equal(sorvex.text(IDC_PRECISION), p.precision, "the Precision field keeps its text");
        // Each pi is deleted so that the next one is checked alone on the stack.
        sorvex.click(IDC_DELETE);
    }
}

// The About box's label text and whether it shows an icon.
void readAboutBox(HWND box, std::string& label, bool& hasIcon)
{
    // Walks the box's children. An icon-style static sets hasIcon according to whether it holds an
    // icon; every other child except OK overwrites the label, so the last such child's text is the
    // one kept.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && GetDlgCtrlID(child) != IDOK)
            hasIcon = SendMessageW(child, STM_GETICON, 0, 0) != 0;
        else if (GetDlgCtrlID(child) != IDOK)
            label = SorvexWindow::textOf(child);
    }
}

HWND openAboutBox(SorvexWindow& sorvex, Checks& check)
{
    // Opens Help > About and waits for an owned window with that caption. On timeout it records a
    // failed check and returns null, and callers stop there.
    sorvex.postMenuCommand(IDM_ABOUT);
    HWND box = nullptr;
    check.that(SorvexWindow::waitUntil([&] { return (box = sorvex.ownedWindow("About Sorvex")) != nullptr; },
                                       kWaitTimeout),
               "Help > About opens the About box");
    return box;
}

// True once the box's handle is no longer a window, polled for up to kWaitTimeout.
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
    // The box is modal: the main window must be disabled for as long as it is open.
    check.that(IsWindowEnabled(sorvex.window()) == FALSE, "the main window waits while the box is open");

    // Esc posted to OK must leave the box open. OK, the close box and Return each close it, and
    // each is tried on a fresh box.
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
    // enter returns the text of any error box, so an empty string means the main window took the
    // push normally after the box closed.
    check.equal(enter(sorvex, "9"), "", "the main window works after the box");
    check.equal(sorvex.rows(), Rows{"9"}, "rows after the About box");
}

// An integer of the given number of digits, the first not 0, from a fixed sequence.
std::string digitsFrom(unsigned& state, size_t count)
{
    // A linear congruential sequence: state × 1103515245 + 12345, wrapping at 2^32 as unsigned
    // arithmetic does. Bits 16 and up, mod 10, give each digit. State 7 becomes 3429651764, and
    // 3429651764 >> 16 = 52332 gives the digit 2.
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        state = state * 1103515245u + 12345u;
        int digit = static_cast<int>((state >> 16) % 10);
        // Only a leading 0 is turned into 1, so the number keeps exactly `count` digits. The state
        // is updated in place, so a second call carries on the same sequence.
        text += static_cast<char>('0' + (i == 0 && digit == 0 ? 1 : digit));
    }
    return text;
}

LRESULT fieldLength(SorvexWindow& sorvex, int id)
{
    // WM_GETTEXTLENGTH counts the text the field actually holds, so a cut paste shows up as a
    // smaller number than the digits pasted.
    return SendMessageW(sorvex.control(id), WM_GETTEXTLENGTH, 0, 0);
}

// A number longer than an edit field takes by default, pasted as a user would: the
// field must hold all of it and "Enter" must push exactly that number, not a cut one.
// The settings fields keep a long paste whole too.
void pasteLongNumber(SorvexWindow& sorvex, Checks& check)
{
    // Above the default limit (30000 characters under Wine, 32767 under Windows); Wine's
    // controls take a time that grows with the square of a text's length.
    constexpr size_t kPastedDigits = 40000;  // digits
    // A fixed seed makes the 40000 digits the same on every run.
    unsigned state = 7;
    const std::string number = digitsFrom(state, kPastedDigits);
    // With Display empty, the row shows every digit, so it can be compared with the pasted text
    // character for character.
    sorvex.setText(IDC_DISPLAY, "");  // rows show every digit
    sorvex.paste(IDC_ARGUMENT, number);
    check.that(fieldLength(sorvex, IDC_ARGUMENT) == static_cast<LRESULT>(kPastedDigits),
               "the Argument field holds every pasted digit: " + std::to_string(fieldLength(sorvex, IDC_ARGUMENT)));
    check.equal(sorvex.click(IDC_ENTER).text, "", "Enter takes the pasted number");
    Rows rows = sorvex.rows();
    check.that(rows.size() == 1 && rows[0] == number,
               "the row is the pasted number, digit for digit: " + std::to_string(rows.empty() ? 0 : rows[0].size()) +
                   " characters");

    // Precision and Display must take the same 40000 characters without cutting them. The row
    // pushed earlier must then still equal the pasted number.
    for (int id : {IDC_PRECISION, IDC_DISPLAY}) {
        sorvex.paste(id, number);
        check.that(fieldLength(sorvex, id) == static_cast<LRESULT>(kPastedDigits),
                   "field " + std::to_string(id) + " holds every pasted digit: " + std::to_string(fieldLength(sorvex, id)));
    }
    check.that(sorvex.rows() == Rows{number}, "the row after the settings fields took the paste");
}

void emptyClipboard()
{
    // The clipboard is opened with no owner window; if another program holds it open, nothing is
    // emptied.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

// With every digit displayed, a selected row and an operator's result show numbers of
// a hundred thousand digits in "Last Argument". The field must show them at once (laid
// out as one line, Wine would take hours), and read or copied out of it they must be
// the number as it stands in its row, without the field's line breaks.
void longLastArgument(SorvexWindow& sorvex, Checks& check)
{
    // At Precision 100000 with every digit shown, pi's row is over 100000 characters long, the
    // point included.
    constexpr int kDigits = 100000;  // digits of pi
    sorvex.setText(IDC_PRECISION, std::to_string(kDigits));
    sorvex.setText(IDC_DISPLAY, "");
    sorvex.click(IDC_PI);
    // Selecting row 0 copies pi into Last Argument, which must then be read back whole and equal
    // to the row.
    sorvex.clickRow(0);
    const std::string pi = sorvex.rows().at(0);
    check.that(pi.size() > kDigits && pi.compare(0, 17, "3.141592653589793") == 0,
               "pi in full in its row: " + std::to_string(pi.size()) + " characters");
    check.that(sorvex.text(IDC_LAST_ARGUMENT) == pi, "the selected row in Last Argument, read back whole");
    HWND field = sorvex.control(IDC_LAST_ARGUMENT);
    // More than 1000 lines means the field wraps the number over many lines instead of laying it
    // out as one.
    LRESULT lines = SendMessageW(field, EM_GETLINECOUNT, 0, 0);
    check.that(lines > 1000, "shown in lines: " + std::to_string(lines));

    // The clipboard is emptied before each copy, so text left over from earlier cannot make a
    // check pass.
    emptyClipboard();
    SendMessageW(field, EM_SETSEL, 0, -1);
    SendMessageW(field, WM_COPY, 0, 0);
    check.that(SorvexWindow::clipboardText() == pi, "copying the whole field gives the number");
    emptyClipboard();
    // Five characters each side of where the second line starts, a line break among them.
    const LRESULT secondLine = SendMessageW(field, EM_LINEINDEX, 1, 0);
    SendMessageW(field, EM_SETSEL, secondLine - 5, secondLine + 5);
    // Character 3 is what Ctrl+C types. It is posted to the field itself and then flushed so the
    // copy happens before the clipboard is read.
    PostMessageW(field, WM_CHAR, 3, 0);  // Ctrl+C
    sorvex.flush();
    // The two characters before the second line are taken as the line break, so the first line
    // holds secondLine − 2 digits. If secondLine were 102, the selection 97–107 would hold 3
    // characters of pi, the break, and 5 more: pi.substr(97, 8).
    const size_t perLine = static_cast<size_t>(secondLine) - 2;
    check.equal(SorvexWindow::clipboardText(), pi.substr(perLine - 3, 8), "Ctrl+C across the end of the first line");

    // x² of this pi is another result of about a hundred thousand digits; it too must read back
    // whole from Last Argument.
    sorvex.click(IDC_SQUARE);
    check.that(sorvex.text(IDC_LAST_ARGUMENT) == sorvex.rows().at(0), "x^2's result in Last Argument, read back whole");
}

void exitMenu(SorvexWindow& sorvex, Checks& check)
{
    // Rows are pushed first so that Exit happens with a non-empty stack. The process must then end
    // with code 0 within kExitTimeout.
    enterAll(sorvex, {"1", "2"});
    sorvex.postMenuCommand(IDM_EXIT);
    int code = sorvex.waitForExit(kExitTimeout);
    check.that(code == 0, "File > Exit ends the process with exit code 0, got " + std::to_string(code));
}

void closeBox(SorvexWindow& sorvex, Checks& check)
{
    // Same as exitMenu, but through the close box's SC_CLOSE instead of the menu.
    enterAll(sorvex, {"1", "2"});
    PostMessageA(sorvex.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    int code = sorvex.waitForExit(kExitTimeout);
    check.that(code == 0, "the close box ends the process with exit code 0, got " + std::to_string(code));
}

void dataCommands(SorvexWindow& sorvex, Checks& check)
{
    // The Data window: its caption, its buttons, its style, and what Retrieve, Copy, Delete and
    // Load do to the two lists.
    DataWindowView data = openDataWindow(sorvex, check);
    check.equal(SorvexWindow::textOf(data.window), "Data", "caption");
    check.that(statisticsEnabled(sorvex), "Sum, Avg and stddev are enabled while the Data window is open");
    const struct {
        int id;
        const char* text;
    } buttons[] = {{IDC_RETRIEVE, "Retrieve"}, {IDC_DATA_COPY, "Copy"}, {IDC_DATA_DELETE, "Delete"}, {IDC_LOAD, "Load"}};
    for (const auto& button : buttons)
        check.equal(SorvexWindow::textOf(data.control(button.id)), button.text, "Data window button");
    // A tool window that no window owns, checked through its extended style and its owner.
    check.that((GetWindowLongA(data.window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0, "a tool window");
    check.that(GetWindow(data.window, GW_OWNER) == nullptr, "owned by no window");

    // Every Data button on an empty stack and an empty data list must show no error box.
    for (const auto& button : buttons)
        check.equal(sorvex.click(data.control(button.id)).text, "", std::string(button.text) + " on empty lists is silent");
    check.equal(data.rows(), Rows{}, "the empty stack and data list give nothing");
    check.equal(sorvex.rows(), Rows{}, "nothing is loaded from an empty data list");

    enterAll(sorvex, {"1", "2", "3"});
    sorvex.click(data.control(IDC_RETRIEVE));
    // Retrieve appends the whole stack to the data list, bottom first, and leaves the stack itself
    // untouched.
    check.equal(data.rows(), Rows{"1", "2", "3"}, "Retrieve copies the stack, bottom first");
    check.equal(sorvex.rows(), Rows{"1", "2", "3"}, "Retrieve leaves the stack");
    sorvex.click(data.control(IDC_RETRIEVE));
    check.equal(data.rows(), Rows{"1", "2", "3", "1", "2", "3"}, "a second Retrieve appends again");

    // Delete and Copy act on the last value whatever is selected: row 0 is selected, yet Copy
    // duplicates the last 2.
    sorvex.click(data.control(IDC_DATA_DELETE));
    check.equal(data.rows(), Rows{"1", "2", "3", "1", "2"}, "Delete drops the last value");
    data.select(0);
    sorvex.click(data.control(IDC_DATA_COPY));
    check.equal(data.rows(), Rows{"1", "2", "3", "1", "2", "2"}, "Copy duplicates the last value, not the selected");

    // "before" marks Last Argument; Load must push values without changing it.
    sorvex.setText(IDC_LAST_ARGUMENT, "before");
    // Index 2 is the first "3". After select(-1) clears the selection, Load falls back to the last
    // value, 2.
    data.select(2);
    sorvex.click(data.control(IDC_LOAD));
    check.equal(sorvex.rows(), Rows{"1", "2", "3", "3"}, "Load pushes the selected value");
    data.select(-1);
    sorvex.click(data.control(IDC_LOAD));
    check.equal(sorvex.rows(), Rows{"1", "2", "3", "3", "2"}, "Load without a selection pushes the last value");
    check.equal(sorvex.text(IDC_LAST_ARGUMENT), "before", "Load leaves Last Argument alone");

    // The rows keep the text they were given.
    clearStack(sorvex);
    // 12345 is retrieved at Display 25. The main list re-renders it at Display 3, but the data row
    // keeps the text it was retrieved with.
    enter(sorvex, "12345");
    sorvex.click(data.control(IDC_RETRIEVE));
    sorvex.setText(IDC_DISPLAY, "3");
    check.equal(sorvex.rows(), Rows{"1.23e4"}, "the main list follows Display");
    check.equal(data.rows().back(), "12345", "a data row keeps its text when Display changes");
    // A Retrieve made now renders at Display 3, so the new data row reads 1.23e4.
    sorvex.click(data.control(IDC_RETRIEVE));
    check.equal(data.rows().back(), "1.23e4", "a new data row is rendered with the current settings");
    sorvex.setText(IDC_DISPLAY, "25");

    // The keyboard: Esc does nothing, Return presses "Retrieve".
    size_t before = data.rows().size();
    // Key down then key up, the up with lParam 0xC0000001: repeat count 1, with the previous-state
    // and transition bits that a release carries.
    PostMessageA(data.control(IDC_DATA_LIST), WM_KEYDOWN, VK_ESCAPE, 1);
    PostMessageA(data.control(IDC_DATA_LIST), WM_KEYUP, VK_ESCAPE, 0xC0000001);
    data.flush();
    check.that(IsWindow(data.window) && IsWindowVisible(data.window), "Esc leaves the Data window open");
    PostMessageA(data.control(IDC_DATA_LIST), WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(data.control(IDC_DATA_LIST), WM_KEYUP, VK_RETURN, 0xC0000001);
    // Return in the list must add exactly one row, the stack's 12345, as Retrieve does.
    check.that(SorvexWindow::waitUntil([&] { return data.rows().size() == before + 1; }, kWaitTimeout),
               "Return in the list presses Retrieve");
    check.equal(data.rows().back(), "12345", "Return retrieved the stack");
}

std::string lastArgumentAfter(SorvexWindow& sorvex, int id)
{
    // Last Argument after a successful command, or "error: " with the message. A refused statistic
    // then fails the comparison and shows why.
    std::string message = sorvex.click(id).text;
    return message.empty() ? sorvex.text(IDC_LAST_ARGUMENT) : "error: " + message;
}

void statistics(SorvexWindow& sorvex, Checks& check)
{
    // Each case closes and reopens the Data window to start from an empty data list, retrieves the
    // values, and clears the stack down to a single 7 so that the three results land above it.
    DataWindowView data = openDataWindow(sorvex, check);
    const struct {
        Rows values;
        const char* sum;
        const char* average;
        // The deviations divide by n − 1. For 2,4,4,4,5,5,7,9 the mean is 5 and the squared
        // distances sum to 32; 32/7 ≈ 4.571, whose root is 2.138….
        const char* deviation;
    } cases[] = {
        {{"2", "4", "4", "4", "5", "5", "7", "9"}, "40", "5", "2.138089935299395077476427e0"},
        {{"1", "3"}, "4", "2", "1.414213562373095048801688e0"},
        {{"1", "1", "2"}, "4", "1.333333333333333333333333e0", "5.773502691896257645091487e-1"},
        {{"-2.5", "2.5"}, "0", "0", "3.535533905932737622004221e0"},
    };
    for (const auto& c : cases) {
        closeDataWindow(sorvex, check, data);
        clearStack(sorvex);
        enterAll(sorvex, c.values);
        data = openDataWindow(sorvex, check);
        sorvex.click(data.control(IDC_RETRIEVE));
        clearStack(sorvex);
        enter(sorvex, "7");  // stays below the results
        std::string name = "values " + std::to_string(c.values.size()) + " from " + c.values[0];
        check.equal(lastArgumentAfter(sorvex, IDC_SUM), c.sum, "Sum of " + name);
        check.equal(lastArgumentAfter(sorvex, IDC_AVERAGE), c.average, "Avg of " + name);
        check.equal(lastArgumentAfter(sorvex, IDC_STANDARD_DEVIATION), c.deviation, "stddev of " + name);
        check.equal(sorvex.rows(), Rows{"7", c.sum, c.average, c.deviation}, "rows of " + name);
        check.equal(data.rows(), c.values, "the data list stays");
    }

    // Too few values: the message, and nothing changes.
    sorvex.setText(IDC_LAST_ARGUMENT, "before");
    // With one value left and then none, Sum, Avg and stddev must each refuse with "Not enough
    // data" and a single OK, leaving the rows and Last Argument as they were.
    for (int values = 1; values >= 0; --values) {
        while (static_cast<int>(data.rows().size()) > values)
            sorvex.click(data.control(IDC_DATA_DELETE));
        Rows before = sorvex.rows();
        for (int id : {IDC_SUM, IDC_AVERAGE, IDC_STANDARD_DEVIATION}) {
            ErrorBox box = sorvex.click(id);
            check.equal(box.text, "Not enough data", "message with " + std::to_string(values) + " values");
            check.equal(box.buttons, Rows{"OK"}, "buttons of \"Not enough data\"");
        }
        check.equal(sorvex.rows(), before, "rows after \"Not enough data\"");
        check.equal(sorvex.text(IDC_LAST_ARGUMENT), "before", "Last Argument after \"Not enough data\"");
    }
}

// Whether the window is the one in front; Wine may take a moment to switch.
bool comesToFront(HWND window)
{
    // Polls the foreground window for up to kWaitTimeout.
    return SorvexWindow::waitUntil([&] { return GetForegroundWindow() == window; }, kWaitTimeout);
}

void dataReopen(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"1", "2"});
    check.that(statisticsDisabled(sorvex), "Sum, Avg and stddev start disabled");
    DataWindowView data = openDataWindow(sorvex, check);
    sorvex.click(data.control(IDC_RETRIEVE));
    check.equal(data.rows(), Rows{"1", "2"}, "retrieved");

    // The main window is put in front first, so that the Data window coming to the front can only
    // be caused by the second press of Data.
    check.that(SorvexWindow::bringToFront(sorvex.window()), "the main window is brought in front first");
    sorvex.click(IDC_DATA);
    check.that(comesToFront(data.window), "a second press of Data brings the Data window to the front");
    check.that(sorvex.windowCount("Data") == 1, "and opens no second one");
    check.equal(data.rows(), Rows{"1", "2"}, "the open window keeps its list");

    // The statistics buttons are greyed once the window closes. The commands are sent straight to
    // the main window, as a press still queued from before the close would arrive, and they must
    // do nothing.
    closeDataWindow(sorvex, check, data);
    // A press that reaches the main window after the close finds no Data window.
    for (int id : {IDC_SUM, IDC_AVERAGE, IDC_STANDARD_DEVIATION})
        SendMessageW(sorvex.window(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(sorvex.control(id)));
    check.that(sorvex.ownedWindow("Error!") == nullptr, "Sum, Avg, stddev after the close show nothing");
    check.equal(sorvex.rows(), Rows{"1", "2"}, "and change nothing");

    // A reopened Data window starts with an empty list and enables the statistics again.
    data = openDataWindow(sorvex, check);
    check.that(statisticsEnabled(sorvex), "reopening enables Sum, Avg and stddev");
    check.equal(data.rows(), Rows{}, "reopening shows an empty data list");
    closeDataWindow(sorvex, check, data);

    // Two presses in a row, the second before the window exists: one window.
    PostMessageA(sorvex.window(), WM_COMMAND, MAKEWPARAM(IDC_DATA, BN_CLICKED), 0);
    PostMessageA(sorvex.window(), WM_COMMAND, MAKEWPARAM(IDC_DATA, BN_CLICKED), 0);
    sorvex.flush();
    check.that(SorvexWindow::waitUntil([&] { return (data.window = sorvex.anyWindow("Data")) != nullptr; },
                                       kWaitTimeout),
               "two quick presses open the Data window");
    if (!data.window)
        return;
    sorvex.click(data.control(IDC_RETRIEVE));  // through both threads and back
    sorvex.flush();
    data.flush();
    check.that(sorvex.windowCount("Data") == 1, "two quick presses open one Data window");
    check.equal(data.rows(), Rows{"1", "2"}, "the one window works");
}

// The driver's own clicks, from a second thread of the driver.
struct ClickScript {
    // The Sorvex whose windows are clicked; it is shared by both driver threads.
    SorvexWindow* sorvex;
    std::vector<HWND> buttons;  // clicked in turn
    // How many times the whole list of buttons is clicked.
    int rounds;
};

DWORD WINAPI runClickScript(void* scriptAddress)
{
    // The thread entry point. It clicks every button in turn for each round. The script must
    // outlive the thread, which the callers ensure by waiting for it before returning.
    ClickScript& script = *static_cast<ClickScript*>(scriptAddress);
    for (int round = 0; round < script.rounds; ++round)
        for (HWND button : script.buttons)
            script.sorvex->click(button);
    return 0;
}

// Both windows at work at once: "Retrieve" and "Load" clicked from one driver thread,
// "Copy" and "Delete" of the main window from another. Every value is 7, so whatever
// the interleaving, the lists must hold only 7s, the stack must have gained one per
// Load, and the statistics must agree with the data list's rows.
void dataConcurrent(SorvexWindow& sorvex, Checks& check)
{
    constexpr int kRounds = 40;
    enter(sorvex, "7");
    DataWindowView data = openDataWindow(sorvex, check);
    // Retrieve and Load are clicked from a second thread while this thread clicks Copy and Delete
    // of the main window.
    ClickScript dataScript{&sorvex, {data.control(IDC_RETRIEVE), data.control(IDC_LOAD)}, kRounds};
    HANDLE dataClicker = CreateThread(nullptr, 0, runClickScript, &dataScript, 0, nullptr);
    ClickScript mainScript{&sorvex, {sorvex.control(IDC_COPY), sorvex.control(IDC_DELETE)}, kRounds};
    runClickScript(&mainScript);
    // The Data thread gets up to ten times the usual wait, since its 80 clicks compete with the
    // main thread's.
    check.that(WaitForSingleObject(dataClicker, 10 * kWaitTimeout) == WAIT_OBJECT_0, "the Data window's clicks end");
    CloseHandle(dataClicker);

    Rows stack = sorvex.rows();
    Rows values = data.rows();
    std::printf("after %d clicks on each side: %zu arguments, %zu values\n", 2 * kRounds, stack.size(), values.size());
    // Copy followed by Delete leaves the stack's length unchanged, so only the 40 Loads add rows:
    // 1 + 40 sevens in all.
    check.that(stack == Rows(1 + kRounds, "7"), "the stack gained one 7 per Load: " + std::to_string(stack.size()));
    // Each round's Retrieve copies at least one 7, since the stack never empties, so there are at
    // least 40 values. Sum must then be 7 times their count; 50 values give "350".
    check.that(values.size() >= kRounds && values == Rows(values.size(), "7"),
               "the data list holds 7s only: " + std::to_string(values.size()));
    check.equal(lastArgumentAfter(sorvex, IDC_SUM), std::to_string(7 * values.size()), "Sum agrees with the rows");
    check.equal(lastArgumentAfter(sorvex, IDC_STANDARD_DEVIATION), "0", "stddev of equal values");
}

// Ends the program with the Data window open and checks the exit code.
void expectCleanExit(SorvexWindow& sorvex, Checks& check, const std::string& how)
{
    // The caller has already posted the close or Exit; this only waits for the process to end and
    // checks its code.
    int code = sorvex.waitForExit(kExitTimeout);
    check.that(code == 0, how + " ends the process with exit code 0, got " + std::to_string(code));
}

void dataCloseBox(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"1", "2"});
    DataWindowView data = openDataWindow(sorvex, check);
    // A Retrieve first, so that the Data window has rows and has been used when the program is
    // closed.
    sorvex.click(data.control(IDC_RETRIEVE));
    PostMessageA(sorvex.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    expectCleanExit(sorvex, check, "the close box with the Data window open");
}

void dataExitMenu(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"1", "2"});
    DataWindowView data = openDataWindow(sorvex, check);
    sorvex.click(data.control(IDC_RETRIEVE));
    sorvex.postMenuCommand(IDM_EXIT);
    expectCleanExit(sorvex, check, "File > Exit with the Data window open");
}

// The main window closes while the Data window is still opening, or while its thread
// waits for a Retrieve of many rows: each in a Sorvex of its own.
void dataExitRace(SorvexWindow& sorvex, Checks& check)
{
    // Data and the close box are posted back to back, so the close is handled while the Data
    // window may still be opening.
    PostMessageA(sorvex.window(), WM_COMMAND, MAKEWPARAM(IDC_DATA, BN_CLICKED), 0);
    PostMessageA(sorvex.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    expectCleanExit(sorvex, check, "the close box right after Data");

    // A second Sorvex, because the first has just ended; here Exit races the opening instead of
    // the close box.
    SorvexWindow exiting;
    PostMessageA(exiting.window(), WM_COMMAND, MAKEWPARAM(IDC_DATA, BN_CLICKED), 0);
    exiting.postMenuCommand(IDM_EXIT);
    expectCleanExit(exiting, check, "File > Exit right after Data");

    SorvexWindow busy;
    // 300 rows make each Retrieve long enough for the close to come while one is under way.
    for (int i = 0; i < 300; ++i)
        enter(busy, std::to_string(i));
    DataWindowView data = openDataWindow(busy, check);
    ClickScript retrieving{&busy, {data.control(IDC_RETRIEVE)}, 3};
    HANDLE clicker = CreateThread(nullptr, 0, runClickScript, &retrieving, 0, nullptr);
    // The close is posted only once some rows have reached the data list, so it lands during the
    // Retrieves.
    check.that(SorvexWindow::waitUntil([&] { return !data.rows().empty(); }, kWaitTimeout), "Retrieve under way");
    PostMessageA(busy.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    expectCleanExit(busy, check, "the close box during Retrieve");
    // The clicker thread is waited for before its handle is closed. Its clicks may find the window
    // already gone.
    WaitForSingleObject(clicker, kWaitTimeout);
    CloseHandle(clicker);
}

// Timings of the real window under Wine; printed, never asserted.
void benchmark(SorvexWindow& sorvex, Checks& check)
{
    constexpr int kArguments = 1000;
    std::printf("window ready %.2f s after the start\n", sorvex.startSeconds());
    // A Delete on the empty stack measures the round trip of a click that changes nothing.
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
    // The earlier Copy added one row, so this Copy runs on kArguments + 1 rows.
    std::printf("one Copy on %d arguments sent as WM_COMMAND, no click: %.1f ms\n", kArguments + 1,
                1000 * copyCommand);
    double display = secondsOf([&] { sorvex.setText(IDC_DISPLAY, "5"); });
    // After both Copies there are kArguments + 2 rows, which are re-rendered here.
    std::printf("Display set to 5 (two refreshes of %d rows): %.1f ms\n", kArguments + 2, 1000 * display);
    double scientific = secondsOf([&] { sorvex.click(IDC_SCIENTIFIC); });
    std::printf("Scientific clicked (one refresh of %d rows): %.1f ms\n", kArguments + 2, 1000 * scientific);
    // 1000 pushes plus the two Copies: 1002 rows.
    check.that(sorvex.rows().size() == kArguments + 2, "every row is there");
}

// A value of 100 digits, 50 of them behind the point, from a fixed sequence.
std::string hundredDigits(unsigned& state)
{
    // 100 digits from the sequence, with a point inserted at index 50: 50 digits before it and 50
    // after.
    return digitsFrom(state, 100).insert(50, ".");
}

// Timings of the Data window under Wine, medians of a few runs; printed, never asserted.
void benchmarkData(SorvexWindow& sorvex, Checks& check)
{
    constexpr int kValues = 1000;
    constexpr int kRuns = 5;
    // A fixed seed gives the same thousand values on every run.
    unsigned state = 1;
    for (int i = 0; i < kValues; ++i)
        enter(sorvex, hundredDigits(state));
    std::vector<double> retrieving;
    DataWindowView data;
    // The window is closed after each timed Retrieve except the last, so every Retrieve fills an
    // empty list. The last window stays open, holding the values the statistics are computed from.
    for (int run = 0; run < kRuns; ++run) {
        data = openDataWindow(sorvex, check);
        retrieving.push_back(secondsOfCommand(data.window, IDC_RETRIEVE));
        if (run + 1 < kRuns)
            closeDataWindow(sorvex, check, data);
    }
    std::printf("Retrieve of %d arguments of 100 digits (into an empty data list): median %.1f ms of %d\n", kValues,
                1000 * median(retrieving), kRuns);
    const struct {
        int id;
        const char* name;
    } statistics[] = {{IDC_SUM, "Sum"}, {IDC_AVERAGE, "Avg"}, {IDC_STANDARD_DEVIATION, "stddev"}};
    for (const auto& statistic : statistics) {
        std::vector<double> runs;
        for (int run = 0; run < kRuns; ++run)
            runs.push_back(secondsOfCommand(sorvex.window(), statistic.id));
        std::printf("%s of %d values of 100 digits: median %.1f ms of %d\n", statistic.name, kValues,
                    1000 * median(runs), kRuns);
    }
    check.that(data.rows().size() == kValues, "every value retrieved");
    // Each statistic is run 5 times and each run is expected to push one result: 1000 + 3 × 5 =
    // 1015 rows.
    check.that(sorvex.rows().size() == kValues + 3 * kRuns, "every statistic pushed");
}

// Draws the window now and prints its place on the screen for the picture.
void showPlace(HWND shown, Checks& check)
{
    // RDW_UPDATENOW paints the window and its children before its place is printed, so the picture
    // can be taken at once.
    RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT place;
    GetWindowRect(shown, &place);
    // Left, top, width and height, in screen coordinates.
    std::printf("window %ld %ld %ld %ld\n", place.left, place.top, place.right - place.left, place.bottom - place.top);
    // Records a single pass, so the run ends with a result for the picture scenarios.
    check.that(true, "posed");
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
    // Text left in the field without Enter, so that it shows in the picture.
    sorvex.setText(IDC_ARGUMENT, "5e3");
    HWND shown = withAbout ? openAboutBox(sorvex, check) : sorvex.window();
    if (!shown)
        return;
    sorvex.flush();
    showPlace(shown, check);
}

// Leaves Sorvex running with the Data window open, a few values in it and one row
// selected, for a screenshot.
void poseData(SorvexWindow& sorvex, Checks& check)
{
    enterAll(sorvex, {"12345", "1", "3"});
    sorvex.click(IDC_DIVIDE);
    sorvex.click(IDC_PI);
    enterAll(sorvex, {"-2.5", "5e3"});
    DataWindowView data = openDataWindow(sorvex, check);
    sorvex.click(data.control(IDC_RETRIEVE));
    // Index 1 is selected, so that the picture shows a selected row.
    data.select(1);
    sorvex.flush();
    data.flush();
    showPlace(data.window, check);
}

// Leaves Sorvex running with Help > Keys open, for a screenshot.
void poseKeys(SorvexWindow& sorvex, Checks& check)
{
    // Help > Keys is awaited as an owned window with that caption; its place is printed only if it
    // came.
    sorvex.postMenuCommand(IDM_KEYS);
    HWND keys = nullptr;
    check.that(SorvexWindow::waitUntil([&] { return (keys = sorvex.ownedWindow("Keys")) != nullptr; }, kWaitTimeout),
               "Help > Keys opens");
    if (keys)
        showPlace(keys, check);
}

// The words after the scenario's name.
std::vector<std::string> scenarioOptions;

struct Scenario {
    const char* name;
    std::function<void(SorvexWindow&, Checks&)> run;
    // When set, main detaches Sorvex so that it keeps running after the driver ends, for a picture
    // or for an outside check.
    bool keepsRunning;  // leaves Sorvex open when it ends
};

// argv[1] must match a name exactly, and the first match runs. The lambdas pass scenarioOptions to
// the scenarios that take options; the order here is also the order of the usage line.
const Scenario kScenarios[] = {
    {"start_state", startState, false},
    {"keyboard", keyboard, false},
    {"stack_commands", stackCommands, false},
    {"operators", operators, false},
    {"generators", generators, false},
    {"logarithms_menu", logarithmsMenu, false},
    {"errors", errors, false},
    {"settings", settings, false},
    {"functions_menu", functionsMenu, false},
    {"about", about, false},
    {"exit_menu", exitMenu, false},
    {"close_box", closeBox, false},
    {"paste_long_number", pasteLongNumber, false},
    {"long_last_argument", longLastArgument, false},
    {"data_commands", dataCommands, false},
    {"statistics", statistics, false},
    {"data_reopen", dataReopen, false},
    {"data_concurrent", dataConcurrent, false},
    {"data_close_box", dataCloseBox, false},
    {"data_exit_menu", dataExitMenu, false},
    {"data_exit_race", dataExitRace, false},
    {"focus_after_commands", focusAfterCommands, false},
    {"keypad_operators", keypadOperators, false},
    {"undo_keys", undoKeys, false},
    {"integer_commands", integerCommands, false},
    {"copy_number", copyNumber, false},
    {"paste_number", pasteNumber, false},
    {"data_window_place", dataWindowPlace, false},
    {"swap_key", swapKey, false},
    {"long_command", longCommand, false},
    {"long_command_close", longCommandClose, false},
    {"long_command_cancels", longCommandCancels, false},
    {"soak", [](SorvexWindow& s, Checks& c) { soak(s, c, soakOptionsFrom(scenarioOptions)); }, false},
    {"keep_stack", keepStack, false},
    {"file_commands", fileCommands, false},
    {"file_cancel", fileCancel, false},
    {"save_factorial", [](SorvexWindow& s, Checks& c) { saveFactorial(s, c, scenarioOptions); }, false},
    {"save_stack_for_sorvexc", [](SorvexWindow& s, Checks& c) { saveStackForSorvexc(s, c, scenarioOptions); }, false},
    {"layout", [](SorvexWindow& s, Checks& c) { layoutAtScale(s, c, scenarioOptions); }, true},
    {"benchmark-files", benchmarkFiles, false},
    {"benchmark", benchmark, false},
    {"benchmark-data", benchmarkData, false},
    {"benchmark-clipboard", benchmarkClipboard, false},
    {"benchmark-stack", benchmarkStack, false},
    {"benchmark-quick", benchmarkQuickCommands, false},
    {"benchmark-cancel", benchmarkCancels, false},
    {"benchmark-ten-million", benchmarkTenMillion, false},
    {"pose-main", [](SorvexWindow& s, Checks& c) { pose(s, c, false); }, true},
    {"pose-about", [](SorvexWindow& s, Checks& c) { pose(s, c, true); }, true},
    {"pose-data", poseData, true},
    {"pose-edit-menu", poseEditMenu, true},
    {"pose-stack-menu", poseStackMenu, true},
    {"pose-keys", poseKeys, true},
    {"pose-progress",
     [](SorvexWindow& s, Checks& c) {
         if (poseProgress(s, c))
             showPlace(s.window(), c);
     },
     true},
};

}  // namespace

int main(int argc, char** argv)
{
    // stdout is unbuffered, so timings and check results reach the output as they are printed.
    setvbuf(stdout, nullptr, _IONBF, 0);
    for (const Scenario& scenario : kScenarios) {
        // With no scenario name, nothing matches and the loop falls through to the usage line.
        if (argc < 2 || std::strcmp(argv[1], scenario.name) != 0)
            continue;
        scenarioOptions.assign(argv + 2, argv + argc);
        Checks check;
        try {
            // Sorvex is started inside the try, so a failed start is recorded as a failed check,
            // as is any exception the scenario throws.
            SorvexWindow sorvex;
            scenario.run(sorvex, check);
            if (scenario.keepsRunning)
                sorvex.detach();
        } catch (const std::exception& error) {
            check.that(false, error.what());
        }
        // The scenario's own result from check.finish.
        return check.finish();
    }
    std::printf("usage: sorvex_e2e SCENARIO [OPTIONS...], one of:");
    for (const Scenario& scenario : kScenarios)
        std::printf(" %s", scenario.name);
    std::printf("\n");
    // An unknown or missing scenario name ends with code 2 after listing every name.
    return 2;
}
