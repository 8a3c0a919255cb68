// A command of the table run on the calculator: refused before any work, or computed
// and its result put in place.
#include <utility>
#include <vector>

#include "calculator/calculator.h"
#include "calculator/command_table.h"

namespace {

// Inexact results (quotients, roots, negative powers) end in long runs of nines or
// zeros where the exact value would round; longer runs than this are cleaned up.
constexpr int kDigitRunLimit = 100;  // digits

// One value is too few even for "Sum".
constexpr int kLeastValues = 2;  // values

// Where a command's operands lie: the `count` values from `first` on of a list (the
// stack or the data list), or none for a generator.
struct OperandPlace {
    BigNumber** list;
    int* listCount;
    int first;
    int count;
};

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

// The operands a computation holds while it works: moved out of their list, and back
// into their places when it ends, however it ends; moves exchange digit arrays and
// cannot fail. Should their places be gone by then (the Data window closed meanwhile
// and its list went), they go with the computation.
class HeldOperands {
public:
    explicit HeldOperands(const OperandPlace& where) : place(where), values(static_cast<std::size_t>(where.count))
    {
        for (int i = 0; i < place.count; ++i)
            values[static_cast<std::size_t>(i)] = std::move((*place.list)[place.first + i]);
    }
    ~HeldOperands() { giveBack(); }
    HeldOperands(const HeldOperands&) = delete;
    HeldOperands& operator=(const HeldOperands&) = delete;

    Operands operands() const { return {values.data(), static_cast<int>(values.size())}; }

    void giveBack()
    {
        if (!values.empty() && place.first + place.count <= *place.listCount)
            for (int i = 0; i < place.count; ++i)
                (*place.list)[place.first + i] = std::move(values[static_cast<std::size_t>(i)]);
        values.clear();
    }

private:
    OperandPlace place;
    std::vector<BigNumber> values;
};

}  // namespace

void Calculator::run(const Command& command)
{
    if (command.shape == CommandShape::Stack)
        (this->*command.run)();
    else
        runComputed(command);
}

// Why the command cannot run on what the stack and the data list hold now, or null.
// The work must fit beside every digit they hold, its operands among them.
const char* Calculator::refusalOf(const Command& command)
{
    if (command.shape == CommandShape::Operator && count < command.taken)
        return "Not enough arguments";
    if (command.shape == CommandShape::Statistic && dataCount < kLeastValues)
        return "Not enough data";
    const OperandPlace place = placeOfOperands(command, *this);
    const Operands operands{place.list ? *place.list + place.first : nullptr, place.count};
    return refusalMakingRoom([&](long long room) { return command.refusal(operands, room); });
}

// A refused command says why and changes nothing: not the stack, not its rows, not
// "Last Argument". The computation owns its operands while it works, so nothing it
// reads can change under it; a cancelled or failed one puts them back as they were,
// and a finished one's result takes their place.
void Calculator::runComputed(const Command& command)
{
    if (const char* refusal = refusalOf(command)) {
        refuse(refusal);
        return;
    }
    HeldOperands held(placeOfOperands(command, *this));
    BigNumber result;
    const auto compute = [&] {
        result = command.work(held.operands());
        if (command.cleansDigitRuns)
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
    if (command.what && view.computeThenCommit) {
        view.computeThenCommit(command.what, compute, commit);
    } else {
        compute();
        commit();
    }
}
