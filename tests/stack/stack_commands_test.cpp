// "Enter", "Delete", "Copy" and the selection of a row, on the stand-in window.
#include "stack/stack_test_fixture.h"

namespace {

// One text typed into Argument and the row it should add.
struct EnterCase {
    const char* typed;
    const char* row;  // the new last row, or nullptr when "Invalid Number" is expected
};

// Some cases, traced: "-" and "e" push 0. "007.50" loses its leading and trailing zeros. A
// negative exponent, a second point, a leading plus sign or space, or a capital E are each
// refused.
const EnterCase kEnterCases[] = {
    {"12.5", "12.5"}, {"-12.5", "-12.5"}, {"-", "0"},       {"-0", "0"},         {"5e3", "5000"},
    {"1.5e3", "1500"}, {".5", ".5"},      {"007.50", "7.5"}, {"e", "0"},          {"1e", "1"},
    {"0.05", ".05"},   {"", nullptr},     {"abc", nullptr},  {"1e-5", nullptr},   {"1.2.3", nullptr},
    {"+1", nullptr},   {" 1", nullptr},   {"1E5", nullptr},  {"--1", nullptr},    {"1e5.0", nullptr},
};

class EnterTest : public StackTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, PushesAValidTextAndRefusesAnyOther)
{
    const EnterCase& c = GetParam();
    // A row is pushed first, so a refused text must leave exactly that one row behind.
    enter("42");
    lastArgument() = "before";
    // Clears any message from the first push, so only the tested entry's messages are counted.
    window().errors.clear();

    enter(c.typed);

    if (c.row) {
        EXPECT_TRUE(window().errors.empty());
        EXPECT_EQ(rows(), (std::vector<std::string>{"42", c.row}));
    } else {
        EXPECT_EQ(window().errors, std::vector<std::string>{"Invalid Number"});
        EXPECT_EQ(rows(), std::vector<std::string>{"42"});
    }
    // The list rows must match what the arguments render to now, not merely what was appended.
    EXPECT_EQ(renderedStack(), rows());
    EXPECT_EQ(window().fieldText[IDC_ARGUMENT], c.typed) << "the field keeps its text";
    EXPECT_TRUE(window().allTextSelected[IDC_ARGUMENT]) << "so the next typing replaces it";
    EXPECT_EQ(lastArgument(), "before");
}

INSTANTIATE_TEST_SUITE_P(Texts, EnterTest, ::testing::ValuesIn(kEnterCases));

TEST_F(StackTest, RowsFollowTheStackBottomFirst)
{
    enterAll({"1", "2", "3"});
    EXPECT_EQ(list.calculator.count, 3);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2", "3"}));
    // Entering numbers alone opens no Data window.
    EXPECT_EQ(list.dataDialog, nullptr);
    EXPECT_EQ(list.dataWindow, nullptr);
}

TEST_F(StackTest, DeleteAndCopyOnAnEmptyStackDoNothing)
{
    list.deleteArgument();
    list.copyArgument();
    EXPECT_EQ(list.calculator.count, 0);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(window().errors.empty());
}

TEST_F(StackTest, CopyDuplicatesTheTop)
{
    enterAll({"1", "2"});
    lastArgument() = "before";
    // Copy pushes a second copy of the top and leaves Last Argument alone.
    list.copyArgument();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1", "2", "2"}));
    EXPECT_EQ(renderedStack(), rows());
    EXPECT_EQ(lastArgument(), "before");
}

TEST_F(StackTest, DeleteDropsOnlyTheTop)
{
    enterAll({"1.5", "-2", "3e2"});
    lastArgument() = "before";
    list.deleteArgument();
    EXPECT_EQ(rows(), (std::vector<std::string>{"1.5", "-2"}));
    // A push after Delete lands where the deleted top was.
    enter("7");
    EXPECT_EQ(rows(), (std::vector<std::string>{"1.5", "-2", "7"}));
    EXPECT_EQ(renderedStack(), rows());
    EXPECT_EQ(lastArgument(), "before");
}

TEST_F(StackTest, SelectingARowShowsItWithTheCurrentSettings)
{
    // No row is selected yet, so showing the selection leaves Last Argument empty.
    enterAll({"12345", "5"});
    list.showSelectedArgument();
    EXPECT_EQ(lastArgument(), "") << "no row selected, nothing shown";

    g_displayDigits = 3;  // the rows still show the old rendering
    window().selectedRow[IDC_ARGUMENT_LIST] = 0;
    list.showSelectedArgument();
    EXPECT_EQ(lastArgument(), "1.23e4");
    EXPECT_EQ(rows(), (std::vector<std::string>{"12345", "5"}));
}

TEST_F(StackTest, AThousandPushesKeepEveryArgument)
{
    for (int i = 0; i < 1000; ++i)
        enter(std::to_string(i * 7 - 3000));
    ASSERT_EQ(list.calculator.count, 1000);
    EXPECT_EQ(rows().front(), "-3000");
    EXPECT_EQ(rows()[500], "500");
    EXPECT_EQ(rows().back(), "3993");
    EXPECT_EQ(renderedStack(), rows());
}

}  // namespace
