/*
 * Gives the calculator's tests a Calculator whose view callbacks write into plain vectors and a
 * string, so a test can check the rows a face would show against the stack itself. The constructor
 * sets the global number settings, then wires each callback to the matching member. Helpers push
 * typed numbers, fill the data list through Retrieve, and render the stack for comparison.
 */
#pragma once

// The calculator's tests share this fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/command_table.h"
#include "number/settings.h"

// A calculator with a face that records what it is told: the rows of both lists,
// "Last Argument" and the refusals.
class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest()
    {
        // These settings are globals, so every test starts from these values; 25 display digits
        // fix the renderings that tests expect.
        g_precision = 1024;
        g_displayDigits = 25;
        g_scientific = 0;
        CalculatorView& view = calculator.view;
        view.stackRowsChanged = [this](int removed, const char* const* added, int addedCount) {
            change(stackRows, removed, added, addedCount);
        };
        view.dataRowsChanged = [this](int removed, const char* const* added, int addedCount) {
            change(dataRows, removed, added, addedCount);
        };
        view.lastArgument = [this] { return lastArgument; };
        view.showLastArgument = [this](const char* text) { lastArgument = text; };
        view.refuse = [this](const char* message) { refusals.push_back(message); };
    }

    // Rows change only at the end: the last `removed` go, then `added` are appended; for rows
    // {1,2,2}, removed 2 and added {"4"}, this gives {1,4}.
    static void change(std::vector<std::string>& rows, int removed, const char* const* added, int addedCount)
    {
        ASSERT_LE(removed, static_cast<int>(rows.size())) << "more rows removed than shown";
        rows.resize(rows.size() - static_cast<size_t>(removed));
        for (int i = 0; i < addedCount; ++i)
            rows.emplace_back(added[i]);
    }

    void enterAll(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            ASSERT_TRUE(calculator.pushNumberText(text.c_str())) << text;
    }

    // The data list filled with `values` through "Retrieve", the stack empty again.
    void fillDataList(const std::vector<std::string>& values)
    {
        enterAll(values);
        calculator.run(commandOf(CommandId::Retrieve));
        // Retrieve leaves the stack as it was, so Delete runs until the stack is empty.
        while (calculator.count > 0)
            calculator.run(commandOf(CommandId::Delete));
    }

    std::vector<std::string> renderedStack()
    {
        std::vector<std::string> texts;
        // arguments[0] is the bottom, so the texts read bottom to top, like stackRows.
        for (int i = 0; i < calculator.count; ++i)
            texts.emplace_back(calculator.arguments[i].toText());
        return texts;
    }

    Calculator calculator;
    std::vector<std::string> stackRows;
    std::vector<std::string> dataRows;
    std::string lastArgument;
    std::vector<std::string> refusals;
};
