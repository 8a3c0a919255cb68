// Fuzzes the text path of the number engine. Any bytes, cut at their first
// NUL as a NUL-terminated copy of them reads, go through isNumberText; an
// accepted text is parsed and rendered at every kind of display setting, plain
// and scientific, and each rendering is read again. Everything is judged by an independent reading of the text
// (text_reference.h). A broken property prints the text and aborts, which
// libFuzzer records as a crash, as it does every sanitizer report.
//
// Properties, for every text:
//  1. isNumberText accepts exactly the texts of the typed grammar whose "e"
//     part and power of ten of the first nonzero digit fit a 32-bit int.
// For every accepted text:
//  2. the text constructor leaves the trimmed form: at least one digit, each
//     an integral value 0..9, the first and the last nonzero, or else the one
//     zero form (digit 0, exponent 0, not negative); the sign flag is 0 or 1;
//  3. the number holds the text's value (sign, digits, power of ten).
// For every rendering, at display settings below 1 (INT_MIN, -1 and 0: all
// 1048576 digits), 1, 2, 3, 25 and 1000, scientific off and on (save plain
// forms of more than 65536 digits, which only the texts at the full display
// limit checked at start-up have; see kLongestFuzzedPlainForm):
//  4. toText returns the number's own buffer, holding the plain form when
//     scientific is off and all N digits of the plain form fit the display,
//     else the scientific form with min(length, display) digits, cut;
//  5. a plain rendering reads back as the same value; a scientific one shows
//     the first min(length, display) digits of the number (a prefix; all of
//     them, and so the same value, when the display is at least the length),
//     its sign and the power of ten of its first digit;
//  6. a rendering is accepted by isNumberText unless it is scientific with a
//     negative exponent, which only a number below 1 has ("1e-26" cannot be
//     typed: those are read by the independent reader, which takes a "-"
//     after the "e", and their mantissa alone, the text before the "e", must
//     be accepted); an accepted rendering, or such a mantissa, parses by the
//     text constructor to the trimmed form of the value it says.
// For bytes that go on behind a NUL:
//  7. isNumberText and the text constructor, given a copy of all the bytes,
//     say what they say of the text before the NUL.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "number/big_number.h"
#include "number/settings.h"
#include "text_reference.h"

namespace {

// Digits a rendering may show when the display setting is below 1.
constexpr long long kFullDisplayDigits = 1048576;  // digits

// The longest plain form rendered for a fuzzed text: sixteen times the longest
// input tools/fuzz.sh allows (4096 bytes), so a text's own digits with up to
// fifteen times as many implied zeros are rendered plain. A short text with an
// exponent of hundreds of thousands has a plain form of as many zeros;
// rendering and reading that at every mutation would cost a hundred common
// runs, so such plain forms are made only at start-up (LLVMFuzzerInitialize),
// at the full display limit itself.
constexpr long long kLongestFuzzedPlainForm = 65536;  // digits

// Display settings the "Display" field can give: the full limit (any value
// below 1), the limits where the point and the cut first show, the default
// and a wide one.
constexpr int kDisplaySettings[] = {INT_MIN, -1, 0, 1, 2, 3, 25, 1000};

// What a failure message shows: the text under test and, once rendering has
// begun, the settings and the rendering.
struct CurrentCase {
    const std::string* text = nullptr;
    const char* rendering = nullptr;
};
CurrentCase g_case;

[[noreturn]] void fail(const char* property)
{
    std::fprintf(stderr, "\nBROKEN PROPERTY: %s\n  text: %s\n", property, quoted(*g_case.text).c_str());
    if (g_case.rendering != nullptr) {
        std::fprintf(stderr, "  display %d, scientific %d, rendering: %s\n", g_displayDigits, g_scientific,
                     quoted(g_case.rendering).c_str());
    }
    std::abort();
}

void require(bool holds, const char* property)
{
    if (!holds) {
        fail(property);
    }
}

// The value a number's fields hold, once they are checked to be in trimmed form.
Decimal trimmedValue(const BigNumber& number)
{
    require(number.length >= 1, "a parsed number has at least one digit");
    require(number.negative == 0 || number.negative == 1, "the sign flag is 0 or 1");
    std::string digits(static_cast<size_t>(number.length), '0');
    for (int i = 0; i < number.length; ++i) {
        const double digit = number.digits[i];
        require(digit >= 0.0 && digit <= 9.0 && digit == std::floor(digit),
                "every digit is an integral value from 0 to 9");
        digits[i] = static_cast<char>('0' + static_cast<int>(digit));
    }
    if (digits[0] == '0') {
        require(number.length == 1 && number.exponent == 0 && number.negative == 0,
                "the first digit is nonzero, or the number is the one zero form (digit 0, exponent 0, not negative)");
        return Decimal{false, "0", 0};
    }
    require(digits.back() != '0', "the last digit of a nonzero number is nonzero");
    return Decimal{number.negative != 0, digits, number.exponent};
}

// Whether a text is one isNumberText must accept: a number of the typed grammar
// whose "e" part and power of ten of the first nonzero digit fit an int.
bool isAcceptable(const TextReading& reading)
{
    const auto fitsInt = [](long long value) { return value >= INT_MIN && value <= INT_MAX; };
    return reading.grammatical && reading.exponentPart <= INT_MAX && fitsInt(reading.value.exponent);
}

long long displayLimit(int display)
{
    return display >= 1 ? display : kFullDisplayDigits;
}

const char* render(BigNumber& number, int display, int scientific)
{
    g_displayDigits = display;
    g_scientific = scientific;
    const char* rendered = number.toText();
    g_case.rendering = rendered;
    require(rendered == number.text, "toText returns the number's own buffer");
    return rendered;
}

// A NUL-terminated copy in a buffer of its exact size, so that a read past
// the NUL is caught.
std::unique_ptr<char[]> exactCopy(const std::string& text)
{
    std::unique_ptr<char[]> buffer(new char[text.size() + 1]);
    std::memcpy(buffer.get(), text.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

// Properties 5 and 6 for a rendering already known to be the expected form
// (`plain` or scientific cut to `limit`).
void checkReadingBack(const char* rendered, const Decimal& value, long long limit, bool plain)
{
    const TextReading reading = readText(rendered, true);
    require(reading.grammatical, "a rendering reads as a number");
    if (plain) {
        require(reading.value == value, "a plain rendering reads back as the same value");
    } else {
        const size_t shown = static_cast<size_t>(std::min<long long>(limit, value.digits.size()));
        require(reading.mantissaDigits == value.digits.substr(0, shown),
                "a scientific rendering shows the first min(length, display) digits, cut");
        require((reading.negativeExponent ? -reading.exponentPart : reading.exponentPart) == value.exponent,
                "a scientific rendering writes the power of ten of the first digit");
        require(reading.value.negative == value.negative, "a scientific rendering keeps the sign");
        require(static_cast<long long>(value.digits.size()) > limit || reading.value == value,
                "a scientific rendering showing every digit reads back as the same value");
    }

    if (reading.negativeExponent) {
        require(!plain && value.exponent < 0,
                "only the scientific rendering of a number below 1 has a negative exponent");
        // Such a rendering cannot be typed back whole, but its mantissa can.
        const std::string mantissa(rendered, std::strchr(rendered, 'e'));
        const std::unique_ptr<char[]> typed = exactCopy(mantissa);
        require(isNumberText(typed.get()), "the mantissa of a rendering is accepted as typed text");
        require(trimmedValue(BigNumber(typed.get())) == readText(mantissa, false).value,
                "the mantissa of a rendering parses to the value it says");
        return;
    }
    require(isNumberText(rendered), "a rendering without a negative exponent is accepted as typed text");
    const BigNumber parsedBack(rendered);
    require(trimmedValue(parsedBack) == reading.value, "an accepted rendering parses to the value it says");
}

// A rendering of the number under test, with the limit and the form it was made at.
struct Rendering {
    long long limit;
    int scientific;
    std::string text;
};

// Properties 4 to 6 for one setting. What one number's earlier renderings
// settled is not checked again: a setting with the limit of an earlier one
// (every setting below 1 means the full limit) must give the same text, and
// a text already read back in full, once it is the expected form, says the
// same again. Long plain forms would otherwise cost megabytes a time.
void checkRendering(BigNumber& number, const Decimal& value, int display, int scientific,
                    std::vector<Rendering>& earlier)
{
    const char* rendered = render(number, display, scientific);
    const long long limit = displayLimit(display);
    for (const Rendering& made : earlier) {
        if (made.limit == limit && made.scientific == scientific) {
            require(made.text == rendered, "display settings of the same limit render alike");
            return;
        }
    }
    const bool plain = !scientific && plainFormDigits(value) <= limit;
    require((plain ? plainForm(value) : scientificForm(value, limit)) == rendered,
            "plain form when scientific is off and every digit fits the display, else scientific form cut to it");
    bool readBefore = false;
    for (const Rendering& made : earlier) {
        readBefore = readBefore || made.text == rendered;
    }
    if (!readBefore) {
        checkReadingBack(rendered, value, limit, plain);
    }
    earlier.push_back(Rendering{limit, scientific, rendered});
}

// Properties 1 to 6 for one text; renderings are made at every setting but
// those that would give a plain form of more than `longestPlainForm` digits.
void checkText(const std::string& text, long long longestPlainForm)
{
    g_case = CurrentCase{&text, nullptr};
    const std::unique_ptr<char[]> buffer = exactCopy(text);

    const TextReading reading = readText(text, false);
    const bool acceptable = isAcceptable(reading);
    require(isNumberText(buffer.get()) == acceptable,
            "isNumberText accepts exactly the texts of the grammar whose \"e\" part and first digit's power fit an int");
    if (!acceptable) {
        return;
    }
    BigNumber number(buffer.get());
    require(trimmedValue(number) == reading.value, "an accepted text parses to its value");
    std::vector<Rendering> renderings;
    for (int scientific : {0, 1}) {
        for (int display : kDisplaySettings) {
            const long long plainDigits = plainFormDigits(reading.value);
            if (!scientific && plainDigits <= displayLimit(display) && plainDigits > longestPlainForm) {
                continue;
            }
            checkRendering(number, reading.value, display, scientific, renderings);
        }
    }
}

}  // namespace

// Texts whose plain form just fits the full display limit, or just misses it,
// checked at every setting once as each run starts: their renderings run to a
// megabyte, too costly to meet in every mutation (kLongestFuzzedPlainForm).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string zeros(kFullDisplayDigits - 1, '0');
    std::string digits;
    while (static_cast<long long>(digits.size()) <= kFullDisplayDigits) {
        digits += "123456789";
    }
    const std::string texts[] = {
        "1e" + std::to_string(kFullDisplayDigits - 1),   // plain: N is the limit
        "-1e" + std::to_string(kFullDisplayDigits),      // scientific: N is one more
        "." + zeros + "1",                               // 10^-1048576, plain
        ".0" + zeros + "1",                              // 10^-1048577, scientific
        digits.substr(0, kFullDisplayDigits),            // plain, every digit shown
        "." + digits.substr(0, kFullDisplayDigits),      // plain, with the point
        digits.substr(0, kFullDisplayDigits + 1),        // scientific, the last digit cut
    };
    for (const std::string& text : texts) {
        checkText(text, kFullDisplayDigits);
    }
    g_displayDigits = 25;
    g_scientific = 0;
    return 0;
}

// The text is what a NUL-terminated copy of the bytes says: everything before
// the first NUL. It is checked in a buffer of its exact size; when the bytes go
// on behind a NUL, the copy of them all must read as that text too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = bytes.substr(0, bytes.find('\0'));
    checkText(text, kLongestFuzzedPlainForm);
    if (text.size() < bytes.size()) {
        const std::unique_ptr<char[]> copy = exactCopy(bytes);
        const TextReading reading = readText(text, false);
        const bool accepted = isNumberText(copy.get());
        require(accepted == isAcceptable(reading), "isNumberText stops at the first NUL");
        require(!accepted || trimmedValue(BigNumber(copy.get())) == reading.value,
                "the text constructor stops at the first NUL");
    }
    g_displayDigits = 25;
    g_scientific = 0;
    return 0;
}
