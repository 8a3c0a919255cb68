#pragma once

#include <string>

class ArgumentList;

// The stack kept between runs, and the user's choice to keep it, as files in a folder
// of the user's own (app/ finds it): "keep_stack.txt" holds 1 while keeping is on and 0
// when it is off, "stack.txt" the stack, both files of numbers (number_file.h).
// Keeping starts off: without "keep_stack.txt" nothing is read or written but it.
// Without a folder (an empty name) keeping stays off and cannot be turned on.
class KeptStack {
public:
    explicit KeptStack(std::string stateFolder);  // reads the choice

    bool isOn() const { return on; }
    // Stores the choice. False, with the choice as it was, when it could not be stored.
    bool choose(bool keep);
    // At start-up, with keeping on, pushes the kept numbers. Without a state file the
    // stack starts empty; so it does with a damaged one, which is moved aside under a
    // name of its own ("stack.damaged.txt", "stack.damaged-2.txt", ...) and so never
    // written over. Nothing is shown either way.
    void restore(ArgumentList& list);
    // At exit. With keeping on, writes the stack in place of the state file: returns
    // nullptr, or the message to show (also when a damaged state file is still in the
    // way). With keeping off, forgets any stack kept before.
    const char* keep(const ArgumentList& list);

    std::string statePath() const;
    std::string choicePath() const;

private:
    void moveDamagedStateAside();

    std::string folder;
    bool on;
    bool stateMayBeWritten = true;  // false while a damaged state file could not be moved aside
};
