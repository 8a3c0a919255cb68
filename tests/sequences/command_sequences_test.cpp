// Long random sequences of everything a user can do on the main window and the Data
// window, with the invariants checked after every step. Each seed is a test of its
// own, named after the seed, so that a failing one runs again alone:
//
//     sequences_tests --gtest_filter='*/seed_7'
//
// The Data window's clicks go to the stand-in Data thread, a real second thread,
// while the main window takes actions of its own; tools/tsan.sh runs this program
// under ThreadSanitizer too.
#include <cstdio>
#include <string>

#include "datawindow/data_window_fixture.h"
#include "sequences/command_sequence.h"

namespace {

constexpr unsigned kSeeds = 20;
constexpr int kStepsPerSeed = 5000;  // steps; 10^5 in all

class CommandSequenceTest : public DataWindowTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(CommandSequenceTest, KeepsEveryInvariant)
{
    const SequenceTally tally = runCommandSequence(list, GetParam(), kStepsPerSeed);
    std::printf("seed %u: %d steps, %d refused (%d beyond the digits held), %d computed, %d statistics, "
                "%d left out beyond the budget, %d on the Data window, %d alongside a Data window action\n",
                GetParam(), tally.steps, tally.refused, tally.beyondHeld, tally.computed, tally.statistics,
                tally.heldBack, tally.dataWindow, tally.alongside);
    EXPECT_GE(tally.steps, kStepsPerSeed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, CommandSequenceTest, ::testing::Range(1u, kSeeds + 1),
                         [](const ::testing::TestParamInfo<unsigned>& testInfo) {
                             return "seed_" + std::to_string(testInfo.param);
                         });

}  // namespace
