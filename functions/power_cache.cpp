/*
 * Memoizes powers of one base by length, each built from two cached halves down to the seeded
 * length 1.
 */
#include "functions/power_cache.h"

#include <utility>

PowerCache::PowerCache(const BigNumber& base)
{
    powers.emplace(1, base);
}

const BigNumber& PowerCache::of(int length)
{
    auto found = powers.find(length);
    if (found != powers.end())
        return found->second;
    const int half = length / 2;
    // For example, length 5 is of(2) times of(3), and of(3) is of(1) times of(2).
    BigNumber power = of(half).times(of(length - half));
    // References returned earlier stay valid, since insertion into a std::map never moves existing
    // entries.
    return powers.emplace(length, std::move(power)).first->second;
}
