#include "number/factor_tree.h"

#include "fft/cancellation.h"

namespace {

// Runs up to this many words go through linear multiplyByInt passes; longer
// ones are halved, as a transform then costs less than the passes.
constexpr int kLeafWords = 16;  // words

// The largest product a word may hold: a multiplyByInt factor.
constexpr long long kLargestWord = 2147483647;  // 2^31 - 1

std::vector<int> packedWords(const std::vector<int>& factors)
{
    std::vector<int> words;
    long long word = 1;
    for (const int factor : factors) {
        if (word * factor > kLargestWord) {
            words.push_back(static_cast<int>(word));
            word = 1;
        }
        word *= factor;
    }
    if (word > 1 || words.empty()) {
        words.push_back(static_cast<int>(word));
    }
    return words;
}

// words[first] x ... x words[last - 1], first < last.
BigNumber productOfWords(const std::vector<int>& words, int first, int last)
{
    if (last - first <= kLeafWords) {
        throwIfCancelled();
        BigNumber product(words[first]);
        for (int i = first + 1; i < last; ++i) {
            product.multiplyByInt(words[i]);
        }
        return product;
    }
    const int middle = first + (last - first) / 2;
    const BigNumber upper = productOfWords(words, middle, last);
    return productOfWords(words, first, middle).times(upper);
}

}  // namespace

BigNumber productOfFactors(const std::vector<int>& factors)
{
    const std::vector<int> words = packedWords(factors);
    return productOfWords(words, 0, static_cast<int>(words.size()));
}
