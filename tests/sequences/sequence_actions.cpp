/*
 * Draws user actions at random by weight and gives each action its traits, all from the one
 * kActions table. drawn adds up the weights of the allowed rows, picks a number below that total,
 * and walks the rows, subtracting each weight until the pick falls inside a row. traitsOf searches
 * the same table. isDataWindowAction depends on the enum's order: every action from Retrieve on
 * belongs to the Data window.
 */
#include "sequences/sequence_actions.h"

#include "resources/resource_ids.h"

namespace {

struct ActionRow {
    Action action;
    // Weights are relative: all rows add up to 901, and the main window's rows alone add up to
    // 784.
    int weight;  // out of the table's total
    ActionTraits traits;
};

// Typing is the most frequent action, so that the operators find operands of every
// kind; the settings and the Data window come up every few dozen steps. Now and then
// the stack is emptied, so that a number no command takes does not stay at its
// bottom, where every "Retrieve" would copy it.
const ActionRow kActions[] = {
    {Action::Enter, 200, {"Enter", 0, nullptr, 0, true}},
    {Action::Delete, 60, {"Delete", 0, nullptr, 0, false}},
    {Action::DeleteAll, 6, {"Delete until empty", 0, nullptr, 0, false}},
    {Action::Copy, 35, {"Copy", 0, nullptr, 0, true}},
    {Action::SelectRow, 30, {"select a row", 0, nullptr, 0, false}},
    {Action::Plus, 30, {"+", 2, &ArgumentList::applyPlus, 0, false}},
    {Action::Minus, 30, {"-", 2, &ArgumentList::applyMinus, 0, false}},
    {Action::Times, 30, {"x", 2, &ArgumentList::applyTimes, 0, false}},
    {Action::Divide, 30, {"/", 2, &ArgumentList::applyDivide, 0, false}},
    {Action::Power, 30, {"x^y", 2, &ArgumentList::applyPower, 0, false}},
    {Action::Root, 25, {"x^(1/y)", 2, &ArgumentList::applyRoot, 0, false}},
    {Action::Square, 25, {"x^2", 1, &ArgumentList::applySquare, 0, false}},
    {Action::SquareRoot, 25, {"x^(1/2)", 1, &ArgumentList::applySquareRoot, 0, false}},
    {Action::Factorial, 20, {"n!", 1, &ArgumentList::applyFactorial, 0, false}},
    {Action::Reciprocal, 25, {"1/n", 1, &ArgumentList::applyReciprocal, 0, false}},
    {Action::Pi, 12, {"pi", 0, &ArgumentList::pushPi, 0, true}},
    {Action::E, 12, {"e", 0, &ArgumentList::pushE, 0, true}},
    {Action::Random, 12, {"Rand", 0, &ArgumentList::pushRandom, 0, true}},
    {Action::Sum, 15, {"Sum", 0, &ArgumentList::pushSum, 0, true}},
    {Action::Average, 15, {"Avg", 0, &ArgumentList::pushAverage, 0, true}},
    {Action::StandardDeviation, 15, {"stddev", 0, &ArgumentList::pushStandardDeviation, 0, true}},
    {Action::Data, 40, {"Data", 0, nullptr, 0, false}},
    {Action::Precision, 25, {"Precision", 0, nullptr, 0, false}},
    {Action::Display, 25, {"Display", 0, nullptr, 0, false}},
    {Action::Scientific, 12, {"Scientific", 0, nullptr, 0, false}},
    {Action::Retrieve, 40, {"Data window: Retrieve", 0, nullptr, IDC_RETRIEVE, false}},
    {Action::DataCopy, 15, {"Data window: Copy", 0, nullptr, IDC_DATA_COPY, false}},
    {Action::DataDelete, 12, {"Data window: Delete", 0, nullptr, IDC_DATA_DELETE, false}},
    {Action::Load, 25, {"Data window: Load", 0, nullptr, IDC_LOAD, true}},
    {Action::SelectDataRow, 15, {"Data window: select a row", 0, nullptr, 0, false}},
    {Action::CloseData, 10, {"Data window: close", 0, nullptr, 0, false}},
};

// Worked example: a pick of 230 passes Enter (200), leaving 30, which is below Delete's 60, so
// Delete is returned.
Action drawn(SequenceRandom& random, bool mainWindowOnly)
{
    int total = 0;
    for (const ActionRow& row : kActions)
        total += mainWindowOnly && isDataWindowAction(row.action) ? 0 : row.weight;
    int pick = below(random, total);
    for (const ActionRow& row : kActions) {
        // This must skip exactly the rows the total skipped, or the walk would cover more weight
        // than was drawn.
        if (mainWindowOnly && isDataWindowAction(row.action))
            continue;
        if (pick < row.weight)
            return row.action;
        pick -= row.weight;
    }
    // Reached only if the pick is not below the total of the rows walked.
    return Action::Enter;
}

}  // namespace

const ActionTraits& traitsOf(Action action)
{
    // A linear search; each action appears once in the table, so the first match is its only row.
    for (const ActionRow& row : kActions)
        if (row.action == action)
            return row.traits;
    // An action with no row gets Enter's traits.
    return kActions[0].traits;
}

bool isDataWindowAction(Action action)
{
    // Relies on Retrieve through CloseData being declared last; any action added after CloseData
    // would count as a Data window action. Data itself, which opens the window, comes earlier and
    // is a main window action.
    return action >= Action::Retrieve;
}

Action anyAction(SequenceRandom& random)
{
    return drawn(random, false);
}

Action anyMainWindowAction(SequenceRandom& random)
{
    return drawn(random, true);
}
