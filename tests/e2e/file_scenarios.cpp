/*
 * End-to-end scenarios for a running Sorvex. Each takes the main window's driver and a Checks
 * record. It works the program through posted menu commands, clicks and the standard file boxes,
 * then checks rows, files and exit codes. keepStack and the second half of benchmarkFiles first
 * end the given run, then start fresh runs with SORVEX_STATE_DIR naming a new folder. Every file
 * command goes on after its box has closed, so awaitCommandEnd, awaitErrorBox or a cancel follows
 * each chooseFile before results are read. saveFactorial, saveStackForSorvexc and layoutAtScale
 * take their folder or expected DPI from the first option.
 */
#include "file_scenarios.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "file_box_view.h"
#include "resources/resource_ids.h"

namespace {

using Rows = std::vector<std::string>;

std::string readFile(const std::string& path)
{
    // Binary mode keeps each "\r\n" as two bytes, which the checks compare exactly. A file that
    // cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes)
{
    // The temporary stream is flushed and closed at the end of the statement, before the program
    // opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

bool fileExists(const std::string& path)
{
    // Any attributes count, so a folder of that name also exists.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void exitByMenu(SorvexWindow& sorvex, Checks& check)
{
    sorvex.postMenuCommand(IDM_EXIT);
    // The exit code is put into the check's text, so a failure shows what came back.
    const int code = sorvex.waitForExit(kExitTimeout);
    check.that(code == 0, "File > Exit ends with exit code 0, got " + std::to_string(code));
}

void exitByCloseBox(SorvexWindow& sorvex, Checks& check)
{
    PostMessageA(sorvex.window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    const int code = sorvex.waitForExit(kExitTimeout);
    check.that(code == 0, "the close box ends with exit code 0, got " + std::to_string(code));
}

// The choice as stored. Under Wine the menu's check mark cannot be read from another
// process.
bool keepingChosen(const std::string& folder)
{
    // Only exactly "1\r\n" counts as on. A folder without keep_stack.txt reads as empty, so
    // keeping counts as off there.
    return readFile(folder + "\\keep_stack.txt") == "1\r\n";
}

void toggleKeeping(SorvexWindow& sorvex)
{
    sorvex.postMenuCommand(IDM_KEEP_STACK);
    // flush returns once the main window has handled the toggle, so the stored choice can be read
    // right after.
    sorvex.flush();
}

// The rows a start shows once it has pushed what was kept: they come just after the
// settings' fields are filled.
bool showsRows(SorvexWindow& sorvex, const Rows& rows)
{
    // Polls instead of reading once, because the kept rows arrive after the window has first
    // shown.
    return SorvexWindow::waitUntil([&] { return sorvex.rows() == rows; }, kWaitTimeout);
}

// A file of `count` random numbers of `digits` digits each, in the file format.
std::string longNumbers(int count, int digits)
{
    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(12345);
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        // The first digit runs from 1 to 9, so no number has a leading zero. Each line is digits
        // characters plus two for "\r\n". For example, count 2 and digits 3 give 10 bytes.
        bytes += static_cast<char>('1' + random() % 9);
        for (int d = 1; d < digits; ++d)
            bytes += static_cast<char>('0' + random() % 10);
        bytes += "\r\n";
    }
    return bytes;
}

// A file of 4 * 10^7 digits: reading or writing it takes some tenths of a second
// under Wine, whether or not the progress window comes up meanwhile.
constexpr int kCancelledNumbers = 40;
constexpr int kCancelledDigits = 1000000;

// Presses Esc in the main window as soon as the box of a file command has gone, while
// the command reads or writes, and waits for the command's end.
bool cancelByEsc(SorvexWindow& sorvex)
{
    // IDCANCEL is the command Esc produces in a dialog. It is posted right after chooseFile
    // returns, and awaitCommandEnd then waits for the cancelled command to finish.
    sorvex.postMenuCommand(IDCANCEL);
    return awaitCommandEnd(sorvex);
}

}  // namespace

void keepStack(SorvexWindow& sorvex, Checks& check)
{
    // The given run is ended first, so every run below starts after SORVEX_STATE_DIR names the new
    // folder.
    exitByMenu(sorvex, check);
    const std::string folder = newTemporaryFolder();
    SetEnvironmentVariableA("SORVEX_STATE_DIR", folder.c_str());
    check.that(!keepingChosen(folder), "keeping starts off");

    Rows kept;
    {
        SorvexWindow run;
        // Typed numbers, a factorial and pi give the kept stack rows of several kinds.
        enterAll(run, {"1", "-2.5", "3e40", "7"});
        run.click(IDC_FACTORIAL);
        run.click(IDC_PI);
        toggleKeeping(run);
        check.that(keepingChosen(folder), "keeping on once chosen");
        // Read while the run is still up, to compare against the next start.
        kept = run.rows();
        exitByMenu(run, check);
    }
    {
        SorvexWindow run;
        check.that(showsRows(run, kept), "the next start shows the kept rows");
        check.equal(run.rows(), kept, "kept rows");
        check.that(keepingChosen(folder), "still on");
        // Only the rows come back; the three fields show their usual start values.
        check.equal(run.text(IDC_PRECISION), "1024", "Precision as at every start");
        check.equal(run.text(IDC_DISPLAY), "25", "Display as at every start");
        check.equal(run.text(IDC_LAST_ARGUMENT), "", "Last Argument as at every start");
        toggleKeeping(run);
        check.that(!keepingChosen(folder), "off once chosen again");
        // With keeping off, this 9 must not reach the next start.
        enter(run, "9");
        exitByCloseBox(run, check);
    }
    {
        SorvexWindow run;
        // Nothing is awaited by rows here, so flush makes sure the start has settled before the
        // rows are read as empty.
        run.flush();
        check.equal(run.rows(), Rows{}, "with keeping off, the start is empty");
        // Keeping goes on again, so the close-box exit below stores 4 and 5.
        toggleKeeping(run);
        enterAll(run, {"4", "5"});
        exitByCloseBox(run, check);
    }
    check.equal(readFile(folder + "\\stack.txt"), "4\r\n5\r\n", "the state file");

    // The second line is not a number, so the file as a whole is damaged.
    const std::string damaged = "1\r\nabc\r\n";
    writeFile(folder + "\\stack.txt", damaged);
    {
        SorvexWindow run;
        run.flush();
        check.equal(run.rows(), Rows{}, "a damaged state file starts an empty stack");
        check.that(!run.ownedWindow("Error!"), "and shows no box");
        // The damaged file must survive byte for byte under its new name.
        check.equal(readFile(folder + "\\stack.damaged.txt"), damaged, "the damaged file, kept aside");
        enter(run, "6");
        exitByMenu(run, check);
    }
    {
        SorvexWindow run;
        check.that(showsRows(run, {"6"}), "the start after it shows what that run kept");
        // Windows ends the session, and then the process, without File > Exit.
        enter(run, "8");
        // Sent, so this returns once the window has handled WM_ENDSESSION with TRUE. The stack
        // must be stored by then, because no exit follows.
        SendMessageA(run.window(), WM_ENDSESSION, TRUE, 0);
    }
    // The 6 shown at this start, then the 8 entered before the session ended.
    check.equal(readFile(folder + "\\stack.txt"), "6\r\n8\r\n", "the stack kept as the session ended");
    // A later good save does not replace the file kept aside earlier.
    check.equal(readFile(folder + "\\stack.damaged.txt"), damaged, "the damaged file, not written over");

    // Keeping on and no state file: an empty start, and the exit keeps the stack
    // without a word.
    DeleteFileA((folder + "\\stack.txt").c_str());
    {
        SorvexWindow run;
        run.flush();
        check.equal(run.rows(), Rows{}, "without a state file, the start is empty");
        enter(run, "3");
        exitByMenu(run, check);
    }
    // keep_stack.txt still says on, so the exit creates stack.txt again.
    check.equal(readFile(folder + "\\stack.txt"), "3\r\n", "the state file made anew");
}

void fileCommands(SorvexWindow& sorvex, Checks& check)
{
    const std::string folder = newTemporaryFolder();
    const std::string stackPath = folder + "\\stack.txt";
    // The 30-digit integer shows whether saving keeps every digit.
    enterAll(sorvex, {"1", "-2.5", "123456789012345678901234567890"});
    const Rows rows = sorvex.rows();
    check.that(chooseFile(sorvex, IDM_SAVE_STACK, "Save Stack", stackPath), "Save Stack's box");
    check.that(awaitCommandEnd(sorvex), "Save Stack ends");
    check.equal(takeErrorBox(sorvex).text, "", "Save Stack's message");
    check.equal(readFile(stackPath), "1\r\n-2.5\r\n123456789012345678901234567890\r\n", "the saved stack, every digit");

    check.that(chooseFile(sorvex, IDM_OPEN_STACK, "Open Stack", stackPath), "Open Stack's box");
    check.that(awaitCommandEnd(sorvex), "Open Stack ends");
    check.equal(takeErrorBox(sorvex).text, "", "Open Stack's message");
    // Open Stack pushes on top of what is there, so the expected rows are the three rows followed
    // by the same three again.
    Rows twice = rows;
    twice.insert(twice.end(), rows.begin(), rows.end());
    check.equal(sorvex.rows(), twice, "Open Stack pushes the file's numbers");

    // Saving over a file replaces it whole, with nothing left beside it.
    check.that(chooseFile(sorvex, IDM_SAVE_STACK, "Save Stack", stackPath), "Save Stack over the file");
    check.that(awaitCommandEnd(sorvex), "Save Stack ends");
    check.equal(readFile(stackPath),
                "1\r\n-2.5\r\n123456789012345678901234567890\r\n1\r\n-2.5\r\n123456789012345678901234567890\r\n",
                "the file replaced");
    // Checks that no ".saving" file is left beside the saved file.
    check.that(!fileExists(stackPath + ".saving"), "no temporary file left");

    const std::string badPath = folder + "\\bad.txt";
    writeFile(badPath, "1\r\n2\r\n1e-5\r\n");
    check.that(chooseFile(sorvex, IDM_OPEN_STACK, "Open Stack", badPath), "Open Stack of a bad file");
    check.equal(awaitErrorBox(sorvex).text, "Invalid Number in line 3", "the bad file's message");
    // The first two valid lines are not pushed either; a failed open leaves the stack unchanged.
    check.equal(sorvex.rows(), twice, "nothing pushed from a bad file");

    // Index 1 is the second row, -2.5, in the doubled stack of 1, -2.5, the 30-digit number, then
    // the same three again.
    sorvex.clickRow(1);
    const std::string numberPath = folder + "\\number.txt";
    check.that(chooseFile(sorvex, IDM_SAVE_NUMBER, "Save Number", numberPath), "Save Number's box");
    check.that(awaitCommandEnd(sorvex), "Save Number ends");
    check.equal(readFile(numberPath), "-2.5\r\n", "Save Number of the selected row");

    clearStack(sorvex);
    sorvex.postMenuCommand(IDM_SAVE_NUMBER);
    HWND box = nullptr;
    SorvexWindow::waitUntil([&] { return (box = sorvex.ownedWindow("Error!")) != nullptr; }, kWaitTimeout);
    // With no error box within the wait, box stays null and an empty string is compared, so the
    // check fails with that text.
    check.equal(box ? takeErrorBox(sorvex).text : "", "Not enough arguments", "Save Number of an empty stack");
    check.that(!sorvex.ownedWindow("Save Number"), "no box to choose a file");
}

void saveFactorial(SorvexWindow& sorvex, Checks& check, const std::vector<std::string>& options)
{
    // options[0] is the folder to save in. Without it, the scenario records one failure and stops.
    if (options.empty()) {
        check.that(false, "the folder to save in is missing");
        return;
    }
    enter(sorvex, "1000000");
    sorvex.click(IDC_FACTORIAL);
    // Display 0: "Last Argument" shows 1 048 576 digits and the exponent, not all.
    sorvex.setText(IDC_DISPLAY, "0");
    sorvex.clickRow(0);
    const std::string shown = sorvex.text(IDC_LAST_ARGUMENT);
    // The 8 is the length of "e5565708". Before it come 1048577 characters.
    check.that(shown.size() == 1048577 + 8 && shown.substr(shown.size() - 8) == "e5565708",
               "Last Argument shows 1048576 digits and e5565708, got " + std::to_string(shown.size()) + " characters");
    // Passing -1 clears the list box's selection, which clickRow(0) left set, before Save Number
    // runs.
    SendMessageA(sorvex.control(IDC_ARGUMENT_LIST), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    const std::string path = options[0] + "\\factorial.txt";
    check.that(chooseFile(sorvex, IDM_SAVE_NUMBER, "Save Number", path), "Save Number's box");
    check.that(awaitCommandEnd(sorvex), "Save Number ends");
    check.equal(takeErrorBox(sorvex).text, "", "Save Number's message");
    // The file holds 5565709 digits plus the two bytes of "\r\n": the whole number, not the cut
    // form shown.
    check.that(readFile(path).size() == 5565709 + 2, "a file of 5565709 digits and a line end");
}

void saveStackForSorvexc(SorvexWindow& sorvex, Checks& check, const std::vector<std::string>& options)
{
    if (options.empty()) {
        check.that(false, "the folder to save in is missing");
        return;
    }
    // Typed numbers in every form, and results at a precision of 1000.
    enterAll(sorvex, {"1", "-2.5", "3e40", ".000125", "-123456789012345678901234567890.0625"});
    // Set before 2, the square root, pi and 100!, so those results come out at a precision of
    // 1000.
    sorvex.setText(IDC_PRECISION, "1000");
    enter(sorvex, "2");
    sorvex.click(IDC_SQUARE_ROOT);
    sorvex.click(IDC_PI);
    enter(sorvex, "100");
    sorvex.click(IDC_FACTORIAL);
    check.that(awaitCommandEnd(sorvex), "the commands end");
    // Five typed rows, plus 2, replaced by its root, plus pi, plus 100, replaced by its factorial:
    // 8 rows.
    check.that(sorvex.rows().size() == 8, "eight rows, got " + std::to_string(sorvex.rows().size()));
    const std::string path = options[0] + "\\stack.txt";
    check.that(chooseFile(sorvex, IDM_SAVE_STACK, "Save Stack", path), "Save Stack's box");
    check.that(awaitCommandEnd(sorvex), "Save Stack ends");
    check.equal(takeErrorBox(sorvex).text, "", "Save Stack's message");
    check.that(fileExists(path), "the stack saved");
}

namespace {

// Shared with checkControl through the LPARAM of EnumChildWindows; one instance lives for each
// layoutAtScale call.
struct LayoutCheck {
    Checks& check;
    HWND window;
    RECT client;  // the window's client area, on the screen
    HFONT font;   // the dialog's font at this scale
    int margin;   // pixels a push button keeps on each side of its text: border and focus frame
};

std::string classOf(HWND control)
{
    char name[64];
    // Names longer than 63 characters are cut. Button and Static fit.
    GetClassNameA(control, name, sizeof name);
    return name;
}

// A control lies within the window, and the text of a button, check box or label fits
// within the control on one line.
BOOL CALLBACK checkControl(HWND control, LPARAM layoutAddress)
{
    LayoutCheck& layout = *reinterpret_cast<LayoutCheck*>(layoutAddress);
    // EnumChildWindows visits grandchildren too. Only the window's direct children are checked.
    if (GetParent(control) != layout.window)
        return TRUE;
    RECT place;
    GetWindowRect(control, &place);
    const std::string text = SorvexWindow::textOf(control);
    const std::string name = classOf(control) + " \"" + text + "\"";
    RECT inside;
    // Both rectangles are in screen coordinates. The intersection equals the control's rectangle
    // only when the control lies wholly inside the client area.
    layout.check.that(IntersectRect(&inside, &place, &layout.client) && EqualRect(&inside, &place),
                      name + " lies within the window");
    const std::string kind = classOf(control);
    // Only labelled Button and Static controls are measured, and check boxes are Buttons too.
    // Other controls are only checked for placement.
    if (text.empty() || (kind != "Button" && kind != "Static"))
        return TRUE;
    HDC dc = GetDC(control);
    // The text is measured in the dialog font at this scale. The previous font is put back before
    // the DC is released.
    HGDIOBJ previous = SelectObject(dc, layout.font);
    SIZE size;
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    RECT area;
    GetClientRect(control, &area);
    const bool isButton = kind == "Button";
    // A check box's text stands beside its box, as wide as the text is high.
    const LONG room = area.right - (isButton ? 2 * layout.margin : 0) -
                      ((GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX ? size.cy : 0);
    layout.check.that(size.cx <= room && size.cy <= area.bottom,
                      name + ": text of " + std::to_string(size.cx) + " x " + std::to_string(size.cy) +
                          " pixels in room for " + std::to_string(room) + " x " + std::to_string(area.bottom));
    return TRUE;
}

}  // namespace

void layoutAtScale(SorvexWindow& sorvex, Checks& check, const std::vector<std::string>& options)
{
    // This process measures at the screen's own scale, like the window it looks at.
    SetProcessDPIAware();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // options[0], when given, is the expected DPI; otherwise 96 is expected.
    check.equal(std::to_string(dpi), options.empty() ? "96" : options[0], "dots per inch");

    LayoutCheck layout{check, sorvex.window(), {}, nullptr, GetSystemMetrics(SM_CXEDGE) + 1};
    GetClientRect(layout.window, &layout.client);
    // The RECT's two corners are passed as two POINTs and made screen coordinates, to match
    // GetWindowRect for each control.
    MapWindowPoints(layout.window, nullptr, reinterpret_cast<POINT*>(&layout.client), 2);
    // 333 x 207 dialog units; a dialog unit grows with the font, about 1.5 pixels
    // across and 1.6 down at 96 dots per inch.
    const LONG width = layout.client.right - layout.client.left;
    // At 96 DPI the width must lie in 450 to 600 pixels. At 144 DPI, MulDiv widens the range to
    // 675 to 900.
    check.that(width >= MulDiv(450, dpi, 96) && width <= MulDiv(600, dpi, 96),
               "the window grows with the scale: " + std::to_string(width) + " pixels across");
    RECT place;
    GetWindowRect(layout.window, &place);
    check.that(place.left >= 0 && place.top >= 0 && place.right <= GetSystemMetrics(SM_CXSCREEN) &&
                   place.bottom <= GetSystemMetrics(SM_CYSCREEN),
               "the window lies on the screen");
    // A negative height asks for a character height of 8 points. At 96 DPI, MulDiv(8, 96, 72)
    // rounds 10.67 to 11.
    layout.font = CreateFontA(-MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "MS Sans Serif");
    EnumChildWindows(layout.window, checkControl, reinterpret_cast<LPARAM>(&layout));
    DeleteObject(layout.font);
    std::printf("window %ld %ld %ld %ld\n", place.left, place.top, place.right - place.left, place.bottom - place.top);
}

void fileCancel(SorvexWindow& sorvex, Checks& check)
{
    const std::string folder = newTemporaryFolder();
    const std::string bigPath = folder + "\\big.txt";
    // Holds 4 * 10^7 digits, so the Esc lands while the file is still being read or written.
    writeFile(bigPath, longNumbers(kCancelledNumbers, kCancelledDigits));
    enterAll(sorvex, {"1", "-2.5"});
    const std::string stackPath = folder + "\\stack.txt";
    const std::string earlier = "1\r\n-2.5\r\n";
    chooseFile(sorvex, IDM_SAVE_STACK, "Save Stack", stackPath);
    check.that(awaitCommandEnd(sorvex), "Save Stack ends");
    check.equal(readFile(stackPath), earlier, "the earlier file saved");
    // The rows before the cancelled open, which it must leave as they are.
    const Rows before = sorvex.rows();

    check.that(chooseFile(sorvex, IDM_OPEN_STACK, "Open Stack", bigPath), "Open Stack's box");
    check.that(cancelByEsc(sorvex), "Open Stack ends");
    check.equal(sorvex.rows(), before, "a cancelled Open Stack pushes nothing");
    check.that(!sorvex.ownedWindow("Error!"), "a cancel says nothing");

    check.that(chooseFile(sorvex, IDM_OPEN_STACK, "Open Stack", bigPath), "Open Stack again");
    check.that(awaitCommandEnd(sorvex), "Open Stack ends");
    // The two rows already there plus the file's 40 numbers: 42.
    check.that(sorvex.rows().size() == 2 + kCancelledNumbers, "the file opened in full");
    check.that(chooseFile(sorvex, IDM_SAVE_STACK, "Save Stack", stackPath), "Save Stack over the earlier file");
    check.that(cancelByEsc(sorvex), "Save Stack ends");
    // The earlier two-row file must survive a cancelled save over it.
    check.that(readFile(stackPath) == earlier, "a cancelled save leaves the earlier file as it was");
    check.that(!fileExists(stackPath + ".saving"), "and no temporary file");
    // RemoveDirectoryA removes only an empty folder, so both files go first.
    for (const char* name : {"big.txt", "stack.txt"})
        DeleteFileA((folder + "\\" + name).c_str());
    RemoveDirectoryA(folder.c_str());
}

void benchmarkFiles(SorvexWindow& sorvex, Checks& check)
{
    constexpr int kNumbers = 10;
    constexpr int kDigits = 1000000;  // each: 10^7 in all
    const std::string folder = newTemporaryFolder();
    const std::string bigPath = folder + "\\big.txt";
    const std::string bytes = longNumbers(kNumbers, kDigits);
    writeFile(bigPath, bytes);

    // The boxes take their own time under Wine, whatever the file: timed on a file of
    // one number, then delete that number.
    const std::string smallPath = folder + "\\small.txt";
    writeFile(smallPath, "1\r\n");
    // No awaitCommandEnd here, so this times mostly the box, as the message says.
    const double boxAlone = secondsOf([&] { chooseFile(sorvex, IDM_OPEN_STACK, "Open Stack", smallPath); });
    // Drops the one pushed 1, so the big open below leaves kNumbers rows on an empty stack.
    sorvex.click(IDC_DELETE);
    std::printf("Open Stack of one number, mostly the box: %.2f s\n", boxAlone);
    const double opening = secondsOf([&] {
        chooseFile(sorvex, IDM_OPEN_STACK, "Open Stack", bigPath);
        awaitCommandEnd(sorvex);
    });
    check.that(sorvex.rows().size() == kNumbers, "every number opened");
    std::printf("Open Stack of %d numbers of %d digits, from OK to the rows: %.2f s\n", kNumbers, kDigits, opening);
    const std::string savedPath = folder + "\\saved.txt";
    const double saving = secondsOf([&] {
        chooseFile(sorvex, IDM_SAVE_STACK, "Save Stack", savedPath);
        awaitCommandEnd(sorvex);
    });
    // Byte equality holds because longNumbers writes no leading zeros and uses "\r\n" line ends.
    check.that(readFile(savedPath) == bytes, "the stack saved as it was opened");
    std::printf("Save Stack of them, from OK to the file: %.2f s\n", saving);

    // Set before ending the given run, so both runs below store their state in this folder.
    SetEnvironmentVariableA("SORVEX_STATE_DIR", folder.c_str());
    exitByMenu(sorvex, check);
    {
        SorvexWindow run;
        // Keeping goes on before the big open, so the timed exit writes all 10^7 digits to the
        // state file.
        toggleKeeping(run);
        chooseFile(run, IDM_OPEN_STACK, "Open Stack", bigPath);
        awaitCommandEnd(run);
        const double keeping = secondsOf([&] { exitByMenu(run, check); });
        std::printf("exit with them kept, from File > Exit to the process's end: %.2f s\n", keeping);
    }
    // Timed from before the start until the kept rows show and the window has handled what was
    // posted.
    auto started = std::chrono::steady_clock::now();
    SorvexWindow run;
    SorvexWindow::waitUntil([&] { return run.rows().size() == kNumbers; }, kWaitTimeout);
    run.flush();
    const double starting = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    check.that(run.rows().size() == kNumbers, "every kept number shown at the start");
    std::printf("start with them kept, to a window that takes commands: %.2f s (window shown after %.2f s)\n",
                starting, run.startSeconds());
    // Keeping goes off before the exit, and every file that any run here may have written is
    // deleted, so the folder can be removed.
    toggleKeeping(run);
    exitByMenu(run, check);
    for (const char* name : {"big.txt", "saved.txt", "small.txt", "stack.txt", "keep_stack.txt"})
        DeleteFileA((folder + "\\" + name).c_str());
    RemoveDirectoryA(folder.c_str());
}
