// "Copy Number" and "Paste Number" on the stand-in window: whole numbers round-trip
// exactly at every display setting, grouped texts are read, and anything else is
// refused with nothing changed.

#include "stack/stack_test_fixture.h"
#include "support/number_fields.h"
#include "support/random_source.h"

namespace {

// Random digits, the first and the last not 0, with a point after `integerDigits` of
// them, or none when it is the whole length.
std::string digitText(size_t digits, size_t integerDigits)
{
    const std::string drawn = randomDigits(static_cast<int>(digits));
    if (integerDigits == 0 || integerDigits >= digits)
        return drawn;
    return drawn.substr(0, integerDigits) + "." + drawn.substr(integerDigits);
}

struct Setting {
    int displayDigits;
    int scientific;
};

const Setting kSettings[] = {{25, 0}, {25, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {-7, 0}, {3000000, 0}, {3000000, 1}};

class ClipboardTest : public StackTest {
protected:
    // Copies row `row` and pastes it back; the pushed number must be the row's exactly.
    void roundTrip(int row, const std::string& what)
    {
        for (const Setting& setting : kSettings) {
            g_displayDigits = setting.displayDigits;
            g_scientific = setting.scientific;
            window().selectedRow[IDC_ARGUMENT_LIST] = row;
            window().clipboard.clear();
            list.copyNumber();
            const std::string copied = window().clipboard;
            ASSERT_TRUE(isNumberText(copied.c_str())) << what << ": the text Enter reads";
            const int before = list.calculator.count;
            list.pasteNumber();
            ASSERT_EQ(list.calculator.count, before + 1) << what;
            EXPECT_TRUE(sameNumber(list.calculator.arguments[list.calculator.count - 1], list.calculator.arguments[row]))
                << what << " at Display " << setting.displayDigits << ", Scientific " << setting.scientific;
            EXPECT_EQ(rows().back(), list.calculator.arguments[row].toText()) << "its row, rendered now";
            list.deleteArgument();
        }
        EXPECT_TRUE(window().errors.empty()) << window().errors.front();
    }
};

TEST_F(ClipboardTest, NumbersOfEveryLengthRoundTripExactly)
{
    const struct {
        size_t digits;
        size_t integerDigits;
        bool negative;
    } numbers[] = {
        {1, 1, false}, {1, 1, true}, {100000, 100000, false}, {100000, 37, true},
        {100000, 0, false}, {2000000, 2000000, true}, {2000000, 1000000, false},
    };
    for (const auto& number : numbers) {
        clearStack();
        enter("12");  // a row beneath, so that the selected row is not the top
        const std::string text = (number.negative ? "-" : "") + digitText(number.digits, number.integerDigits);
        enter(text);
        list.copyArgument();
        roundTrip(1, std::to_string(number.digits) + " digits");
    }
}

// The plain text with every digit, for values typed in other forms.
TEST_F(ClipboardTest, CopyNumberWritesEveryDigitInPlainForm)
{
    const struct {
        const char* typed;
        const char* copied;
    } cases[] = {
        {"5e3", "5000"}, {"-0.05", "-.05"}, {"007.50", "7.5"}, {"1234567890123456789012345678901", "1234567890123456789012345678901"},
        {"-", "0"}, {"1.5e30", "1500000000000000000000000000000"},
    };
    g_displayDigits = 3;
    g_scientific = 1;
    for (const auto& c : cases) {
        clearStack();
        enter(c.typed);
        list.copyNumber();
        EXPECT_EQ(window().clipboard, c.copied) << c.typed;
    }
}

// A number whose exponent would take more zeros than a number may have digits comes
// out in scientific form, still with every digit.
TEST_F(ClipboardTest, AHugeExponentIsCopiedInScientificForm)
{
    enter("12345e99999999");
    list.copyNumber();
    EXPECT_EQ(window().clipboard, "1.2345e100000003");
    list.pasteNumber();
    EXPECT_TRUE(sameNumber(list.calculator.arguments[0], list.calculator.arguments[1]));
}

TEST_F(ClipboardTest, CopyNumberTakesTheSelectedRowOrElseTheTop)
{
    list.copyNumber();
    EXPECT_EQ(window().clipboard, "") << "an empty stack copies nothing";
    enterAll({"1", "2", "3"});
    list.copyNumber();
    EXPECT_EQ(window().clipboard, "3");
    window().selectedRow[IDC_ARGUMENT_LIST] = 0;
    list.copyNumber();
    EXPECT_EQ(window().clipboard, "1");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2", "3"})) << "the stack stays";
}

struct PasteCase {
    const char* pasted;
    const char* row;  // nullptr: "Invalid Number"
};

const PasteCase kPasteCases[] = {
    {"1,234,567", "1234567"},
    {"-1,234.5", "-1234.5"},
    {"12,345e3", "12345000"},
    {"999,999,999,999", "999999999999"},
    {"1 234 567.5", "1234567.5"},
    {" 42 ", "42"},
    {"12\r\n34\n", "1234"},
    {"1\xE2\x80\x89" "234\xE2\x80\x89" "567", "1234567"},  // thin spaces
    {"1\xC2\xA0" "234", "1234"},                           // no-break space
    {"3.14159 26535\r\n89793", "3.141592653589793"},
    {"1,23", nullptr},
    {"1,2345", nullptr},
    {"1234,567", nullptr},
    {",123", nullptr},
    {"1,234,56", nullptr},
    {"1.234,5", nullptr},
    {"1,5", nullptr},
    {"1\t2", nullptr},
    {"abc", nullptr},
    {"", nullptr},
    {"   ", nullptr},
    {"1e-5", nullptr},
    {"+1", nullptr},
    {"1E5", nullptr},
    {"12 apples", nullptr},
    {"\xE2\x80\x94" "5", nullptr},  // a dash, not a minus
};

class PasteTest : public StackTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, ReadsGroupedNumbersAndRefusesAnythingElse)
{
    const PasteCase& c = GetParam();
    enter("7");
    lastArgument() = "before";
    window().clipboard = c.pasted;
    list.pasteNumber();
    if (c.row) {
        EXPECT_TRUE(window().errors.empty());
        EXPECT_EQ(rows(), (std::vector<std::string>{"7", c.row}));
    } else {
        EXPECT_EQ(window().errors, std::vector<std::string>{"Invalid Number"});
        EXPECT_EQ(rows(), std::vector<std::string>{"7"});
    }
    EXPECT_EQ(renderedStack(), rows());
    EXPECT_EQ(lastArgument(), "before");
    EXPECT_EQ(window().cursor, StandInWindow::Cursor::Arrow);
}

INSTANTIATE_TEST_SUITE_P(Texts, PasteTest, ::testing::ValuesIn(kPasteCases));

TEST_F(StackTest, PasteNumberBeyondTheBudgetIsRefusedAndUndoTakesItBack)
{
    enter("12");
    list.calculator.maxHeldDigits = 5;
    window().clipboard = "1,234";
    list.pasteNumber();
    EXPECT_EQ(window().errors, std::vector<std::string>{"Result too large"});
    EXPECT_EQ(rows(), std::vector<std::string>{"12"});
    window().errors.clear();
    window().clipboard = "123";
    list.pasteNumber();
    EXPECT_TRUE(window().errors.empty());
    EXPECT_EQ(rows(), (std::vector<std::string>{"12", "123"}));
    list.undo();
    EXPECT_EQ(rows(), std::vector<std::string>{"12"});
}

}  // namespace
