#include "stack/pasted_number.h"

#include <cstring>

namespace {

// Spaces of the kinds numbers are grouped with, as UTF-8.
const char* const kDroppedSpaces[] = {" ", "\r", "\n", "\xE2\x80\x89" /* thin */,
                                      "\xE2\x80\xAF" /* narrow no-break */, "\xC2\xA0" /* no-break */};

constexpr size_t kGroupDigits = 3;  // digits between grouping commas

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the space at `at`, or 0 when there is none.
size_t spaceAt(const std::string& text, size_t at)
{
    for (const char* space : kDroppedSpaces) {
        size_t length = std::strlen(space);
        if (text.compare(at, length, space) == 0)
            return length;
    }
    return 0;
}

std::string withoutSpaces(const std::string& pasted)
{
    std::string text;
    text.reserve(pasted.size());
    for (size_t at = 0; at < pasted.size();) {
        size_t space = spaceAt(pasted, at);
        if (space == 0)
            text += pasted[at++];
        else
            at += space;
    }
    return text;
}

// Whether the commas of `text` (spaces gone) all group its integer digits: an optional
// sign, one to three digits, then groups of a comma and three digits, up to the point,
// the "e" or the end.
bool groupsInThrees(const std::string& text)
{
    size_t at = text.compare(0, 1, "-") == 0 ? 1 : 0;
    size_t lead = 0;
    while (at + lead < text.size() && isDigit(text[at + lead]))
        ++lead;
    if (lead == 0 || lead > kGroupDigits)
        return false;
    at += lead;
    while (at < text.size() && text[at] == ',') {
        for (size_t i = 1; i <= kGroupDigits; ++i)
            if (at + i >= text.size() || !isDigit(text[at + i]))
                return false;
        at += 1 + kGroupDigits;
    }
    return at == text.size() || (text[at] != ',' && !isDigit(text[at]) && text.find(',', at) == std::string::npos);
}

}  // namespace

std::string withoutGrouping(const std::string& pasted)
{
    std::string text = withoutSpaces(pasted);
    if (text.find(',') == std::string::npos || !groupsInThrees(text))
        return text;
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != ',')
            digits += c;
    return digits;
}
