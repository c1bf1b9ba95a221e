#include "platform/Random.h"

#include <algorithm>

namespace platform {

namespace {

// One step of splitmix64: spreads every seed bit over the whole output word.
std::uint64_t SplitMix64(std::uint64_t& a_Value) {
    a_Value += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = a_Value;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

bool IsZero(const Random::State& a_State) {
    return (a_State.s0 | a_State.s1 | a_State.s2 | a_State.s3) == 0;
}

// 2^24 - 1: a 24-bit draw divided by it spans [0, 1] with both ends, exactly rounded.
constexpr float kValueDivisor = 16777215.0f;

}  // namespace

void Random::SetSeed(std::int32_t a_Seed) {
    std::uint64_t mix = static_cast<std::uint32_t>(a_Seed);
    const std::uint64_t low = SplitMix64(mix);
    const std::uint64_t high = SplitMix64(mix);
    m_State.s0 = static_cast<std::uint32_t>(low);
    m_State.s1 = static_cast<std::uint32_t>(low >> 32);
    m_State.s2 = static_cast<std::uint32_t>(high);
    m_State.s3 = static_cast<std::uint32_t>(high >> 32);
    if (IsZero(m_State)) {
        m_State.s3 = 1;
    }
}

void Random::SetState(const State& a_State) {
    if (IsZero(a_State)) {
        SetSeed(0);
        return;
    }
    m_State = a_State;
}

std::uint32_t Random::NextUInt32() {
    std::uint32_t t = m_State.s0 ^ (m_State.s0 << 11);
    m_State.s0 = m_State.s1;
    m_State.s1 = m_State.s2;
    m_State.s2 = m_State.s3;
    m_State.s3 = m_State.s3 ^ (m_State.s3 >> 19) ^ t ^ (t >> 8);
    return m_State.s3;
}

int Random::Range(int a_Min, int a_Max) {
    const std::uint32_t draw = NextUInt32();
    if (a_Min >= a_Max) {
        return a_Min;
    }
    // Multiply-shift maps the draw onto the span with one draw, never more.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(a_Max) - a_Min);
    const std::uint64_t offset = (static_cast<std::uint64_t>(draw) * span) >> 32;
    return static_cast<int>(a_Min + static_cast<std::int64_t>(offset));
}

float Random::Value() {
    return static_cast<float>(NextUInt32() >> 8) / kValueDivisor;
}

float Random::Range(float a_Min, float a_Max) {
    const float r = Value();
    // Each bound is weighted on its own so that r = 0 and r = 1 give the bounds exactly and the
    // width max - min (which can overflow) is never formed.
    const float value = a_Min * (1.0f - r) + a_Max * r;
    const float low = std::min(a_Min, a_Max);
    const float high = std::max(a_Min, a_Max);
    return std::clamp(value, low, high);
}

Random& Random::Global() {
    static Random s_Global(0);
    return s_Global;
}

Random& Random::Cosmetic() {
    static Random s_Cosmetic(1);
    return s_Cosmetic;
}

}  // namespace platform
