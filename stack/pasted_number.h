#pragma once

#include <string>

// Number text as people paste it, made into text "Enter" reads: spaces, line breaks
// and thin or no-break spaces (UTF-8) are dropped wherever they stand, and commas
// that group the digits before the point in threes (1,234,567.5) are dropped. Any
// other comma, a tab among them, is kept, so that the text is refused as a number
// rather than read as a different one: 1,5 may mean one and a half.
std::string withoutGrouping(const std::string& pasted);
