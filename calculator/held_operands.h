#pragma once

#include <cstddef>
#include <vector>

#include "calculator/command_table.h"

// Where the numbers a command works on lie: the `count` values from `first` on of a
// list (the stack or the data list), or none.
struct OperandPlace {
    BigNumber** list;
    int* listCount;
    int first;
    int count;
};

// The numbers a computation holds while it works: moved out of their list, and back
// into their places when it ends, however it ends; moves exchange digit arrays and
// cannot fail. So nothing the computation reads can change under it. Should their
// places be gone by then (the Data window closed meanwhile and its list went), they go
// with the computation.
class HeldOperands {
public:
    explicit HeldOperands(const OperandPlace& where);
    ~HeldOperands() { giveBack(); }
    HeldOperands(const HeldOperands&) = delete;
    HeldOperands& operator=(const HeldOperands&) = delete;

    Operands operands() const { return {values.data(), static_cast<int>(values.size()), 0}; }
    void giveBack();

private:
    OperandPlace place;
    std::vector<BigNumber> values;
};
