/*
 * Turns the run's counters into the final score and the texts of the score sheet, without changing
 * the record. Labels, points and reckonings are separate six-entry arrays matched by index, so a
 * part that is added or moved must take the same place in all three, and in the sum of
 * CalculateScore.
 */
#include "core/Score.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "platform/Localisation.h"
#include "platform/Rounding.h"

namespace {

// Breaks go between items only, so six items give six lines with no trailing newline.
template <class T, std::size_t N, class F>
std::string JoinLines(const std::array<T, N>& a_Items, F&& a_ToText) {
    std::string text;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            text += '\n';
        }
        text += a_ToText(a_Items[i]);
    }
    return text;
}

}  // namespace

int Score::CalculateCoinsScore() const {
    // The product is taken in single precision on purpose: 25 coins give 7.5000005, so 8.
    const float product = m_CoinsGainedMultiplier * static_cast<float>(m_CoinsGained);
    // With a multiplier of 0.5, 5 coins make 2.5 and round to 2, while 7 make 3.5 and round to 4.
    return platform::RoundHalfToEven(product);
}

int Score::CalculateScore() const {
    // With default multipliers, 7 waves, 2 perfect waves, 40 enemies, 1 skipped card and 25 coins
    // give 56 + 16 + 40 + 15 + 8 = 135. Coins are rounded before the sum, so the total matches the
    // parts shown.
    return m_WaveReached * m_WaveReachedMultiplier + m_NumPerfectWaves * m_PerfectWavesMultiplier +
           m_EnemiesKilled * m_EnemiesKilledMultiplier +
           m_BonusCardsSkipped * m_BonusCardsSkippedMultiplier + CalculateCoinsScore();
}

namespace {

constexpr std::array<std::string_view, 6> kSheetKeys = {
    "Score_CompletedWaves", "Score_PerfectWaves",       "Score_DefeatedEnemies",
    "Score_SkippedCards",   "Score_CollectedResources", "Score_Total"};

}  // namespace

std::string Score::GetScoreLabels() const {
    return JoinLines(kSheetKeys, [](std::string_view a_Key) {
        return platform::Localisation::Get().GetString("Other", a_Key);
    });
}

std::array<int, 6> Score::GetSheetPoints() const {
    return {m_WaveReached * m_WaveReachedMultiplier,
            m_NumPerfectWaves * m_PerfectWavesMultiplier,
            m_EnemiesKilled * m_EnemiesKilledMultiplier,
            m_BonusCardsSkipped * m_BonusCardsSkippedMultiplier,
            CalculateCoinsScore(),
            CalculateScore()};
}

std::string Score::GetScoreDetails() const {
    return JoinLines(GetSheetPoints(), [](int a_Value) { return std::to_string(a_Value); });
}

std::vector<Score::SheetLine> Score::GetScoreSheet() const {
    const std::array<int, 6> points = GetSheetPoints();
    const auto times = [](int a_Count, const std::string& a_Multiplier) {
        return std::to_string(a_Count) + " x " + a_Multiplier;
    };
    char coinsMultiplier[16];
    // %g drops trailing zeros: the default multiplier prints as "0.3", where std::to_string would
    // give "0.300000".
    std::snprintf(coinsMultiplier, sizeof coinsMultiplier, "%g",
                  static_cast<double>(m_CoinsGainedMultiplier));
    // The total is no single product; its empty entry keeps the indices aligned with the keys and
    // points.
    const std::array<std::string, 6> reckonings = {
        times(m_WaveReached, std::to_string(m_WaveReachedMultiplier)),
        times(m_NumPerfectWaves, std::to_string(m_PerfectWavesMultiplier)),
        times(m_EnemiesKilled, std::to_string(m_EnemiesKilledMultiplier)),
        times(m_BonusCardsSkipped, std::to_string(m_BonusCardsSkippedMultiplier)),
        times(m_CoinsGained, coinsMultiplier),
        std::string()};
    std::vector<SheetLine> sheet;
    for (std::size_t i = 0; i < kSheetKeys.size(); ++i) {
        sheet.push_back({platform::Localisation::Get().GetString("Other", kSheetKeys[i]), points[i],
                         reckonings[i]});
    }
    return sheet;
}
