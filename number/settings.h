#pragma once

// The settings of the main window. They start at these values on every
// run; the settings commands of the main window write them.
extern int g_precision;      // digits computed by reciprocals, roots, pi, e and Rand (default 1024)
extern int g_displayDigits;  // most digits a rendering shows; below 1 means 1048576 (default 25)
extern int g_scientific;     // nonzero renders every number in scientific form (default 0)
extern int g_degrees;        // nonzero takes and gives the functions' angles in degrees (default 0)

// g_precision as the engine uses it: a negative setting acts as 0.
int effectivePrecision();
