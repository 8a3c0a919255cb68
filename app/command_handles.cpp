/*
 * Maps the main window's button, key and menu ids to calculator commands, and the Data window's
 * buttons to requests, through two constant tables searched in order. commandOfButton and
 * commandOfKey scan kCommandHandles and return a pointer into that static table, which stays valid
 * for the program's run. runDataDialogCommand scans kDataButtons and forwards a match to the main
 * window.
 */
#include "app/command_handles.h"

#include "datawindow/data_requests.h"
#include "resources/resource_ids.h"

namespace {

// One row per command; a 0 id means that handle is absent, so a search for 0 must not match it.
// Undo has both a key id and a menu id, and a key lookup tests both columns, so either id finds
// its row.
constexpr CommandHandles kCommandHandles[] = {
    {CommandId::Plus, IDC_PLUS, IDK_PLUS, 0},
    {CommandId::Minus, IDC_MINUS, IDK_MINUS, 0},
    {CommandId::Times, IDC_TIMES, IDK_TIMES, 0},
    {CommandId::Divide, IDC_DIVIDE, IDK_DIVIDE, 0},
    {CommandId::Power, IDC_POWER, IDK_POWER, 0},
    {CommandId::Root, IDC_ROOT, IDK_ROOT, 0},
    {CommandId::Square, IDC_SQUARE, IDK_SQUARE, 0},
    {CommandId::SquareRoot, IDC_SQUARE_ROOT, IDK_SQUARE_ROOT, 0},
    {CommandId::Factorial, IDC_FACTORIAL, IDK_FACTORIAL, 0},
    {CommandId::Reciprocal, IDC_RECIPROCAL, IDK_RECIPROCAL, 0},
    {CommandId::Pi, IDC_PI, IDK_PI, 0},
    {CommandId::E, IDC_E, IDK_E, 0},
    {CommandId::Random, IDC_RANDOM, IDK_RANDOM, 0},
    {CommandId::Sum, IDC_SUM, IDK_SUM, 0},
    {CommandId::Average, IDC_AVERAGE, IDK_AVERAGE, 0},
    {CommandId::StandardDeviation, IDC_STANDARD_DEVIATION, IDK_STANDARD_DEVIATION, 0},
    {CommandId::Copy, IDC_COPY, IDK_COPY, 0},
    {CommandId::Delete, IDC_DELETE, IDK_DELETE, 0},
    {CommandId::Undo, 0, IDK_UNDO, IDM_UNDO},
    {CommandId::Redo, 0, 0, IDM_REDO},
    {CommandId::Swap, 0, 0, IDM_SWAP},
    {CommandId::RollDown, 0, 0, IDM_ROLL_DOWN},
    {CommandId::RollUp, 0, 0, IDM_ROLL_UP},
    {CommandId::Over, 0, 0, IDM_OVER},
    {CommandId::Pick, 0, 0, IDM_PICK},
    {CommandId::LastOperands, 0, 0, IDM_LAST_OPERANDS},
    {CommandId::Negate, 0, 0, IDM_NEGATE},
    {CommandId::ClearStack, 0, 0, IDM_CLEAR_STACK},
    {CommandId::Modulo, 0, 0, IDM_MOD},
    {CommandId::IntegerQuotient, 0, 0, IDM_INTEGER_QUOTIENT},
    {CommandId::Gcd, 0, 0, IDM_GCD},
    {CommandId::Lcm, 0, 0, IDM_LCM},
    {CommandId::PowerModulo, 0, 0, IDM_POWER_MOD},
    {CommandId::PrimeTest, 0, 0, IDM_PRIME_TEST},
    {CommandId::IntegerSquareRoot, 0, 0, IDM_INTEGER_SQUARE_ROOT},
    {CommandId::Sine, 0, 0, IDM_SINE},
    {CommandId::Cosine, 0, 0, IDM_COSINE},
    {CommandId::Tangent, 0, 0, IDM_TANGENT},
    {CommandId::Arcsine, 0, 0, IDM_ARCSINE},
    {CommandId::Arccosine, 0, 0, IDM_ARCCOSINE},
    {CommandId::Arctangent, 0, 0, IDM_ARCTANGENT},
    {CommandId::GoldenRatio, 0, 0, IDM_GOLDEN_RATIO},
    {CommandId::Catalan, 0, 0, IDM_CATALAN},
    {CommandId::NaturalLog, 0, 0, IDM_LN},
    {CommandId::CommonLog, 0, 0, IDM_LOG10},
    {CommandId::Exponential, 0, 0, IDM_EXP},
    {CommandId::PowerOfTen, 0, 0, IDM_EXP10},
    {CommandId::HyperbolicSine, 0, 0, IDM_SINH},
    {CommandId::HyperbolicCosine, 0, 0, IDM_COSH},
    {CommandId::HyperbolicTangent, 0, 0, IDM_TANH},
    {CommandId::Ln2, 0, 0, IDM_LN2},
    {CommandId::Ln10, 0, 0, IDM_LN10},
    {CommandId::EulerGamma, 0, 0, IDM_EULER_GAMMA},
};

// The Data window's buttons and the requests they send.
struct DataButton {
    int controlId;
    DataRequest request;
};

constexpr DataButton kDataButtons[] = {
    {IDC_RETRIEVE, DataRequest::Retrieve},
    {IDC_DATA_COPY, DataRequest::CopyLast},
    {IDC_DATA_DELETE, DataRequest::DeleteLast},
    {IDC_LOAD, DataRequest::Load},
};

}  // namespace

// A true result makes dataDialogProc report the WM_COMMAND as handled; false leaves it to the
// dialog manager.
bool runDataDialogCommand(WindowHandle mainDialog, WindowHandle dataDialog, int controlId)
{
    for (const DataButton& button : kDataButtons) {
        if (button.controlId == controlId) {
            sendDataRequest(mainDialog, button.request, dataDialog);
            return true;
        }
    }
    return false;
}

const CommandHandles* commandOfButton(int buttonId)
{
    // The zero check keeps an id of 0 from matching the many rows whose buttonId is 0; the first
    // matching row is returned.
    for (const CommandHandles& handles : kCommandHandles)
        if (buttonId != 0 && handles.buttonId == buttonId)
            return &handles;
    return nullptr;
}

const CommandHandles* commandOfKey(int keyOrMenuId)
{
    // Key and menu ids share one lookup: the id is compared with both columns, so IDK_UNDO and
    // IDM_UNDO both return the Undo row.
    for (const CommandHandles& handles : kCommandHandles)
        if (keyOrMenuId != 0 && (handles.keyId == keyOrMenuId || handles.menuId == keyOrMenuId))
            return &handles;
    return nullptr;
}
