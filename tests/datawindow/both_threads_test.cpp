// Both threads at work at once: the user clicks the Data window's buttons, which its
// thread turns into requests, while the main thread runs operators and statistics and
// carries out the requests between them. tools/tsan.sh runs this under
// ThreadSanitizer, which reports any state the Data thread reached outside its
// requests; here, the lists must end as their values render.
#include "datawindow/data_window_fixture.h"

namespace {

TEST_F(DataWindowTest, BothThreadsWorkAtOnce)
{
    constexpr int kRounds = 30;
    const int dataClicks[] = {IDC_RETRIEVE, IDC_LOAD, IDC_DATA_COPY, IDC_LOAD, IDC_DATA_DELETE, IDC_DATA_DELETE};
    // One step of the main thread's. An average or a deviation goes again at once: fed
    // back into the data list, each would lengthen the next ones. Over a cycle, the
    // stack loses about as much as the two Loads of a round add.
    const std::vector<ListCommand> mainSteps[] = {
        {&ArgumentList::applyPlus},
        {&ArgumentList::pushSum},
        {&ArgumentList::applyPlus},
        {&ArgumentList::copyArgument},
        {&ArgumentList::applyMinus},
        {&ArgumentList::pushAverage, &ArgumentList::deleteArgument},
        {&ArgumentList::deleteArgument},
        {&ArgumentList::pushStandardDeviation, &ArgumentList::deleteArgument},
        {&ArgumentList::applyPlus},
    };
    enterAll({"1", "2", "3", "4"});
    open();
    int clicks = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int id : dataClicks) {
            standin::clickDataButton(id);
            ++clicks;
        }
    }

    // While a step runs here, the Data thread takes the next click and sends it.
    for (int step = 0; step < clicks; ++step) {
        for (ListCommand command : mainSteps[step % std::size(mainSteps)])
            (list.*command)();
        standin::handleDataRequests(1);
    }

    EXPECT_EQ(renderedStack(), rows());
    EXPECT_EQ(renderedValues(), dataRows());
    EXPECT_GT(list.calculator.dataCount, kRounds) << "the data list grew";
    for (const std::string& error : window().errors)
        EXPECT_TRUE(error == "Not enough arguments" || error == "Not enough data") << error;
}

}  // namespace
