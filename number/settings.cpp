/*
 * Main window settings at their startup values, and the precision clamp.
 */
#include "number/settings.h"

int g_precision = 1024;
int g_displayDigits = 25;
int g_scientific = 0;
int g_degrees = 0;

int effectivePrecision()
{
    return g_precision < 0 ? 0 : g_precision;
}
