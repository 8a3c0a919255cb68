#pragma once

#include "stack/argument_list.h"

// What a sequence did.
struct SequenceTally {
    int steps = 0;         // actions carried out, on either window
    int refused = 0;       // of them, answered with an "Error!" message
    int computed = 0;      // operators and generators that left a result
    int statistics = 0;    // "Sum", "Avg" and "stddev" that left a result
    int heldBack = 0;      // accepted work beyond a step's budget, left out
    int beyondHeld = 0;    // refused: the stack and the data list would pass their budget of digits
    int dataWindow = 0;    // actions on the Data window
    int alongside = 0;     // main window actions run while a Data window action was on its way
};

// Runs `steps` actions of a user, drawn from `seed`, on the main window whose
// controller is `list` and on the Data window, both the stand-ins of the tests, the
// Data window on the stand-in Data thread. After every action it checks what must
// always hold (sequence_model.h) and what that action must have done; the first
// broken check ends the sequence with a test failure that gives the seed, the step
// and the steps before it.
SequenceTally runCommandSequence(ArgumentList& list, unsigned seed, int steps);
