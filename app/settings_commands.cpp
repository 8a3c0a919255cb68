// The settings of the main window: "Precision", "Display" and "Scientific", and
// Functions > Degrees. The fields
// are read again on every notification, so the settings follow them as the user types.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "number/result_size.h"
#include "number/settings.h"
#include "resources/resource_ids.h"
#include "stack/argument_list.h"

namespace {

constexpr int kSettingTextSize = 12;  // characters read from a settings field, its NUL included

// The field's integer value: leading white space skipped, an optional sign, then the
// digits up to the first other character; 0 without a digit. Eleven characters fit a
// long long, so the value is exact before it is held to the int range.
int readSettingField(WindowHandle dialog, int fieldId)
{
    char text[kSettingTextSize];
    readFieldText(dialog, fieldId, text, kSettingTextSize);
    long long value = std::strtoll(text, nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace

// A negative precision computes no digits beyond the point, and one above the
// engine's limit computes that many; the field keeps the text as typed.
void ArgumentList::readPrecision()
{
    g_precision = std::clamp(readSettingField(mainDialog, IDC_PRECISION), 0, kMaxPrecision);
}

// No number the engine builds needs more digits than kMaxDigits in plain form, while a
// larger limit would let an exponent of billions be written out in zeros.
void ArgumentList::readDisplayDigits()
{
    g_displayDigits = static_cast<int>(std::min<long long>(readSettingField(mainDialog, IDC_DISPLAY), kMaxDigits));
    refreshList();
}

// The check box checks and unchecks itself on each click; both start off, so the
// flag follows the box.
void ArgumentList::toggleScientific()
{
    g_scientific = g_scientific ? 0 : 1;
    refreshList();
}

// The menu item is ticked by hand, as Windows leaves it; it starts unticked, with the
// setting off.
void ArgumentList::toggleDegrees()
{
    g_degrees = g_degrees ? 0 : 1;
    checkMenuItem(mainDialog, IDM_DEGREES, g_degrees != 0);
}
