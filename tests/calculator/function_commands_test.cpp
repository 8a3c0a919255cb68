// The functions' and constants' commands: their tokens, what they refuse before any
// work (in the program's words, the stack unchanged), and one change for Undo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/calculator_fixture.h"
#include "calculator/command_table.h"
#include "number/settings.h"

namespace {

struct TokenRun {
    std::vector<std::string> tokens;
    bool degrees;
    const char* refusal;  // of the last token, or null when every token ran
};

class FunctionCommands : public CalculatorTest {
protected:
    FunctionCommands()
    {
        g_precision = 20;
        g_degrees = 0;
    }
    ~FunctionCommands() override
    {
        g_precision = 1024;
        g_degrees = 0;
    }

    // Runs tokens as sorvexc does: numbers are pushed, the rest are commands.
    void run(const std::string& token)
    {
        refusals.clear();
        if (const Command* command = commandOfToken(token.c_str()))
            calculator.run(*command);
        else
            calculator.pushNumberText(token.c_str());
    }

    // The refusal of the last token run, or null when it ran.
    const char* refusal() const { return refusals.empty() ? nullptr : refusals.back().c_str(); }
};

}  // namespace

TEST_F(FunctionCommands, RefuseBeforeAnyWork)
{
    const TokenRun runs[] = {
        {{"2", "asin"}, false, "Not between -1 and 1"},
        {{"-1.0000000000000000000001", "acos"}, false, "Not between -1 and 1"},
        {{"90", "tan"}, true, "Result too large"},
        {{"-270", "tan"}, true, "Result too large"},
        {{"4500000000000000000000000090", "tan"}, true, "Result too large"},
        {{"3e3000000", "sin"}, false, "Result too large"},
        {{"3e3000000", "cos"}, false, "Result too large"},
        {{"sin"}, false, "Not enough arguments"},
        {{"1", "asin"}, false, nullptr},
        {{"90", "tan"}, false, nullptr},
        {{"3e3000000", "sin"}, true, nullptr},
        {{"1e1000", "atan"}, false, nullptr},
    };
    for (const TokenRun& r : runs) {
        calculator.clearDataList();
        while (calculator.count > 0)
            calculator.deleteArgument();
        g_degrees = r.degrees ? 1 : 0;
        for (const std::string& token : r.tokens)
            run(token);
        const std::string context = r.tokens.back() + (r.degrees ? " in degrees" : "");
        if (!r.refusal) {
            EXPECT_EQ(refusal(), nullptr) << context;
            continue;
        }
        ASSERT_NE(refusal(), nullptr) << context;
        EXPECT_STREQ(refusal(), r.refusal) << context;
        EXPECT_EQ(calculator.count, static_cast<int>(r.tokens.size()) - 1) << context << ": the stack stays";
    }
}

TEST_F(FunctionCommands, EachIsOneChangeForUndo)
{
    run("2");
    run("sin");
    run("phi");
    run("catalan");
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{".9092974268256816954", "1.6180339887498948482",
                                                 ".91596559417721901505"}));
    calculator.undo();
    calculator.undo();
    calculator.undo();
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{"2"}));
    calculator.redo();
    EXPECT_EQ(renderedStack(), (std::vector<std::string>{".9092974268256816954"}));
}

// A correctly rounded value keeps a run of nines: the clean-up of runs that quotients
// and roots get would make it another number.
TEST_F(FunctionCommands, KeepRunsOfNines)
{
    for (const char* token : {"sin", "cos", "tan", "asin", "acos", "atan", "phi", "catalan"})
        EXPECT_FALSE(commandOfToken(token)->cleansDigitRuns) << token;
}
