#pragma once

// Resource and control ids of Sorvex, shared by the resource script and the code.
// Plain #defines, since the resource compiler reads this file too.

// Dialogs, menu and icons.
#define IDD_MAIN 129
#define IDI_SORVEX 131
#define IDM_MAIN 132
#define IDD_ABOUT 133
#define IDD_DATA 135
#define IDI_SORVEX_SMALL 136

// Menu commands.
#define IDM_ABOUT 104
#define IDM_EXIT 105
#define IDM_OPEN_STACK 300
#define IDM_SAVE_STACK 301
#define IDM_SAVE_NUMBER 302
#define IDM_KEEP_STACK 303

// The Edit menu, and Help > Keys.
#define IDM_UNDO 200
#define IDM_REDO 201
#define IDM_COPY_NUMBER 202
#define IDM_PASTE_NUMBER 203
#define IDM_KEYS 204

// The Functions menu: the functions of the top, the Constants submenu (each a command
// of the calculator, through the keyboard's commands) and the Degrees setting.
#define IDM_SINE 250
#define IDM_COSINE 251
#define IDM_TANGENT 252
#define IDM_ARCSINE 253
#define IDM_ARCCOSINE 254
#define IDM_ARCTANGENT 255
#define IDM_GOLDEN_RATIO 256
#define IDM_CATALAN 257
#define IDM_DEGREES 258

// The Stack menu. Its keys run these ids too (app/key_commands.cpp).
#define IDM_SWAP 310
#define IDM_ROLL_DOWN 311
#define IDM_ROLL_UP 312
#define IDM_OVER 313
#define IDM_PICK 314
#define IDM_LAST_OPERANDS 315
#define IDM_NEGATE 316
#define IDM_CLEAR_STACK 317

// The Integer menu; its keys run these ids too.
#define IDM_MOD 320
#define IDM_INTEGER_QUOTIENT 321
#define IDM_GCD 322
#define IDM_LCM 323
#define IDM_POWER_MOD 324
#define IDM_PRIME_TEST 325
#define IDM_INTEGER_SQUARE_ROOT 326

// The Functions menu and its Constants submenu; Ctrl+L, Ctrl+G and their Shift forms
// run the first four.
#define IDM_LN 410
#define IDM_LOG10 411
#define IDM_EXP 412
#define IDM_EXP10 413
#define IDM_SINH 414
#define IDM_COSH 415
#define IDM_TANH 416
#define IDM_LN2 417
#define IDM_LN10 418
#define IDM_EULER_GAMMA 419

// Commands of the keyboard alone (app/key_commands.h). Ctrl+Z and Ctrl+C have ids of
// their own: while an edit field has typed text or a selection, they are the field's.
#define IDK_PLUS 210
#define IDK_MINUS 211
#define IDK_TIMES 212
#define IDK_DIVIDE 213
#define IDK_POWER 214
#define IDK_ROOT 215
#define IDK_SQUARE 216
#define IDK_SQUARE_ROOT 217
#define IDK_FACTORIAL 218
#define IDK_RECIPROCAL 219
#define IDK_PI 220
#define IDK_E 221
#define IDK_RANDOM 222
#define IDK_SUM 223
#define IDK_AVERAGE 224
#define IDK_STANDARD_DEVIATION 225
#define IDK_DELETE 226
#define IDK_COPY 227
#define IDK_DATA 228
#define IDK_UNDO 229
#define IDK_COPY_NUMBER 230

// Controls of the main window.
#define IDC_ARGUMENT 1000
#define IDC_ARGUMENT_LIST 1001
#define IDC_PLUS 1002
#define IDC_PRECISION 1003
#define IDC_SCIENTIFIC 1004
#define IDC_LAST_ARGUMENT 1005
#define IDC_MINUS 1006
#define IDC_POWER 1007
#define IDC_ROOT 1008
#define IDC_SUM 1009
#define IDC_TIMES 1010
#define IDC_DIVIDE 1011
#define IDC_SQUARE 1012
#define IDC_SQUARE_ROOT 1013
#define IDC_AVERAGE 1014
#define IDC_FACTORIAL 1015
#define IDC_RECIPROCAL 1016
#define IDC_PI 1017
#define IDC_E 1018
#define IDC_STANDARD_DEVIATION 1019
#define IDC_ENTER 1020
#define IDC_DELETE 1021
#define IDC_COPY 1022
#define IDC_RANDOM 1023
#define IDC_DATA 1024
#define IDC_DISPLAY 1025

// Controls of the Data window. Its ids repeat some of the main window's, which is
// harmless: each window dispatches only its own.
#define IDC_DATA_LIST 1008
#define IDC_RETRIEVE 1009
#define IDC_DATA_COPY 1013
#define IDC_DATA_DELETE 1014
#define IDC_LOAD 1015

// The progress window of a long command, and its controls.
#define IDD_PROGRESS 140
#define IDC_PROGRESS_WHAT 1100
#define IDC_PROGRESS_TIME 1101
#define IDC_PROGRESS_BAR 1102
#define IDC_PROGRESS_CANCEL 1103

// Help > Keys: the keys and their commands, in two columns of a line each.
#define IDD_KEYS 141
#define IDC_KEYS_KEYS 1110
#define IDC_KEYS_COMMANDS 1111

// Labels and the About box's icon have no id of their own.
#define IDC_NONE (-1)
