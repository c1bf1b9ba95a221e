/*
 * Random picks from sequences are checked here: by uniform index, by weight, with a given seed,
 * and with the picked element removed from its list. Most tests pass a scripted source, so a test
 * fixes each draw and can count what a pick consumed. The last three pass none and compare the
 * shared generator's state with that of a separately seeded one. The two halves together pin both
 * the chosen element and the number of draws. A change in the draw count would shift the results
 * of later picks from the same generator.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "content/IEnumerableExtensions.h"
#include "grid/GridPosition.h"
#include "platform/Random.h"

namespace {

namespace IE = IEnumerableExtensions;

// Answers each draw from a script and counts what was asked for.
struct ScriptedDraws {
    // Values are handed out from the front. Once a script runs dry the draws go on with the lower
    // bound, so a test need only script the draws it cares about.
    std::deque<int> m_Integers;
    std::deque<float> m_Floats;
    int m_IntegerDraws = 0;
    int m_FloatDraws = 0;
    // Seeds are recorded but don't touch the scripts, so a seeded pick still takes the next
    // scripted value.
    std::vector<int> m_Seeds;
    std::vector<std::pair<int, int>> m_IntegerBounds;

    int Range(int a_Min, int a_Max) {
        ++m_IntegerDraws;
        m_IntegerBounds.emplace_back(a_Min, a_Max);
        int value = a_Min;
        if (!m_Integers.empty()) {
            value = m_Integers.front();
            m_Integers.pop_front();
        }
        return value;
    }
    float Range(float a_Min, float a_Max) {
        ++m_FloatDraws;
        // Weighted picks must ask for a fraction in 0 to 1 and scale it by the total themselves. A
        // call with other bounds fails here, inside the pick.
        EXPECT_EQ(a_Min, 0.0f);
        EXPECT_EQ(a_Max, 1.0f);
        float value = 0.0f;
        if (!m_Floats.empty()) {
            value = m_Floats.front();
            m_Floats.pop_front();
        }
        return value;
    }
    void SetSeed(int a_Seed) { m_Seeds.push_back(a_Seed); }
};

// Selector for lists whose elements are their own weights.
float Identity(float a_Weight) {
    return a_Weight;
}

TEST(SelectionTest, UniformPicksTakeTheScriptedIndex) {
    const std::vector<std::string> names = {"a", "b", "c"};
    ScriptedDraws draws;
    // The three picks share one script, so their order matters: 2 gives "c", 0 gives index 0, and
    // 1 gives "b".
    draws.m_Integers = {2, 0, 1};
    EXPECT_EQ(IE::GetRandomElement(names, draws), "c");
    EXPECT_EQ(IE::GetRandomIndex(names, draws), 0);
    EXPECT_EQ(IE::GetRandomElementSeeded(names, 77, draws), "b");
    // The upper bound is the element count and is exclusive: three names ask for (0, 3), which
    // yields indices 0 to 2.
    EXPECT_EQ(draws.m_IntegerBounds, (std::vector<std::pair<int, int>>(3, {0, 3})));
    EXPECT_EQ(draws.m_Seeds, std::vector<int>{77});
}

// The none value of each element type, from empty sequences of every accepted shape.
TEST(SelectionTest, EmptySequencesGiveNone) {
    // One source serves all the calls, since no result here depends on a scripted value.
    ScriptedDraws draws;
    EXPECT_EQ(IE::GetRandomElement(std::vector<const int*>{}, draws), nullptr);
    EXPECT_EQ(IE::GetRandomElement(std::span<const std::int32_t>{}, draws), 0);
    EXPECT_EQ(IE::GetRandomElement(std::vector<GridPosition>{}, draws), (GridPosition{0, 0}));
    // Index picks answer -1, because 0 would be a valid index. Element picks answer the zero value
    // of their type.
    EXPECT_EQ(IE::GetRandomIndex(std::array<int, 0>{}, draws), -1);
    EXPECT_EQ(IE::GetRandomIndexByWeight(std::vector<float>{}, Identity, draws), -1);
    EXPECT_EQ(IE::GetRandomElementByWeight(
                  std::vector<GridPosition>{}, [](GridPosition) { return 1.0f; }, draws),
              (GridPosition{0, 0}));
    // The drawing picks erase from the list they are given, so they need a named, mutable one.
    std::vector<int> list;
    EXPECT_EQ(IE::DrawRandomElement(list, draws), 0);
    EXPECT_EQ(IE::DrawRandomElementByWeight(
                  list, [](int) { return 1.0f; }, draws),
              0);
}

// Runs each pick on an empty list and on a list of one, and compares the integer draws, float
// draws and seedings with the table. The weighted picks differ on empty input: the two Get
// variants still take their float draw, while the Draw variant takes none.
TEST(SelectionTest, DrawCountsPerCallAreFixed) {
    struct Case {
        const char* m_Name;
        bool m_Empty;
        int m_IntegerDraws;
        int m_FloatDraws;
        int m_Seeds;
    };
    // The list comes by value, so the variants that erase work on their own copy. A name that
    // matches no branch runs nothing, so a new pick needs a branch here as well as rows in the
    // table.
    const auto run = [](const char* a_Name, std::vector<float> a_List, ScriptedDraws& a_Draws) {
        const std::string name = a_Name;
        if (name == "GetRandomElement") {
            IE::GetRandomElement(a_List, a_Draws);
        } else if (name == "GetRandomIndex") {
            IE::GetRandomIndex(a_List, a_Draws);
        } else if (name == "DrawRandomElement") {
            IE::DrawRandomElement(a_List, a_Draws);
        } else if (name == "GetRandomElementSeeded") {
            IE::GetRandomElementSeeded(a_List, 5, a_Draws);
        } else if (name == "GetRandomElementByWeight") {
            IE::GetRandomElementByWeight(a_List, Identity, a_Draws);
        } else if (name == "GetRandomIndexByWeight") {
            IE::GetRandomIndexByWeight(a_List, Identity, a_Draws);
        } else if (name == "DrawRandomElementByWeight") {
            IE::DrawRandomElementByWeight(a_List, Identity, a_Draws);
        }
    };
    const std::vector<Case> cases = {
        {"GetRandomElement", true, 0, 0, 0},
        {"GetRandomElement", false, 1, 0, 0},
        {"GetRandomIndex", true, 0, 0, 0},
        {"GetRandomIndex", false, 1, 0, 0},
        {"DrawRandomElement", true, 0, 0, 0},
        {"DrawRandomElement", false, 1, 0, 0},
        {"GetRandomElementSeeded", true, 0, 0, 1},
        {"GetRandomElementSeeded", false, 1, 0, 1},
        {"GetRandomElementByWeight", true, 0, 1, 0},
        {"GetRandomElementByWeight", false, 0, 1, 0},
        {"GetRandomIndexByWeight", true, 0, 1, 0},
        {"GetRandomIndexByWeight", false, 0, 1, 0},
        {"DrawRandomElementByWeight", true, 0, 0, 0},
        {"DrawRandomElementByWeight", false, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // A fresh source for each case starts the counters at zero.
        ScriptedDraws draws;
        // One element: a pick out of one still takes its draw.
        run(c.m_Name, c.m_Empty ? std::vector<float>{} : std::vector<float>{2.0f}, draws);
        const std::string label = std::string(c.m_Name) + (c.m_Empty ? " empty" : " one element");
        EXPECT_EQ(draws.m_IntegerDraws, c.m_IntegerDraws) << label;
        EXPECT_EQ(draws.m_FloatDraws, c.m_FloatDraws) << label;
        EXPECT_EQ(static_cast<int>(draws.m_Seeds.size()), c.m_Seeds) << label;
    }
}

// The threshold is the draw times the sum of the weights, and the first element whose running sum
// is at least that is chosen. For weights 3, 0, 1 and draw 0.8 the threshold is 3.2; the sums run
// 3, 3, 4, so index 2 wins.
TEST(SelectionTest, WeightedPickStopsAtTheFirstRunningSumReachingTheThreshold) {
    struct Case {
        std::vector<float> m_Weights;
        // Fraction of the total weight. With weights 1 and 1, a draw of 0.500001 puts the
        // threshold just above 1, so the second element is needed to reach it.
        float m_Draw;
        // Index of the chosen element, or -1 when no running sum reaches the threshold.
        int m_Expected;
    };
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 5.0f}, 0.0f, 0},   // 0 >= 0: the first wins whatever its weight
        {{1.0f, 1.0f}, 0.5f, 0},         // threshold 1, running 1 >= 1
        {{1.0f, 1.0f}, 0.500001f, 1},    //
        {{0.0f, 0.0f, 0.0f}, 1.0f, 0},   // all zero: threshold 0
        {{1.0f, 2.0f, 3.0f}, 1.0f, 2},   // the top of the range takes the last
        {{1.0f, 2.0f, 3.0f}, 0.49f, 1},  // threshold 2.94 lies in the second
        {{3.0f, 0.0f, 1.0f}, 0.8f, 2},   // a zero weight is never reached past the first
        // The float running sum stops at 16777216 while the total is 16777218: nothing reached.
        {{16777216.0f, 1.0f, 1.0f}, 1.0f, -1},
    };
    for (const Case& c : cases) {
        ScriptedDraws draws;
        // The value is scripted twice because the index pick and the element pick each consume one
        // draw.
        draws.m_Floats = {c.m_Draw, c.m_Draw};
        EXPECT_EQ(IE::GetRandomIndexByWeight(c.m_Weights, Identity, draws), c.m_Expected)
            << "draw " << c.m_Draw;
        const float element = IE::GetRandomElementByWeight(c.m_Weights, Identity, draws);
        // A pick that reaches nothing gives the element type's zero value, the same as for an
        // empty list.
        const float expectedElement =
            c.m_Expected < 0 ? 0.0f : c.m_Weights[static_cast<std::size_t>(c.m_Expected)];
        EXPECT_EQ(element, expectedElement) << "draw " << c.m_Draw;
    }
}

// Counts the selector calls per element. One full pass adds up the total, then a second pass stops
// at the chosen element, so a selector with side effects or a high cost would show both passes.
TEST(SelectionTest, WeightSelectorIsReadForTheSumAndUpToTheChosenElement) {
    struct Item {
        float m_Weight;
    };
    const std::array<Item, 4> items = {{{1.0f}, {1.0f}, {1.0f}, {1.0f}}};
    std::vector<int> calls(items.size(), 0);
    const auto weight = [&](const Item& a_Item) {
        // The index comes from the element's address. This holds only while the pick hands the
        // selector a reference into the array; a copy would give an offset that means nothing.
        ++calls[static_cast<std::size_t>(&a_Item - items.data())];
        return a_Item.m_Weight;
    };
    ScriptedDraws draws;
    draws.m_Floats = {0.5f};  // threshold 2: the second item
    EXPECT_EQ(IE::GetRandomIndexByWeight(items, weight, draws), 1);
    // Four calls for the sum, then two more before the running sum 1, 2 reaches the threshold.
    EXPECT_EQ(calls, (std::vector<int>{2, 2, 1, 1}));
}

TEST(SelectionTest, WeightSelectorMayBeAFieldOfTheElement) {
    struct Item {
        float m_Chance;
    };
    const Item rare{1.0f};
    const Item common{9.0f};
    // The elements are pointers, so the member selector has to be applied through them, and the
    // result is compared by address.
    const Item* items[] = {&rare, &common};
    ScriptedDraws draws;
    // Threshold 5 out of a total of 10: the running sum is 1 after the first item and 10 after the
    // second.
    draws.m_Floats = {0.5f};
    EXPECT_EQ(IE::GetRandomElementByWeight(items, &Item::m_Chance, draws), &common);
}

TEST(SelectionTest, DrawRemovesOneEntryAndKeepsTheOrderOfTheRest) {
    std::vector<std::string> list = {"a", "b", "c"};
    ScriptedDraws draws;
    draws.m_Integers = {1};
    EXPECT_EQ(IE::DrawRandomElement(list, draws), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));

    std::vector<float> weights = {1.0f, 2.0f, 3.0f};
    // The top draw gives threshold 6, which the sums 1, 3, 6 reach at the last element.
    draws.m_Floats = {1.0f};
    EXPECT_EQ(IE::DrawRandomElementByWeight(weights, Identity, draws), 3.0f);
    EXPECT_EQ(weights, (std::vector<float>{1.0f, 2.0f}));
}

// When rounding keeps the running sum below the threshold, the draw must return the zero value and
// erase nothing, as there is no valid index to remove.
TEST(SelectionTest, WeightedDrawThatReachesNothingLeavesTheList) {
    std::vector<float> weights = {16777216.0f, 1.0f, 1.0f};
    ScriptedDraws draws;
    draws.m_Floats = {1.0f};
    EXPECT_EQ(IE::DrawRandomElementByWeight(weights, Identity, draws), 0.0f);
    EXPECT_EQ(weights, (std::vector<float>{16777216.0f, 1.0f, 1.0f}));
}

// With no scripted source the picks draw on the shared generator.

TEST(SelectionTest, SeededPickRepeatsItselfAndItsGeneratorState) {
    const std::vector<int> values = {10, 20, 30, 40, 50, 60, 70};
    platform::Random& shared = platform::Random::Global();
    const int first = IE::GetRandomElementSeeded(values, 1234);
    const platform::Random::State afterFirst = shared.GetState();
    // Moves the shared generator on, so the second pick can match the first only by reseeding.
    shared.Value();
    const int second = IE::GetRandomElementSeeded(values, 1234);
    EXPECT_EQ(first, second);
    EXPECT_EQ(shared.GetState(), afterFirst);

    // An independent generator with the same seed shows that the pick is one plain index draw over
    // the seven values. The equal end states show that nothing more was drawn.
    platform::Random reference(1234);
    EXPECT_EQ(first, values[static_cast<std::size_t>(reference.Range(0, 7))]);
    EXPECT_EQ(reference.GetState(), afterFirst);
}

TEST(SelectionTest, EmptySeededPickStillReseeds) {
    // Start from another seed, so the state compared below can come only from the reseeding in the
    // empty pick.
    platform::Random::Global().SetSeed(1);
    EXPECT_EQ(IE::GetRandomElementSeeded(std::vector<int>{}, 99), 0);
    EXPECT_EQ(platform::Random::Global().GetState(), platform::Random(99).GetState());
}

TEST(SelectionTest, PicksDrawOnTheSharedGeneratorByDefault) {
    const std::vector<float> weights = {1.0f, 2.0f, 3.0f, 4.0f};
    platform::Random& shared = platform::Random::Global();
    shared.SetSeed(8);
    platform::Random reference(8);
    EXPECT_EQ(IE::GetRandomIndex(weights), reference.Range(0, 4));
    EXPECT_GE(IE::GetRandomIndexByWeight(weights, Identity), 0);
    // Stands for the single float draw of the weighted pick. The reference has to repeat the same
    // draws in the same order for the final states to agree.
    reference.Value();
    EXPECT_EQ(shared.GetState(), reference.GetState());
}

}  // namespace
