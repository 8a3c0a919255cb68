#pragma once

#include <random>
#include <string>

// Texts for the "Argument" field, of every kind a user might type or paste: short
// numbers, small integers (operands for powers, roots and factorials), the odd forms
// the rules allow, refused texts, exponents near the end of the 32-bit range, and
// long digit strings.
std::string randomArgumentText(std::mt19937& random);
