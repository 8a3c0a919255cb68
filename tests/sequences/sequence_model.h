#pragma once

#include <string>
#include <vector>

#include "sequences/expected_numbers.h"
#include "stack/argument_list.h"

// The Data window as the user has seen it: closed; "Data" pressed and the window not
// attached yet; open; its close box clicked and the close not carried out yet.
enum class DataWindowState { Closed, Opening, Open, Closing };

// What a sequence expects the program to hold between its steps.
struct SequenceModel {
    std::vector<ExpectedNumber> stack;  // bottom first
    std::vector<ExpectedNumber> data;   // the data list, first entered first
    std::vector<std::string> dataRows;  // the texts the data list was given
    DataWindowState dataWindow = DataWindowState::Closed;

    // Whether the Data window's controller exists: from its attach to its close.
    bool dataWindowAttached() const
    {
        return dataWindow == DataWindowState::Open || dataWindow == DataWindowState::Closing;
    }
};

// The digits the expected stack and data list hold together.
long long heldDigits(const SequenceModel& model);

// What must hold after every step, or why it does not (empty when it all holds):
// - the stack holds the expected numbers, and the main list's rows are their renderings;
// - the data list holds the expected values, and its rows are the texts it was given;
// - every number is well formed and within the limits, and together they hold no
//   more digits than the list's budget;
// - "Sum", "Avg" and "stddev" are enabled exactly from the press of "Data" until the
//   Data window's close has been carried out;
// - the arrow cursor is back, and no command reached a window other than the two.
std::string brokenInvariant(ArgumentList& list, const SequenceModel& model);
