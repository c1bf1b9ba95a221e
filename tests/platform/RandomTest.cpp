/*
 * Pins down the exact behaviour of the Random generator and of the JSON form of its state. The
 * tests lean on one property: a generator is fully described by its State, so copying a state
 * replays a sequence, and comparing states shows how many draws were taken. FromState and
 * AfterOneDraw build on that, and the two constant states force the lowest and highest raw draw so
 * that range ends can be tested without luck. The JSON tests cover writing, reading back, partial
 * input and rejected input.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/RandomJson.h"

namespace {

using platform::Random;
using State = Random::State;

// xorshift128 outputs x ^ (x << 11) folded into w; with x = 0 the next word is w ^ (w >> 19), so
// these states make the next raw draw 0 and 0xFFFFFFFF, the two ends of every range.
constexpr State kNextDrawZero{0, 1, 0, 0};
// Shifting 0xFFFFE000 right by 19 gives 0x1FFF, which fills exactly the 13 low bits that were
// clear, so the draw is 0xFFFFFFFF. The 1 in the second word takes no part in this draw; in the
// state above it keeps the words from being all zero, which SetState would replace.
constexpr State kNextDrawMax{0, 1, 0, 0xFFFFE000u};

Random FromState(const State& a_State) {
    Random random;
    random.SetState(a_State);
    return random;
}

// The state one raw draw later.
State AfterOneDraw(const State& a_State) {
    Random random = FromState(a_State);
    random.NextUInt32();
    return random.GetState();
}

TEST(RandomTest, MatchesTheReferenceSequenceOfXorshift128) {
    // The four words are the well-known starting values of xorshift128, so this checks the step
    // itself, apart from seeding.
    Random random = FromState({123456789u, 362436069u, 521288629u, 88675123u});
    EXPECT_EQ(random.NextUInt32(), 3701687786u);
    EXPECT_EQ(random.NextUInt32(), 458299110u);
    EXPECT_EQ(random.NextUInt32(), 2500872618u);
}

// Saved runs and daily seeds depend on these exact numbers: a change here breaks every save.
TEST(RandomTest, SeedingIsFixed) {
    struct Case {
        std::int32_t m_Seed;
        State m_State;
        std::vector<std::uint32_t> m_Draws;
    };
    // The states check the seeding and the draws check the step that follows, so a failure tells
    // which of the two changed.
    const std::vector<Case> cases = {
        {7, {0x59320dd7u, 0x63cbe1e4u, 0xf43c661cu, 0x044c3cd7u}, {3453605180u, 4045523362u}},
        {-1, {0xaff181c0u, 0x73b13ba2u, 0x1340d3b4u, 0x61204305u}, {1123823968u, 3093986998u}},
    };
    for (const Case& c : cases) {
        Random random(c.m_Seed);
        EXPECT_EQ(random.GetState(), c.m_State) << "seed " << c.m_Seed;
        for (std::uint32_t expected : c.m_Draws) {
            EXPECT_EQ(random.NextUInt32(), expected) << "seed " << c.m_Seed;
        }
    }
}

TEST(RandomTest, NearbySeedsGiveUnrelatedSequences) {
    std::set<std::uint32_t> firstDraws;
    std::uint32_t previous = 0;
    int flippedBits = 0;
    for (std::int32_t seed = -128; seed < 128; ++seed) {
        Random random(seed);
        // Xorshift can never leave an all-zero state, so no seed may produce one.
        EXPECT_NE(random.GetState(), State{}) << "seed " << seed;
        const std::uint32_t draw = random.NextUInt32();
        firstDraws.insert(draw);
        // The first seed has no predecessor, so 256 seeds give 255 compared pairs.
        if (seed > -128) {
            flippedBits += std::popcount(draw ^ previous);
        }
        previous = draw;
    }
    EXPECT_EQ(firstDraws.size(), 256u);
    // Neighbouring seeds differ in about half of the 32 bits of their first draw.
    const double meanFlipped = flippedBits / 255.0;
    EXPECT_GT(meanFlipped, 13.0);
    EXPECT_LT(meanFlipped, 19.0);
}

TEST(RandomTest, StateResumesTheSequence) {
    Random random(42);
    random.NextUInt32();
    // Taken after one draw, so the test resumes from the middle of a sequence and not from a fresh
    // seed.
    const State saved = random.GetState();
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 5; ++i) {
        first.push_back(random.NextUInt32());
    }
    random.SetState(saved);
    for (std::uint32_t expected : first) {
        EXPECT_EQ(random.NextUInt32(), expected);
    }
}

TEST(RandomTest, AllZeroStateIsTakenAsSeedZero) {
    // Left as it is, an all-zero state would yield 0 forever, so SetState swaps in the state of
    // seed 0.
    Random random = FromState(State{});
    EXPECT_EQ(random.GetState(), Random(0).GetState());
    EXPECT_NE(random.NextUInt32(), 0u);
}

TEST(RandomTest, IntegerRangeStaysInsideHalfOpenBounds) {
    struct Case {
        int m_Min;
        int m_Max;
    };
    const std::vector<Case> cases = {
        {0, 1}, {0, 4}, {-5, 5}, {-3, -1}, {INT_MAX - 1, INT_MAX}, {INT_MIN, INT_MAX}, {INT_MIN, 0},
    };
    for (const Case& c : cases) {
        Random random(3);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.m_Min, c.m_Max);
            ASSERT_GE(value, c.m_Min) << c.m_Min << ".." << c.m_Max;
            ASSERT_LT(value, c.m_Max) << c.m_Min << ".." << c.m_Max;
            seen.insert(value);
        }
        // Widened before subtracting because INT_MAX - INT_MIN does not fit in an int. Only narrow
        // ranges are checked for full coverage: 2000 draws can hit all 10 values of -5..5, but not
        // billions.
        const long long width = static_cast<long long>(c.m_Max) - c.m_Min;
        if (width <= 10) {
            EXPECT_EQ(static_cast<long long>(seen.size()), width) << c.m_Min << ".." << c.m_Max;
        }
    }
    // The bottom and the top of the range come from the lowest and the highest raw draw.
    Random low = FromState(kNextDrawZero);
    EXPECT_EQ(low.Range(-5, 5), -5);
    Random high = FromState(kNextDrawMax);
    EXPECT_EQ(high.Range(-5, 5), 4);
}

TEST(RandomTest, EmptyIntegerRangeGivesMinAndStillDrawsOnce) {
    struct Case {
        int m_Min;
        int m_Max;
    };
    for (const Case& c : std::vector<Case>{{5, 5}, {5, 2}, {0, -1}, {INT_MAX, INT_MIN}}) {
        Random random(11);
        const State before = random.GetState();
        EXPECT_EQ(random.Range(c.m_Min, c.m_Max), c.m_Min);
        // The draw is spent even though the result is already known, so later numbers do not
        // depend on whether a range happened to be empty.
        EXPECT_EQ(random.GetState(), AfterOneDraw(before)) << c.m_Min << ".." << c.m_Max;
    }
}

TEST(RandomTest, FloatsReachBothEndsExactly) {
    Random low = FromState(kNextDrawZero);
    EXPECT_EQ(low.Value(), 0.0f);
    Random high = FromState(kNextDrawMax);
    EXPECT_EQ(high.Value(), 1.0f);

    struct Case {
        float m_Min;
        float m_Max;
    };
    // Both ends are included, unlike the integer overload. For 0.1 to 0.3, rounding in min + (max
    // - min) could miss max, and for -FLT_MAX to FLT_MAX the difference overflows to infinity.
    // Reversed bounds are allowed: 5 to -5 gives 5 on the lowest draw and -5 on the highest.
    const std::vector<Case> cases = {
        {0.0f, 1.0f}, {0.1f, 0.3f}, {-1.0f, 1.0f}, {-FLT_MAX, FLT_MAX}, {3.0f, 3.0f}, {5.0f, -5.0f},
    };
    for (const Case& c : cases) {
        Random atMin = FromState(kNextDrawZero);
        EXPECT_EQ(atMin.Range(c.m_Min, c.m_Max), c.m_Min);
        Random atMax = FromState(kNextDrawMax);
        EXPECT_EQ(atMax.Range(c.m_Min, c.m_Max), c.m_Max);
    }
}

TEST(RandomTest, FloatRangeNeverLeavesItsBounds) {
    struct Case {
        float m_Min;
        float m_Max;
    };
    // These add ranges where rounding matters most: very small bounds, and 16777216 to 16777218,
    // which are neighbouring floats with nothing representable between them.
    const std::vector<Case> cases = {
        {0.0f, 1.0f},        {0.1f, 0.3f},     {-1.0f, 1.0f},
        {-FLT_MAX, FLT_MAX}, {1e-30f, 2e-30f}, {16777216.0f, 16777218.0f},
        {5.0f, -5.0f},       {-0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Reversed bounds such as 5 and -5 are sorted first, so the same two checks fit each case.
        const float low = std::min(c.m_Min, c.m_Max);
        const float high = std::max(c.m_Min, c.m_Max);
        Random random(5);
        for (int i = 0; i < 5000; ++i) {
            const float value = random.Range(c.m_Min, c.m_Max);
            ASSERT_GE(value, low) << c.m_Min << ".." << c.m_Max;
            ASSERT_LE(value, high) << c.m_Min << ".." << c.m_Max;
        }
        Random values(5);
        for (int i = 0; i < 5000; ++i) {
            const float value = values.Value();
            ASSERT_GE(value, 0.0f);
            ASSERT_LE(value, 1.0f);
        }
    }
}

TEST(RandomTest, EveryOperationTakesExactlyOneDraw) {
    const State start = Random(9).GetState();
    const State expected = AfterOneDraw(start);
    Random integer = FromState(start);
    // Int arguments choose the integer overload; the float literals further down choose the other
    // one.
    integer.Range(0, 10);
    EXPECT_EQ(integer.GetState(), expected);
    Random value = FromState(start);
    value.Value();
    EXPECT_EQ(value.GetState(), expected);
    Random range = FromState(start);
    range.Range(2.0f, 3.0f);
    EXPECT_EQ(range.GetState(), expected);
}

TEST(RandomTest, CosmeticDrawsLeaveTheSharedGeneratorAlone) {
    EXPECT_NE(&Random::Global(), &Random::Cosmetic());
    // Only the state is compared, so the test works wherever earlier tests left the shared
    // generator.
    const State shared = Random::Global().GetState();
    for (int i = 0; i < 10; ++i) {
        Random::Cosmetic().Value();
    }
    EXPECT_EQ(Random::Global().GetState(), shared);
}

// Saved form of a generator state.

TEST(RandomJsonTest, WritesUnsignedWordsInOrder) {
    // The ordered JSON type keeps insertion order, which makes the exact text comparable. Words
    // above 0x7FFFFFFF must come out as positive numbers.
    const nlohmann::ordered_json json = State{0u, 1u, 0x80000000u, 0xFFFFFFFFu};
    EXPECT_EQ(json.dump(), R"({"s0":0,"s1":1,"s2":2147483648,"s3":4294967295})");
}

TEST(RandomJsonTest, RoundTripsAnyState) {
    // The all-zero state must survive here, because the replacement by seed 0 belongs to
    // Random::SetState and not to the JSON conversion.
    const std::vector<State> states = {State{},
                                       {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu},
                                       Random(7).GetState(),
                                       Random(-123456).GetState(),
                                       {1u, 0x7FFFFFFFu, 0x80000000u, 0xDEADBEEFu}};
    for (const State& state : states) {
        const std::string text = nlohmann::ordered_json(state).dump();
        EXPECT_EQ(nlohmann::ordered_json::parse(text).get<State>(), state) << text;
    }
}

TEST(RandomJsonTest, ReadsSignedWordsAsTheirBits) {
    const auto json =
        nlohmann::ordered_json::parse(R"({"s0":-1,"s1":-2147483648,"s2":2147483647,"s3":-2})");
    // Negative numbers wrap modulo 2^32: -1 becomes 0xFFFFFFFF and -2 becomes 0xFFFFFFFE. The
    // parentheses keep the macro from splitting its argument at the commas inside the braces.
    EXPECT_EQ(json.get<State>(), (State{0xFFFFFFFFu, 0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFEu}));
}

TEST(RandomJsonTest, MissingWordsKeepTheirValue) {
    State state{1u, 2u, 3u, 4u};
    // get_to fills an existing object, so the words absent from the text, s0 and s2, stay 1 and 3.
    nlohmann::ordered_json::parse(R"({"s1":20,"s3":40})").get_to(state);
    EXPECT_EQ(state, (State{1u, 20u, 3u, 40u}));
}

TEST(RandomJsonTest, MalformedStateIsRejectedAndChangesNothing) {
    struct Case {
        const char* m_Text;
        const char* m_Message;
    };
    // The accepted numbers run from -2147483648 to 4294967295, and two cases lie just one step
    // outside. A null word is an error, not a missing word. Several cases begin with a valid s0,
    // which would show up in the state if words were stored before all were checked.
    const std::vector<Case> cases = {
        {R"({"s0":5,"s1":"7"})", "word s1"},
        {R"({"s0":5,"s2":1.5})", "word s2"},
        {R"({"s0":5,"s3":4294967296})", "word s3"},
        {R"({"s0":-2147483649})", "word s0"},
        {R"({"s0":5,"s1":null})", "word s1"},
        {R"([1,2,3,4])", "must be an object"},
        {R"(12)", "must be an object"},
    };
    for (const Case& c : cases) {
        State state{1u, 2u, 3u, 4u};
        // Only std::out_of_range is caught. The JSON library's own exceptions do not derive from
        // it, so one of those escaping the conversion would fail the test.
        try {
            nlohmann::ordered_json::parse(c.m_Text).get_to(state);
            ADD_FAILURE() << "accepted " << c.m_Text;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find(c.m_Message), std::string::npos)
                << c.m_Text << ": " << error.what();
        }
        EXPECT_EQ(state, (State{1u, 2u, 3u, 4u})) << c.m_Text;
    }
}

}  // namespace
