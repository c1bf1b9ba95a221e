#pragma once

#include <algorithm>
#include <climits>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "content/CustomRandom.h"
#include "platform/Random.h"

// Picks of one thing out of a collection. A daily run must come out the same for every player, so
// the number of draws each pick takes, their order and the comparisons are fixed; a pick owns no
// generator and keeps nothing between calls. The none value of an element type is T{} (null, 0,
// the cell (0, 0)); an index form returns -1 for none.
namespace IEnumerableExtensions {

// Where the numbers come from: the shared generator, unless a test hands in a scripted source.
struct GlobalDraws {
    int Range(int a_Min, int a_Max) const { return Custom::Random::Range(a_Min, a_Max); }
    float Range(float a_Min, float a_Max) const { return Custom::Random::Range(a_Min, a_Max); }
    void SetSeed(int a_Seed) const { platform::Random::Global().SetSeed(a_Seed); }
};

template <class S>
concept Sequence = requires(const S& a_Sequence, std::size_t a_Index) {
    std::size(a_Sequence);
    a_Sequence[a_Index];
};

template <Sequence S>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const S&>()[std::size_t{0}])>;

namespace detail {

template <Sequence S>
int CountOf(const S& a_Sequence) {
    return static_cast<int>(std::min<std::size_t>(std::size(a_Sequence), INT_MAX));
}

template <Sequence S>
ElementOf<S> ElementOrNone(const S& a_Sequence, int a_Index) {
    return a_Index < 0 ? ElementOf<S>{} : a_Sequence[static_cast<std::size_t>(a_Index)];
}

// Later entries move down by one.
template <class T>
T TakeAt(std::vector<T>& a_List, int a_Index) {
    T element = std::move(a_List[static_cast<std::size_t>(a_Index)]);
    a_List.erase(a_List.begin() + a_Index);
    return element;
}

}  // namespace detail

// A uniformly chosen index, or -1 for an empty sequence. One integer draw unless empty.
template <Sequence S, class Draws = GlobalDraws>
int GetRandomIndex(const S& a_Sequence, Draws&& a_Draws = {}) {
    const int count = detail::CountOf(a_Sequence);
    if (count <= 0) {
        return -1;
    }
    return a_Draws.Range(0, count);
}

// A uniformly chosen element, or none. One integer draw unless empty.
template <Sequence S, class Draws = GlobalDraws>
ElementOf<S> GetRandomElement(const S& a_Sequence, Draws&& a_Draws = {}) {
    return detail::ElementOrNone(a_Sequence, GetRandomIndex(a_Sequence, a_Draws));
}

// Re-seeds first, also for an empty sequence, and leaves the generator where the pick left it.
template <Sequence S, class Draws = GlobalDraws>
ElementOf<S> GetRandomElementSeeded(const S& a_Sequence, int a_Seed, Draws&& a_Draws = {}) {
    a_Draws.SetSeed(a_Seed);
    return GetRandomElement(a_Sequence, a_Draws);
}

// The index of an element chosen with probability proportional to its weight, or -1. One float
// draw, taken even for an empty sequence. The total is summed in double and rounded once; the walk
// sums in float and stops at the first running sum that reaches the threshold, so r = 0 always
// takes the first element. When r is at the top and the float running sum stays just below the
// double total, nothing is reached and the result is -1: every caller must cope with none.
template <Sequence S, class Selector, class Draws = GlobalDraws>
int GetRandomIndexByWeight(const S& a_Sequence, Selector&& a_WeightSelector, Draws&& a_Draws = {}) {
    const int count = detail::CountOf(a_Sequence);
    const auto weightOf = [&](int a_Index) {
        return static_cast<float>(
            std::invoke(a_WeightSelector, a_Sequence[static_cast<std::size_t>(a_Index)]));
    };
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        sum += static_cast<double>(weightOf(i));
    }
    const float total = static_cast<float>(sum);
    const float r = a_Draws.Range(0.0f, 1.0f);
    const float threshold = total * r;
    float running = 0.0f;
    for (int i = 0; i < count; ++i) {
        running += weightOf(i);
        if (running >= threshold) {
            return i;
        }
    }
    return -1;
}

// An element chosen by weight, or none (see GetRandomIndexByWeight). One float draw, always.
template <Sequence S, class Selector, class Draws = GlobalDraws>
ElementOf<S> GetRandomElementByWeight(const S& a_Sequence, Selector&& a_WeightSelector,
                                      Draws&& a_Draws = {}) {
    return detail::ElementOrNone(a_Sequence,
                                 GetRandomIndexByWeight(a_Sequence, a_WeightSelector, a_Draws));
}

// Removes a uniformly chosen element and returns it; none for an empty list, with no draw.
template <class T, class Draws = GlobalDraws>
T DrawRandomElement(std::vector<T>& a_List, Draws&& a_Draws = {}) {
    if (a_List.empty()) {
        return T{};
    }
    return detail::TakeAt(a_List, GetRandomIndex(a_List, a_Draws));
}

// Removes an element chosen by weight and returns it. An empty list gives none with no draw; a
// weighted pick that reaches nothing gives none and leaves the list as it was.
template <class T, class Selector, class Draws = GlobalDraws>
T DrawRandomElementByWeight(std::vector<T>& a_List, Selector&& a_WeightSelector,
                            Draws&& a_Draws = {}) {
    if (a_List.empty()) {
        return T{};
    }
    const int index = GetRandomIndexByWeight(a_List, a_WeightSelector, a_Draws);
    return index < 0 ? T{} : detail::TakeAt(a_List, index);
}

}  // namespace IEnumerableExtensions
