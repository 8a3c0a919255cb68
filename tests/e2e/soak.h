#pragma once

#include <string>
#include <vector>

#include "e2e_checks.h"
#include "sorvex_window.h"

// A long seeded run of random presses and typed texts on the real Sorvex: the main
// window's buttons, the Data window's, row selections and settings changes, each
// checked against the driver's own model of the stack, the data list and their rows.
// Afterwards the program must still run, and File > Exit must end it with exit code 0.
struct SoakOptions {
    unsigned seed = 1;
    int presses = 3000;
};

// "sorvex_e2e soak [SEED [PRESSES]]" repeats a run.
SoakOptions soakOptionsFrom(const std::vector<std::string>& arguments);
void soak(SorvexWindow& sorvex, Checks& check, const SoakOptions& options);
