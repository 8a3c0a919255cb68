// push: the arguments keep their values, rows and order, their digit arrays move into
// the grown stack without a copy, and a push that runs out of memory changes nothing.
#include <new>
#include <string>
#include <utility>

#include "precision/allocation_probe.h"
#include "stack/stack_test_fixture.h"

namespace {

using Rows = std::vector<std::string>;

// Every push, whatever command makes it, leaves the arguments below the new top in
// the very arrays they had: with a copy they would sit in new ones.
TEST_F(StackTest, PushMovesTheArgumentsWithoutCopyingTheirDigits)
{
    enterAll({"1.5", "-22", "3e40"});
    const ListCommand pushes[] = {&ArgumentList::enterArgument, &ArgumentList::copyArgument, &ArgumentList::pushRandom};
    window().fieldText[IDC_ARGUMENT] = "-4.25";
    Rows expected = rows();
    for (ListCommand push : pushes) {
        const std::vector<const double*> before = digitArrays();
        (list.*push)();
        ASSERT_EQ(list.calculator.count, static_cast<int>(before.size()) + 1);
        std::vector<const double*> kept = digitArrays();
        kept.pop_back();
        EXPECT_EQ(kept, before);
        EXPECT_NE(digitArrays().back(), before.back()) << "the new top has an array of its own";
        expected.push_back(rows().back());
        EXPECT_EQ(rows(), expected);
        EXPECT_EQ(renderedStack(), rows());
    }
    EXPECT_EQ(Rows(rows().begin(), rows().begin() + 5), (Rows{"1.5", "-22", "3e40", "-4.25", "-4.25"}));
}

// The value a push takes is moved into place: its digit array is the top's.
TEST_F(StackTest, PushMovesTheValueIntoPlace)
{
    enter("7");
    BigNumber value("-98765.4321");
    const double* digits = value.digits;
    list.calculator.push(std::move(value));
    ASSERT_EQ(list.calculator.count, 2);
    EXPECT_EQ(list.calculator.arguments[1].digits, digits);
    EXPECT_EQ(rows(), (Rows{"7", "-98765.4321"}));
    EXPECT_EQ(renderedStack(), rows());
}

// With many arguments, the grown array is the one large allocation a push of a short
// value makes. When it fails, as when memory runs out, the stack, its arrays and its
// rows are as they were, and the next push goes through.
TEST_F(StackTest, APushThatRunsOutOfMemoryChangesNothing)
{
    constexpr int kArguments = 600;
    for (int i = 0; i < kArguments; ++i)
        enter(std::to_string(i));
    const Rows rowsBefore = rows();
    const std::vector<const double*> arraysBefore = digitArrays();
    BigNumber value("-98765.4321");
    failNextArrayAllocationOf(kArguments * sizeof(BigNumber));
    EXPECT_THROW(list.calculator.push(value), std::bad_alloc);
    EXPECT_FALSE(disarmArrayAllocationFailure()) << "the failure struck the grown array";
    ASSERT_EQ(list.calculator.count, kArguments);
    EXPECT_EQ(digitArrays(), arraysBefore);
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(renderedStack(), rows());

    list.calculator.push(value);
    EXPECT_EQ(rows().size(), kArguments + 1u);
    EXPECT_EQ(rows().back(), "-98765.4321");
    EXPECT_EQ(renderedStack(), rows());
}

// A rendering that runs out of memory leaves the number the one it had: freed before
// the new one was made, it would be freed again with the number. A push renders its
// row first, so when that fails the stack is as it was.
TEST_F(StackTest, ARenderingThatRunsOutOfMemoryChangesNothing)
{
    enterAll({"1", "2"});
    const Rows rowsBefore = rows();
    constexpr int kDigits = 200000;  // digits; made before the failure is armed, the rendering is the one array this large
    {
        BigNumber value(std::string(kDigits, '7').c_str());
        const std::string before = value.toText();  // 25 digits in scientific form
        g_displayDigits = 0;                        // now every digit
        failNextArrayAllocationOf(kDigits);
        EXPECT_THROW(value.toText(), std::bad_alloc);
        EXPECT_EQ(std::string(value.text), before);

        failNextArrayAllocationOf(kDigits);  // the digits move in: the row is the one large array
        EXPECT_THROW(list.calculator.push(std::move(value)), std::bad_alloc);
        EXPECT_FALSE(disarmArrayAllocationFailure()) << "the failure struck the row";
        EXPECT_EQ(list.calculator.count, 2);
        EXPECT_EQ(rows(), rowsBefore);
    }
    EXPECT_EQ(renderedStack(), rowsBefore);
}

// Many values join in one step: in order, their digit arrays moved in, their rows
// appended together; when the grown array cannot be had, nothing changes.
TEST_F(StackTest, PushAllMovesManyValuesInAtOnce)
{
    enterAll({"1", "2"});
    constexpr int kValues = 3;
    BigNumber values[kValues] = {BigNumber("-7.25"), BigNumber("0"), BigNumber("123e40")};
    const double* arrays[kValues] = {values[0].digits, values[1].digits, values[2].digits};
    const Rows rowsBefore = rows();
    const std::vector<const double*> arraysBefore = digitArrays();

    failNextArrayAllocationOf((2 + kValues) * sizeof(BigNumber));
    EXPECT_THROW(list.calculator.pushAll(values, kValues), std::bad_alloc);
    EXPECT_FALSE(disarmArrayAllocationFailure()) << "the failure struck the grown array";
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(digitArrays(), arraysBefore);

    list.calculator.pushAll(values, kValues);
    EXPECT_EQ(rows(), (Rows{"1", "2", "-7.25", "0", "1.23e42"}));
    EXPECT_EQ(renderedStack(), rows());
    const std::vector<const double*> after = digitArrays();
    EXPECT_EQ(std::vector<const double*>(after.begin(), after.begin() + 2), arraysBefore);
    EXPECT_EQ(std::vector<const double*>(after.begin() + 2, after.end()),
              std::vector<const double*>(arrays, arrays + kValues));
    EXPECT_EQ(values[0].length, 1) << "a value whose digits moved on is left zero";
}

}  // namespace
