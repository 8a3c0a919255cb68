// The stack kept between runs: off at first and then nothing is read or written but
// the choice; on, the stack of one run is the next one's; a damaged state file gives
// an empty start without a message and is moved aside, never written over.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "stack/kept_stack.h"
#include "stack/stack_test_fixture.h"
#include "stack/temporary_folder.h"

namespace {

using Rows = std::vector<std::string>;

class KeptStackTest : public StackTest {
protected:
    // The files of the state folder, by name.
    std::vector<std::string> files()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A run of the program: the start with what is kept, the work, the exit.
    Rows run(const std::vector<std::string>& typed)
    {
        clearStack();
        KeptStack kept(folder.path());
        kept.restore(list);
        const Rows atStart = rows();
        enterAll(typed);
        EXPECT_EQ(kept.keep(list), nullptr);
        EXPECT_TRUE(window().errors.empty());
        return atStart;
    }

    TemporaryFolder folder;
};

TEST_F(KeptStackTest, KeepingStartsOffAndThenKeepsNothing)
{
    EXPECT_FALSE(KeptStack(folder.path()).isOn());
    EXPECT_EQ(run({"1", "2"}), Rows{});
    EXPECT_EQ(run({"3"}), Rows{});
    EXPECT_EQ(files(), std::vector<std::string>{}) << "an untouched choice writes no file";
}

TEST_F(KeptStackTest, WithKeepingOnTheNextRunStartsWithTheStack)
{
    const std::string longNumber = std::string(2000000, '3') + ".25";
    ASSERT_TRUE(KeptStack(folder.path()).choose(true));
    EXPECT_TRUE(KeptStack(folder.path()).isOn());
    EXPECT_EQ(run({"1", "-2.5", "3e40", longNumber}), Rows{});
    const Rows kept = run({"7"});
    EXPECT_EQ(kept, (Rows{"1", "-2.5", "3e40", "3.333333333333333333333333e1999999"}));
    EXPECT_EQ(list.calculator.arguments[3].length, 2000002);
    EXPECT_EQ(run({}).back(), "7");

    // Off again: the next start is empty, and what was kept is forgotten.
    ASSERT_TRUE(KeptStack(folder.path()).choose(false));
    EXPECT_FALSE(KeptStack(folder.path()).isOn());
    EXPECT_EQ(run({"8"}), Rows{});
    EXPECT_EQ(files(), std::vector<std::string>{"keep_stack.txt"});
    EXPECT_EQ(run({}), Rows{});
}

// Only a choice file holding 1 turns keeping on.
TEST_F(KeptStackTest, ADamagedChoiceLeavesKeepingOff)
{
    for (const char* bytes : {"1\r\n", "0\r\n", "2\r\n", "1\r\n1\r\n", "on\r\n", "", "\x01\x02"}) {
        SCOPED_TRACE(bytes);
        writeBytes(folder.path("keep_stack.txt"), bytes);
        EXPECT_EQ(KeptStack(folder.path()).isOn(), std::string(bytes) == "1\r\n");
    }
}

// Each start that finds a damaged state file starts empty without a message, and moves
// the file aside under a new name; the stack of that run is kept as usual.
TEST_F(KeptStackTest, ADamagedStateFileStartsEmptyAndIsKeptAside)
{
    ASSERT_TRUE(KeptStack(folder.path()).choose(true));
    const std::string damaged[] = {"1\r\nabc\r\n", std::string("\0\x7f" "ELF\x02\x01", 7), "1\r\n\r\n2\r\n"};
    for (const std::string& bytes : damaged)
    {
        writeBytes(folder.path("stack.txt"), bytes);
        EXPECT_EQ(run({"5"}), Rows{});
    }
    EXPECT_EQ(files(), (std::vector<std::string>{"keep_stack.txt", "stack.damaged-2.txt", "stack.damaged-3.txt",
                                                 "stack.damaged.txt", "stack.txt"}));
    EXPECT_EQ(readBytes(folder.path("stack.damaged.txt")), damaged[0]);
    EXPECT_EQ(readBytes(folder.path("stack.damaged-2.txt")), damaged[1]);
    EXPECT_EQ(readBytes(folder.path("stack.damaged-3.txt")), damaged[2]);
    EXPECT_EQ(run({}), Rows{"5"});
}

// A damaged state file that cannot be moved aside is left as it is: the exit says the
// stack could not be kept rather than write over it, and turning keeping off does not
// delete it either.
TEST_F(KeptStackTest, ADamagedStateFileIsNeverWrittenOver)
{
    ASSERT_TRUE(KeptStack(folder.path()).choose(true));
    const std::string bytes = "1\r\nnot a number\r\n";
    writeBytes(folder.path("stack.txt"), bytes);
    // Every name it could take is in use.
    writeBytes(folder.path("stack.damaged.txt"), "");
    for (int n = 2; n <= 1000; ++n)
        writeBytes(folder.path("stack.damaged-" + std::to_string(n) + ".txt"), "");

    KeptStack kept(folder.path());
    kept.restore(list);
    EXPECT_EQ(rows(), Rows{});
    enter("9");
    EXPECT_STREQ(kept.keep(list), "Cannot save the file");
    ASSERT_TRUE(kept.choose(false));
    EXPECT_EQ(kept.keep(list), nullptr);
    EXPECT_EQ(readBytes(folder.path("stack.txt")), bytes);
    EXPECT_TRUE(window().errors.empty()) << "the start shows nothing";
}

// A choice that cannot be stored is not taken.
TEST_F(KeptStackTest, AChoiceThatCannotBeStoredIsNotTaken)
{
    for (const std::string& stateFolder : {folder.path("not there"), std::string()}) {
        SCOPED_TRACE(stateFolder);
        KeptStack kept(stateFolder);
        EXPECT_FALSE(kept.choose(true));
        EXPECT_FALSE(kept.isOn());
    }
}

}  // namespace
