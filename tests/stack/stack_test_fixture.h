#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "number/settings.h"
#include "resources/resource_ids.h"
#include "stack/argument_list.h"
#include "stack/window_services_stand_in.h"

using ListCommand = void (ArgumentList::*)();

// An ArgumentList on the stand-in main window, with the settings at their defaults.
class StackTest : public ::testing::Test {
protected:
    StackTest()
    {
        resetStandInWindow();
        g_precision = 1024;
        g_displayDigits = 25;
        g_scientific = 0;
        g_degrees = 0;
    }

    ~StackTest() override
    {
        EXPECT_EQ(window().misaddressedCalls, 0) << "a command reached another window";
    }

    StandInWindow& window() { return standInWindow(); }

    // Types text into "Argument" and presses "Enter".
    void enter(const std::string& text)
    {
        window().fieldText[IDC_ARGUMENT] = text;
        list.enterArgument();
    }

    void enterAll(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            enter(text);
    }

    // Deletes every argument and forgets what the window recorded.
    void clearStack()
    {
        while (list.calculator.count > 0)
            list.deleteArgument();
        resetStandInWindow();
    }

    std::vector<std::string>& rows() { return window().rows[IDC_ARGUMENT_LIST]; }
    std::string& lastArgument() { return window().fieldText[IDC_LAST_ARGUMENT]; }

    // The arguments as they render now, bottom first.
    std::vector<std::string> renderedStack()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.calculator.count; ++i)
            texts.push_back(list.calculator.arguments[i].toText());
        return texts;
    }

    // Each argument's own digit array, bottom first.
    std::vector<const double*> digitArrays()
    {
        std::vector<const double*> arrays;
        for (int i = 0; i < list.calculator.count; ++i)
            arrays.push_back(list.calculator.arguments[i].digits);
        return arrays;
    }

    // The digits of the arguments, counted here.
    long long stackDigits()
    {
        long long digits = 0;
        for (int i = 0; i < list.calculator.count; ++i)
            digits += list.calculator.arguments[i].length;
        return digits;
    }

    ArgumentList list{standInHandle()};
};
