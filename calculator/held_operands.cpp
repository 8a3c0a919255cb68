/*
 * The constructor moves each operand out of its list; giveBack moves them back only while their
 * places still lie within the list's count, then holds none, so a second call does nothing.
 */
#include "calculator/held_operands.h"

#include <utility>

HeldOperands::HeldOperands(const OperandPlace& where) : place(where), values(static_cast<std::size_t>(where.count))
{
    for (int i = 0; i < place.count; ++i)
        values[static_cast<std::size_t>(i)] = std::move((*place.list)[place.first + i]);
}

void HeldOperands::giveBack()
{
    if (!values.empty() && place.first + place.count <= *place.listCount)
        for (int i = 0; i < place.count; ++i)
            (*place.list)[place.first + i] = std::move(values[static_cast<std::size_t>(i)]);
    values.clear();
}
