#pragma once

#include <random>
#include <string>

// The texts a user types into the main window's fields during a random sequence of
// commands, drawn from one seeded generator so that a sequence can be run again.
using SequenceRandom = std::mt19937_64;

int below(SequenceRandom& random, int bound);  // 0 .. bound - 1
bool chance(SequenceRandom& random, int percent);

// "Argument": valid numbers of every shape (small, whole, zero, long, with exponents
// up to and past the int range), texts the field must refuse, and random keystrokes.
std::string argumentText(SequenceRandom& random);

// "Precision" and "Display": mostly small values, sometimes negative, empty,
// malformed, or far beyond every limit.
std::string precisionText(SequenceRandom& random);
std::string displayText(SequenceRandom& random);

// The value a settings field's text gives, as the field is read: its first 11
// characters, leading white space skipped, an optional sign, then the digits up to
// the first other character; 0 without a digit.
long long settingValue(const std::string& text);
