#include "number/settings.h"

int g_precision = 1024;
int g_displayDigits = 25;
int g_scientific = 0;
