#pragma once

#include "e2e_checks.h"
#include "sorvex_window.h"

// Scenarios of the keyboard, the clipboard and the undo history (shortcut_scenarios.cpp).
void focusAfterCommands(SorvexWindow& sorvex, Checks& check);
void keypadOperators(SorvexWindow& sorvex, Checks& check);
void undoKeys(SorvexWindow& sorvex, Checks& check);
// The Integer menu and its keys: Ctrl+M enters a typed number and takes the mod, Power
// Mod takes three operands and Undo gives all three back, a refusal changes nothing.
void integerCommands(SorvexWindow& sorvex, Checks& check);
void copyNumber(SorvexWindow& sorvex, Checks& check);
void pasteNumber(SorvexWindow& sorvex, Checks& check);
void dataWindowPlace(SorvexWindow& sorvex, Checks& check);
void swapKey(SorvexWindow& sorvex, Checks& check);
// Timings of Swap, Roll and Clear Stack on ten numbers of five million digits; printed,
// never asserted.
void benchmarkStack(SorvexWindow& sorvex, Checks& check);
// Timings of Paste Number, Copy Number and Undo on numbers of a million digits; printed,
// never asserted.
void benchmarkClipboard(SorvexWindow& sorvex, Checks& check);
// Leave Sorvex posed for a picture of its Edit menu, or its Stack menu (tools/screenshot.sh).
void poseEditMenu(SorvexWindow& sorvex, Checks& check);
void poseStackMenu(SorvexWindow& sorvex, Checks& check);
