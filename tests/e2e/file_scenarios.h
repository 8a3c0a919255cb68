#pragma once

#include <string>
#include <vector>

#include "e2e_checks.h"
#include "sorvex_window.h"

// Scenarios of the File menu's stack commands, the kept stack and the layout at a
// scale (file_scenarios.cpp).

// Keeping off at first, on across restarts, off again; a damaged state file.
void keepStack(SorvexWindow& sorvex, Checks& check);
// Save Stack, Open Stack and Save Number through the standard boxes; a bad file.
void fileCommands(SorvexWindow& sorvex, Checks& check);
// Open Stack of 4 * 10^7 digits and their Save Stack cancelled by Esc: nothing pushed,
// the earlier file as it was.
void fileCancel(SorvexWindow& sorvex, Checks& check);
// Save Number of 1000000! into the folder given as the option (check_saved_factorial.py
// compares the file with GMP's value).
void saveFactorial(SorvexWindow& sorvex, Checks& check, const std::vector<std::string>& options);
// Save Stack of typed numbers and of results at a precision of 1000 into the folder given
// as the option (check_stack_for_sorvexc.py reads the file with sorvexc.exe).
void saveStackForSorvexc(SorvexWindow& sorvex, Checks& check, const std::vector<std::string>& options);
// Every control inside the window and its text within the control, at the dots per
// inch given as the option (check_layout_at_scale.sh runs it in a scaled prefix).
void layoutAtScale(SorvexWindow& sorvex, Checks& check, const std::vector<std::string>& options);
// Timings of Save Stack, Open Stack and a start with a kept stack of 10^7 digits in all;
// printed, never asserted.
void benchmarkFiles(SorvexWindow& sorvex, Checks& check);
