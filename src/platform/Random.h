#pragma once

#include <cstdint>

namespace platform {

// The engine's seeded generator (xorshift128: four 32-bit words). Everything is integer arithmetic
// or exactly rounded single floats, so one seed gives the same numbers on every machine.
class Random {
public:
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;

        friend bool operator==(const State&, const State&) = default;
    };

    Random() : Random(0) {}
    explicit Random(std::int32_t a_Seed) { SetSeed(a_Seed); }

    // Nearby seeds give unrelated sequences, and the state is never all zero.
    void SetSeed(std::int32_t a_Seed);

    State GetState() const { return m_State; }
    // An all-zero state would draw zeros forever, so it is taken as the state of seed 0.
    void SetState(const State& a_State);

    // One raw draw: the next 32-bit word of the sequence.
    std::uint32_t NextUInt32();

    // One draw, a_Min <= n < a_Max. With a_Min >= a_Max there is no such n: the result is a_Min,
    // and the draw is still taken so that the sequence after the call never depends on the bounds.
    int Range(int a_Min, int a_Max);

    // One draw, a float in [0, 1]; both 0 and 1 can come.
    float Value();

    // One draw, a float between the bounds (in either order); both bounds can come and the result
    // never lies outside them.
    float Range(float a_Min, float a_Max);

    // The shared generator behind every game decision.
    static Random& Global();
    // Presentation only (decorations, effects), so nothing cosmetic can shift a game decision.
    static Random& Cosmetic();

private:
    State m_State;
};

}  // namespace platform
