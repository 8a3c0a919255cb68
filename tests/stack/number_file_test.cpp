// Save Stack, Open Stack and Save Number: files of numbers written whole and read
// back to the same values, bad files refused whole with the first bad line named,
// and a save that fails or is stopped midway leaving the earlier file intact.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "number/result_size.h"
#include "calculator/number_file.h"
#include "precision/allocation_probe.h"
#include "stack/computation.h"
#include "stack/stack_test_fixture.h"
#include "stack/temporary_folder.h"
#include "support/decimal_reference.h"

namespace {

using Rows = std::vector<std::string>;

class NumberFileTest : public StackTest {
protected:
    std::vector<Decimal> values()
    {
        std::vector<Decimal> stack;
        for (int i = 0; i < list.calculator.count; ++i)
            stack.push_back(valueOf(list.calculator.arguments[i]));
        return stack;
    }

    // The stack, its rows and the messages shown so far, to compare before and after.
    struct Snapshot {
        std::vector<Decimal> values;
        Rows rows;
        std::vector<std::string> errors;
    };
    Snapshot snapshot() { return {values(), rows(), window().errors}; }
    void expectNow(const Snapshot& expected)
    {
        EXPECT_EQ(window().errors, expected.errors);
        EXPECT_EQ(rows(), expected.rows);
        EXPECT_TRUE(values() == expected.values) << "the stack's values changed";
    }

    TemporaryFolder folder;
};

// Compares a file with the lines it should hold, line by line: a difference in a line of
// millions of digits is reported by its place, not printed.
void expectLines(const std::string& bytes, const std::vector<std::string>& lines)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string expected = lines[i] + "\r\n";
        const bool same = bytes.compare(at, expected.size(), expected) == 0;
        EXPECT_TRUE(same) << "line " << i + 1 << " (" << expected.size() << " bytes expected)";
        if (!same)
            return;
        at += expected.size();
    }
    EXPECT_EQ(at, bytes.size()) << "the file goes on";
}

// A number of `count` random digits, as typed.
std::string typedDigits(int count, bool negative)
{
    return (negative ? "-" : "") + randomDigits(count);
}

// Each value is written with every digit in the form "Enter" takes, whatever the
// display settings, and read back to the same value; the rows of the pushed numbers
// are those the stack had.
TEST_F(NumberFileTest, SavedStacksOpenToTheSameValues)
{
    const std::string million = typedDigits(1000000, true);
    const std::string threeMillion = typedDigits(3000000, false);
    struct Case {
        std::string typed;
        std::string line;  // as the file holds it
    };
    const Case cases[] = {
        {"7", "7"},
        {million, million},
        {threeMillion, threeMillion},
        {"-12.5", "-12.5"},
        {"0", "0"},
        {"-0", "0"},
        {"0.05", ".05"},
        {"-1.5e30", "-1500000000000000000000000000000"},
        {"123456789e49999991", "123456789" + std::string(49999991, '0')},  // plain: the most digits a number has
        {"123456789e49999992", "1.23456789e50000000"},  // plain would be one digit longer
    };
    g_displayDigits = 3;
    g_scientific = 1;
    std::vector<std::string> lines;
    for (const Case& c : cases) {
        enter(c.typed);
        lines.push_back(c.line);
    }
    // Sums keep leading zero digits and quotients trailing ones: such untrimmed values
    // are written by their value.
    list.calculator.push(untrimmed("005", 0));
    lines.push_back("0.05");
    list.calculator.push(untrimmed("120", 1, true));
    lines.push_back("-12.0");
    const Snapshot saved = snapshot();
    ASSERT_TRUE(saved.errors.empty());

    const std::string path = folder.path("stack.txt");
    list.saveStack(path.c_str());
    EXPECT_TRUE(window().errors.empty());
    expectLines(readBytes(path), lines);
    EXPECT_FALSE(fileExists(temporaryPathFor(path.c_str())));

    clearStack();
    g_displayDigits = 25;
    g_scientific = 0;
    enter("42");
    list.openStack(path.c_str());
    EXPECT_TRUE(window().errors.empty());
    std::vector<Decimal> expected = {valueOf(BigNumber("42"))};
    expected.insert(expected.end(), saved.values.begin(), saved.values.end());
    EXPECT_EQ(values(), expected);
    EXPECT_EQ(rows(), renderedStack());
}

// A file saved by hand: bare line feeds, no end to the last line, an empty file.
TEST_F(NumberFileTest, LineEndsOfEitherKindAreRead)
{
    struct Case {
        std::string bytes;
        Rows rows;
    };
    const Case cases[] = {
        {"1\n-2.5\n3e2", {"1", "-2.5", "300"}},
        {"1\r\n2\n3\r\n", {"1", "2", "3"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        clearStack();
        const std::string path = folder.path("typed.txt");
        writeBytes(path, c.bytes);
        list.openStack(path.c_str());
        EXPECT_TRUE(window().errors.empty());
        EXPECT_EQ(rows(), c.rows);
    }
}

// A bad file is refused whole: the message names the first bad line, and the stack
// and its rows are as they were.
TEST_F(NumberFileTest, BadFilesAreRefusedWholeNamingTheFirstBadLine)
{
    const std::string tooManyDigits(static_cast<std::size_t>(kMaxDigits) + 1, '7');
    const std::string tooLongLine(static_cast<std::size_t>(kMaxDigits) + 14, '1');
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"a word", "1\r\n2\r\nabc\r\n4\r\n", "Invalid Number in line 3"},
        {"an empty line", "1\r\n\r\n2\r\n", "Invalid Number in line 2"},
        {"a last empty line", "1\n2\n\n", "Invalid Number in line 3"},
        {"a negative exponent", "1\n1e-5\n", "Invalid Number in line 2"},
        {"a leading space", "1\n 2\n", "Invalid Number in line 2"},
        {"two bad lines", "x\ny\n", "Invalid Number in line 1"},
        {"an exponent beyond 32 bits", "1\n2\n1e3000000000\n", "Invalid Number in line 3"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Invalid Number in line 1"},
        {"a NUL inside a number", std::string("12\0" "34\n", 6), "Invalid Number in line 1"},
        {"more digits than a number may have", "5\n" + tooManyDigits + "\n", "Result too large in line 2"},
        {"a line longer than any number", "5\n6\n" + tooLongLine, "Result too large in line 3"},
    };
    enterAll({"1", "-2"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.path("bad.txt");
        writeBytes(path, c.bytes);
        Snapshot expected = snapshot();
        expected.errors.push_back(c.message);
        list.openStack(path.c_str());
        expectNow(expected);
    }
}

// The numbers of a file count against the digits the stack may hold, all of them
// together; a missing file is refused too.
TEST_F(NumberFileTest, FilesBeyondTheStackOrNotThereAreRefused)
{
    enterAll({"12345"});
    const std::string path = folder.path("numbers.txt");
    writeBytes(path, "1234567891\n1234567891\n");
    list.calculator.maxHeldDigits = 24;
    Snapshot expected = snapshot();
    expected.errors.push_back("Result too large");
    list.openStack(path.c_str());
    expectNow(expected);

    list.calculator.maxHeldDigits = 25;
    list.openStack(path.c_str());
    EXPECT_EQ(rows(), (Rows{"12345", "1234567891", "1234567891"}));

    expected = snapshot();
    expected.errors.push_back("Cannot open the file");
    list.openStack(folder.path("not there.txt").c_str());
    expectNow(expected);
}

// As for every command, the undo history gives way to a file whose numbers fit only
// without it, oldest change first.
TEST_F(NumberFileTest, TheHistoryGivesWayToAFileThatFitsWithoutIt)
{
    enterAll({"12345"});
    list.deleteArgument();  // 5 digits in the history
    const std::string path = folder.path("numbers.txt");
    writeBytes(path, "1234567891\n1234567891\n");
    list.calculator.maxHeldDigits = 20;
    list.openStack(path.c_str());
    EXPECT_EQ(window().errors, std::vector<std::string>{});
    EXPECT_EQ(rows(), (Rows{"1234567891", "1234567891"}));
    EXPECT_GE(list.calculator.roomForDigits(), 0);
    list.undo();
    list.undo();
    EXPECT_EQ(rows(), Rows{}) << "the file's numbers went, and the deletion is forgotten";
}

// A save that cannot be made shows why and leaves whatever was at the target: a
// read-only file, or a folder that is not there.
TEST_F(NumberFileTest, SavesThatCannotBeMadeChangeNoFile)
{
    enterAll({"1", "2"});
    const std::string readOnly = folder.path("read-only.txt");
    writeBytes(readOnly, "earlier\r\n");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    const std::string inMissingFolder = folder.path("missing/stack.txt");
    for (const std::string& path : {readOnly, inMissingFolder}) {
        SCOPED_TRACE(path);
        window().errors.clear();
        list.saveStack(path.c_str());
        EXPECT_EQ(window().errors, (std::vector<std::string>{"Cannot save the file"}));
        window().errors.clear();
        list.saveNumber(path.c_str());
        EXPECT_EQ(window().errors, (std::vector<std::string>{"Cannot save the file"}));
        EXPECT_FALSE(fileExists(temporaryPathFor(path.c_str())));
    }
    EXPECT_EQ(readBytes(readOnly), "earlier\r\n");
    EXPECT_FALSE(fileExists(inMissingFolder));
    EXPECT_EQ(rows(), (Rows{"1", "2"}));
}

// Save Number writes the selected row, else the top of the stack, with every digit
// however many the display shows: here more than a rendering ever holds.
TEST_F(NumberFileTest, SaveNumberWritesTheSelectedRowOrElseTheTopWhole)
{
    const std::string longest = typedDigits(1100000, true) + "." + randomDigits(5);
    enterAll({longest, "2", "-3.5e3"});
    const std::string path = folder.path("number.txt");
    struct Case {
        int selected;  // negative: none
        std::string line;
    };
    const Case cases[] = {{0, longest}, {1, "2"}, {-1, "-3500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        window().selectedRow.erase(IDC_ARGUMENT_LIST);
        if (c.selected >= 0)
            window().selectedRow[IDC_ARGUMENT_LIST] = c.selected;
        ASSERT_TRUE(list.hasNumberToSave());
        list.saveNumber(path.c_str());
        EXPECT_TRUE(window().errors.empty());
        expectLines(readBytes(path), {c.line});
    }
    EXPECT_EQ(list.calculator.count, 3);
}

TEST_F(NumberFileTest, SaveNumberOfAnEmptyStackSavesNothing)
{
    const std::string path = folder.path("number.txt");
    EXPECT_FALSE(list.hasNumberToSave());
    list.saveNumber(path.c_str());
    EXPECT_EQ(window().errors, (std::vector<std::string>{"Not enough arguments", "Not enough arguments"}));
    EXPECT_FALSE(fileExists(path));
}

// Open Stack and Save Stack are the work of a command: cancelled, or out of memory
// as they run, they change nothing, the earlier file included.
TEST_F(NumberFileTest, CancelledOrFailedFileCommandsChangeNothing)
{
    const std::string path = folder.path("stack.txt");
    enterAll({"1", "-2"});
    list.saveStack(path.c_str());
    const std::string earlier = readBytes(path);
    const std::string longer = folder.path("longer.txt");
    writeBytes(longer, "3\r\n" + typedDigits(100000, false) + "\r\n" + typedDigits(100000, true) + "\r\n");
    enter(typedDigits(100000, false));
    const Snapshot before = snapshot();
    struct Case {
        const char* what;
        std::function<void()> stop;  // run before the work starts
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"cancelled", cancelComputation, {}},
        // A long number's digits as they are read, the file then half read; or the
        // buffer the stack is written through, the file then not begun.
        {"out of memory", [] { failNextArrayAllocationOf(100000); }, {"Not enough memory"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window().beforeComputing = c.stop;
        list.openStack(longer.c_str());
        std::vector<std::string> errors = before.errors;
        errors.insert(errors.end(), c.errors.begin(), c.errors.end());
        expectNow({before.values, before.rows, errors});
        disarmArrayAllocationFailure();
        window().errors = before.errors;

        list.saveStack(path.c_str());
        window().beforeComputing = nullptr;
        disarmArrayAllocationFailure();
        EXPECT_EQ(window().errors, errors);
        EXPECT_EQ(readBytes(path), earlier);
        EXPECT_FALSE(fileExists(temporaryPathFor(path.c_str())));
        window().errors = before.errors;
        list.undo();
        list.redo();
        expectNow(before);
    }
}

// Saves a stack of some megabytes over an earlier file in a child process that may
// write at most `limit` bytes to any file: past it, writing fails (SIGXFSZ ignored,
// as when the disk is full) or the system stops the process midway (its default).
// Returns the child's wait status.
int saveInChild(ArgumentList& list, const std::string& path, rlim_t limit, bool stopAtLimit)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, stopAtLimit ? SIG_DFL : SIG_IGN);
        const rlimit fileSize{limit, limit};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        list.saveStack(path.c_str());
        _exit(standInWindow().errors == std::vector<std::string>{"Cannot save the file"} ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

TEST_F(NumberFileTest, AnInterruptedSaveLeavesTheEarlierFileIntact)
{
    const std::string path = folder.path("stack.txt");
    enterAll({"1", "2"});
    list.saveStack(path.c_str());
    const std::string earlier = readBytes(path);
    ASSERT_EQ(earlier, "1\r\n2\r\n");
    for (int i = 0; i < 4; ++i)
        enter(typedDigits(1000000, i % 2 == 1));
    constexpr rlim_t kLimit = 1500000;  // bytes: the save stops in its second number

    const int failed = saveInChild(list, path, kLimit, false);
    EXPECT_TRUE(WIFEXITED(failed) && WEXITSTATUS(failed) == 0) << "the failed write was reported";
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_FALSE(fileExists(temporaryPathFor(path.c_str())));

    const int stopped = saveInChild(list, path, kLimit, true);
    EXPECT_TRUE(WIFSIGNALED(stopped) && WTERMSIG(stopped) == SIGXFSZ) << "the save was stopped midway";
    EXPECT_EQ(readBytes(path), earlier);
    EXPECT_EQ(std::filesystem::file_size(temporaryPathFor(path.c_str())), kLimit) << "stopped while it wrote";

    // The next save goes through, over what the stopped one left.
    list.saveStack(path.c_str());
    EXPECT_TRUE(window().errors.empty());
    EXPECT_EQ(std::filesystem::file_size(path), 2 * 3 + 4 * (1000000 + 2) + 2u);  // two of them negative
    EXPECT_FALSE(fileExists(temporaryPathFor(path.c_str())));
}

}  // namespace
