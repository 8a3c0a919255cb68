#pragma once

#include "number/settings.h"

// Sets g_precision for the life of the scope and restores the old value.
class PrecisionScope {
public:
    explicit PrecisionScope(int precision) : saved(g_precision) { g_precision = precision; }
    ~PrecisionScope() { g_precision = saved; }
    PrecisionScope(const PrecisionScope&) = delete;
    PrecisionScope& operator=(const PrecisionScope&) = delete;

private:
    int saved;
};
