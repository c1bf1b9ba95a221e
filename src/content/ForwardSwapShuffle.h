#pragma once

#include <utility>
#include <vector>

#include "content/CustomRandom.h"

// Swaps every entry i with an entry j drawn from i to the end. Exactly one integer draw per entry,
// the last always giving the last entry, so the draw count depends on nothing but the length.
template <class T>
void ForwardSwapShuffle(std::vector<T>& a_List) {
    const int count = static_cast<int>(a_List.size());
    for (int i = 0; i < count; ++i) {
        const int j = Custom::Random::Range(i, count);
        std::swap(a_List[static_cast<std::size_t>(i)], a_List[static_cast<std::size_t>(j)]);
    }
}
