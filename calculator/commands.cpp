// A command of the table run on the calculator: refused before any work, or computed
// and its result put in place.
#include <utility>

#include "calculator/calculator.h"
#include "calculator/command_table.h"
#include "calculator/held_operands.h"
#include "number/settings.h"

namespace {

// Inexact results (quotients, roots, negative powers) end in long runs of nines or
// zeros where the exact value would round; longer runs than this are cleaned up.
constexpr int kDigitRunLimit = 100;  // digits

// One value is too few even for "Sum".
constexpr int kLeastValues = 2;  // values

OperandPlace placeOfOperands(const Command& command, Calculator& calculator)
{
    switch (command.shape) {
    case CommandShape::Operator:
        return {&calculator.arguments, &calculator.count, calculator.count - command.taken, command.taken};
    case CommandShape::Statistic:
        return {&calculator.dataValues, &calculator.dataCount, 0, calculator.dataCount};
    default:
        return {nullptr, nullptr, 0, 0};
    }
}

}  // namespace

void Calculator::run(const Command& command)
{
    if (command.run)
        (this->*command.run)();
    else
        runComputed(command);
}

// Why the command cannot run on what the stack and the data list hold now, or null.
// The work must fit beside every digit they hold, its operands among them.
const char* Calculator::refusalOf(const Command& command, int precision, bool degrees)
{
    if (command.shape == CommandShape::Operator && count < command.taken)
        return "Not enough arguments";
    if (command.shape == CommandShape::Statistic && dataCount < kLeastValues)
        return "Not enough data";
    const OperandPlace place = placeOfOperands(command, *this);
    const Operands operands{place.list ? *place.list + place.first : nullptr, place.count, precision, degrees};
    return refusalMakingRoom([&](long long room) { return command.refusal(operands, room); });
}

// A refused command says why and changes nothing: not the stack, not its rows, not
// "Last Argument". The computation owns its operands while it works, so nothing it
// reads can change under it; a cancelled or failed one puts them back as they were,
// and a finished one's result takes their place.
void Calculator::runComputed(const Command& command)
{
    WorkContext context(effectivePrecision());
    const bool degrees = g_degrees != 0;
    if (const char* refusal = refusalOf(command, context.precision, degrees)) {
        refuse(refusal);
        return;
    }
    HeldOperands held(placeOfOperands(command, *this));
    BigNumber result;
    const auto compute = [&] {
        Operands operands = held.operands();
        operands.precision = context.precision;
        operands.degrees = degrees;
        result = command.work(operands);
        if (command.cleansDigitRuns && !(command.correctlyRounds && command.correctlyRounds(operands)))
            result.roundDigitRuns(kDigitRunLimit);
    };
    const auto commit = [&] {
        held.giveBack();
        if (command.shape == CommandShape::Operator) {
            replaceTop(command.taken, std::move(result));
        } else {
            push(std::move(result));
            if (command.shape == CommandShape::Statistic && view.showLastArgument)
                showInLastArgument(arguments[count - 1].toText());
        }
    };
    if (command.what) {
        computeThenCommit(command.what, context, compute, commit);
    } else {
        compute();
        commit();
    }
}

void Calculator::computeThenCommit(const char* what, WorkContext& context, const std::function<void()>& compute,
                                   const std::function<void()>& commit)
{
    if (view.computeThenCommit) {
        view.computeThenCommit(what, context, compute, commit);
    } else {
        const WorkScope scope(context);
        compute();
        commit();
    }
}
