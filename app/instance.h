#pragma once

#include <windows.h>

// The module instance, from which the dialogs and icons are loaded.
extern HINSTANCE g_instance;
