#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Json.h"

// The run's score record: counters fed by resource changes and the turn loop, and the formula
// that makes the final score. Saved with the run.
struct Score {
    int m_WaveReached = 0;
    int m_WaveReachedMultiplier = 8;
    int m_NumPerfectWaves = 0;
    int m_PerfectWavesMultiplier = 8;
    // Lives taken by enemies at the crystal; recorded, not scored.
    int m_LivesLost = 0;
    int m_LivesGained = 0;
    int m_EnemiesKilled = 0;
    int m_EnemiesKilledMultiplier = 1;
    int m_CoinsGained = 0;
    float m_CoinsGainedMultiplier = 0.3f;
    int m_CoinsSpent = 0;
    int m_TilesPlaced = 0;
    int m_BridgesUsed = 0;
    int m_BridgesUsedMultiplier = 3;
    int m_IslandSize = 0;
    int m_BonusCardsSkipped = 0;
    int m_BonusCardsSkippedMultiplier = 15;

    // The coins' share: the product in single precision, rounded with halves to the even
    // neighbour, so every machine gives the same score.
    int CalculateCoinsScore() const;
    int CalculateScore() const;
    // Six lines each: waves, perfect waves, enemies, skipped cards, coins, total.
    std::string GetScoreLabels() const;
    std::string GetScoreDetails() const;
    // The same six parts as pairs, each part's name in the player's language with its points.
    struct SheetLine {
        std::string m_Label;
        int m_Points = 0;
        // How the points came: "7 x 8"; empty for the total.
        std::string m_Reckoning;
    };
    std::vector<SheetLine> GetScoreSheet() const;
    std::array<int, 6> GetSheetPoints() const;

    friend bool operator==(const Score&, const Score&) = default;
    PLATFORM_JSON_FIELDS(Score, m_WaveReached, m_WaveReachedMultiplier, m_NumPerfectWaves,
                         m_PerfectWavesMultiplier, m_LivesLost, m_LivesGained, m_EnemiesKilled,
                         m_EnemiesKilledMultiplier, m_CoinsGained, m_CoinsGainedMultiplier,
                         m_CoinsSpent, m_TilesPlaced, m_BridgesUsed, m_BridgesUsedMultiplier,
                         m_IslandSize, m_BonusCardsSkipped, m_BonusCardsSkippedMultiplier)
};
