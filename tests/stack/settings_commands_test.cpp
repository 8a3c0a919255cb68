// The "Precision", "Display" and "Scientific" settings and their effect on the rows.
#include <climits>

#include "number/result_size.h"
#include "stack/stack_test_fixture.h"

namespace {

// One typed text and the values of the two settings the test expects after it is read into both
// fields.
struct SettingCase {
    const char* typed;
    int precision;  // g_precision that follows
    int display;    // g_displayDigits that follows
};

// A few of the expected values, traced: only the leading digits count, so "12abc" gives 12. "-5"
// gives a precision of 0 but keeps -5 as the display setting. From "10000000" on, the precision is
// held at kMaxPrecision. The display setting is held at kMaxDigits and INT_MIN only for texts too
// large for an int.
const SettingCase kSettingCases[] = {
    {"1024", 1024, 1024},
    {"25", 25, 25},
    {"", 0, 0},
    {"abc", 0, 0},
    {"12abc", 12, 12},
    {"  42", 42, 42},
    {"+7", 7, 7},
    {"-5", 0, -5},
    {"1000000", 1000000, 1000000},
    {"10000000", kMaxPrecision, 10000000},
    {"10000001", kMaxPrecision, 10000001},
    {"2147483647", kMaxPrecision, static_cast<int>(kMaxDigits)},
    {"99999999999", kMaxPrecision, static_cast<int>(kMaxDigits)},
    {"-2147483649", 0, INT_MIN},
    {"-99999999999", 0, INT_MIN},
    {"123456789012345", kMaxPrecision, static_cast<int>(kMaxDigits)},  // only 11 characters are read
};

class SettingTest : public StackTest, public ::testing::WithParamInterface<SettingCase> {};

TEST_P(SettingTest, FieldValueIsHeldWithinTheLimits)
{
    const SettingCase& c = GetParam();
    // The same text goes into both fields, so one case checks both readers.
    window().fieldText[IDC_PRECISION] = c.typed;
    window().fieldText[IDC_DISPLAY] = c.typed;
    list.readPrecision();
    list.readDisplayDigits();
    EXPECT_EQ(g_precision, c.precision);
    EXPECT_EQ(g_displayDigits, c.display);
    EXPECT_EQ(window().fieldText[IDC_PRECISION], c.typed) << "the field keeps the text as typed";
    // Every out-of-range text is quietly held within the limits, so no error message appears.
    EXPECT_TRUE(window().errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Texts, SettingTest, ::testing::ValuesIn(kSettingCases));

// One display setting, how many times Scientific is clicked, and the rows expected for the fixed
// stack.
struct RenderingCase {
    const char* display;
    int scientificClicks;
    std::vector<std::string> rows;
};

// The stack 12345, 1/3, 5000, 0 under each setting.
const RenderingCase kRenderingCases[] = {
    {"25", 0, {"12345", "3.333333333333333333333333e-1", "5000", "0"}},
    {"3", 0, {"1.23e4", "3.33e-1", "5e3", "0"}},
    {"1", 0, {"1e4", "3e-1", "5e3", "0"}},
    {"25", 1, {"1.2345e4", "3.333333333333333333333333e-1", "5e3", "0e0"}},
    {"25", 2, {"12345", "3.333333333333333333333333e-1", "5000", "0"}},
    {"3", 1, {"1.23e4", "3.33e-1", "5e3", "0e0"}},
};

class RenderingTest : public StackTest, public ::testing::WithParamInterface<RenderingCase> {};

TEST_P(RenderingTest, EveryRowIsRenderedAnew)
{
    const RenderingCase& c = GetParam();
    // 1 and 3 are divided so that the stack holds a quotient whose digits never end.
    enterAll({"12345", "1", "3"});
    list.applyDivide();
    enterAll({"5e3", "0"});
    // A marker that shows re-rendering the rows never writes to Last Argument.
    lastArgument() = "before";
    // A selected row that the re-rendering must clear.
    window().selectedRow[IDC_ARGUMENT_LIST] = 2;

    window().fieldText[IDC_DISPLAY] = c.display;
    list.readDisplayDigits();
    // Each click flips the setting, so two clicks give the same rows as none, as the table
    // expects.
    for (int i = 0; i < c.scientificClicks; ++i)
        list.toggleScientific();

    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(lastArgument(), "before");
    EXPECT_EQ(selectedListRow(standInHandle(), IDC_ARGUMENT_LIST), -1) << "the selection is lost";
    EXPECT_FALSE(window().drawingHeld[IDC_ARGUMENT_LIST]) << "the list is drawn again";
}

INSTANTIATE_TEST_SUITE_P(Settings, RenderingTest, ::testing::ValuesIn(kRenderingCases));

TEST_F(StackTest, AnEmptyDisplayFieldShowsEveryDigit)
{
    enterAll({"1", "3"});
    list.applyDivide();
    // An empty field reads as 0, which the table in SettingCase also expects.
    window().fieldText[IDC_DISPLAY] = "";
    list.readDisplayDigits();
    ASSERT_EQ(rows().size(), 1u);
    const std::string& row = rows()[0];
    EXPECT_EQ(row.substr(0, 4), ".333");
    // At the default precision of 1024, the point plus 1024 digits make 1025 characters.
    EXPECT_GE(row.size(), 1025u) << "all of the quotient's digits";
}

}  // namespace

// Functions > Degrees starts unticked; each click flips the setting and the tick, and
// a function run meanwhile takes its angle in the unit ticked when it started.
TEST_F(StackTest, DegreesTicksAndTheFunctionsFollowIt)
{
    EXPECT_EQ(g_degrees, 0);
    EXPECT_FALSE(window().checked[IDM_DEGREES]);
    // Precision 20 keeps the expected sine rows short.
    g_precision = 20;
    enter("30");
    list.run(CommandId::Sine);
    EXPECT_EQ(rows(), (std::vector<std::string>{"-.98803162409286178999"}));
    list.toggleDegrees();
    EXPECT_EQ(g_degrees, 1);
    EXPECT_TRUE(window().checked[IDM_DEGREES]);
    enter("30");
    list.run(CommandId::Sine);
    // With degrees ticked, the arctangent of 1 is 45 rather than a fraction of pi.
    enter("1");
    list.run(CommandId::Arctangent);
    EXPECT_EQ(rows(), (std::vector<std::string>{"-.98803162409286178999", ".5", "45"}));
    list.toggleDegrees();
    EXPECT_EQ(g_degrees, 0);
    EXPECT_FALSE(window().checked[IDM_DEGREES]);
}
