#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class Option;
}

// The whole numbers a use of a number allows, from m_Min to m_Max.
struct NumberRange {
    std::int64_t m_Min = 0;
    std::int64_t m_Max = 0;

    // "from -1000 to 1000".
    std::string Describe() const;
    // The number a_Text writes, when it writes one of the range and nothing else; else none,
    // and a_Error says why.
    std::optional<std::int64_t> Parse(std::string_view a_Text, std::string& a_Error) const;
};

// Cells within this reach of the start island's centre on each axis: far beyond any island a run
// grows, and far from where cell arithmetic wraps.
inline constexpr int kMaxCellReach = 1000;
inline constexpr NumberRange kCellRange{-kMaxCellReach, kMaxCellReach};
inline constexpr NumberRange kSeedRange{std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()};
// Quarter turns of a tile group.
inline constexpr NumberRange kQuarterTurnRange{0, 3};
// A card of an encounter's offer, counted from 1.
inline constexpr NumberRange kCardRange{1, 99};
// The longest run there is: an endless one.
inline constexpr int kMaxWave = 1000;

// Refuses a value of the option outside a_Range, naming the option and the range. Checked on the
// text, before the option converts it, so no value is ever cut to fit.
void CheckRange(CLI::Option& a_Option, NumberRange a_Range);
