#pragma once

#include <string>
#include <vector>

#include "datawindow/data_requests.h"
#include "datawindow/data_thread_stand_in.h"
#include "datawindow/data_window.h"
#include "stack/stack_test_fixture.h"

// An ArgumentList on the stand-in main window, whose requests reach it, and a stand-in
// Data thread. The test's thread is the main thread: it carries out the Data thread's
// requests when it says so.
class DataWindowTest : public StackTest {
protected:
    DataWindowTest()
    {
        standin::resetDataThread();
        window().controller = &list;
    }

    // As at the program's end: the main window lets go of the list, and the Data
    // window and its thread end.
    ~DataWindowTest() override
    {
        window().controller = nullptr;
        list.endDataWindow();
        standin::resetDataThread();
    }

    // Empties the stack and forgets what the main window recorded, as StackTest's does,
    // but keeps the Data window and what the main window's requests reach.
    void clearStack()
    {
        while (list.calculator.count > 0)
            list.deleteArgument();
        StandInWindow fresh;
        fresh.controller = window().controller;
        fresh.enabled = window().enabled;
        window() = fresh;
    }

    StandInWindow& data() { return standInDataWindow(); }
    std::vector<std::string>& dataRows() { return data().rows[IDC_DATA_LIST]; }

    // Presses "Data" and lets the new thread attach its window.
    DataWindow& open()
    {
        list.openDataWindow();
        standin::handleDataRequests(1);
        return *list.dataWindow;
    }

    // The user clicks a button of the Data window; its command is carried out here.
    void click(int controlId)
    {
        standin::clickDataButton(controlId);
        standin::handleDataRequests(1);
    }

    void clickAll(std::initializer_list<int> controlIds)
    {
        for (int id : controlIds)
            click(id);
    }

    // The user closes the Data window; its thread ends.
    void closeByUser()
    {
        standin::closeDataWindow();
        standin::handleDataRequestsUntilThreadEnds();
    }

    // Types the values into an empty stack, retrieves them, and empties it again.
    void fillDataList(const std::vector<std::string>& values)
    {
        clearStack();
        enterAll(values);
        click(IDC_RETRIEVE);
        clearStack();
    }

    // The data list's values as they render now, first entered first.
    std::vector<std::string> renderedValues()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.calculator.dataCount; ++i)
            texts.push_back(list.calculator.dataValues[i].toText());
        return texts;
    }

    // The statistics buttons' state as last switched: "Avg", "Sum", "stddev".
    std::vector<bool> statisticsEnabled()
    {
        return {window().enabled[IDC_AVERAGE], window().enabled[IDC_SUM], window().enabled[IDC_STANDARD_DEVIATION]};
    }
};
