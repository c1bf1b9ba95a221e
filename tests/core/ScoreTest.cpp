/*
 * Pins down how a run's counters become points: 8 for a wave reached, 8 for a perfect wave, 1 for
 * a kill, 15 for a skipped bonus card and 0.3 for a coin, with the coin part rounded to a whole
 * number. The tests build records through one helper, then check the sum, the text shown to the
 * player and the round trip through JSON. The text checks rest on labels, details and sheet
 * keeping the same order of parts, with the total last.
 */
#include "core/Score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Localisation.h"

namespace {

Score MakeScore(int a_Waves, int a_Perfect, int a_Kills, int a_Skipped, int a_Coins) {
    Score score;
    score.m_WaveReached = a_Waves;
    score.m_NumPerfectWaves = a_Perfect;
    score.m_EnemiesKilled = a_Kills;
    score.m_BonusCardsSkipped = a_Skipped;
    score.m_CoinsGained = a_Coins;
    return score;
}

TEST(ScoreTest, TheFinalScoreAndItsCoinShare) {
    struct Case {
        const char* m_Name;
        Score m_Score;
        int m_CoinsScore;
        int m_Total;
    };
    // Coin shares that end in a half tell rounding to even apart from plain rounding up: 35 x 0.3
    // is 10.5 and must give 10, where rounding up would give 11.
    const std::vector<Case> cases = {
        // 25 x 0.3 lies just above 7.5 in single precision.
        {"a whole run", MakeScore(10, 4, 57, 1, 25), 8, 80 + 32 + 57 + 15 + 8},
        {"1.5 goes to the even 2", MakeScore(0, 0, 0, 0, 5), 2, 2},
        {"4.5 goes to the even 4", MakeScore(0, 0, 0, 0, 15), 4, 4},
        {"10.5 rounds to 10", MakeScore(0, 0, 0, 0, 35), 10, 10},
        {"16.5 rounds to 16", MakeScore(0, 0, 0, 0, 55), 16, 16},
        {"nothing gained", MakeScore(0, 0, 0, 0, 0), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        EXPECT_EQ(c.m_Score.CalculateCoinsScore(), c.m_CoinsScore);
        EXPECT_EQ(c.m_Score.CalculateScore(), c.m_Total);
    }
    // The table writes its total as a sum of parts; this repeats it as one literal, 80 + 32 + 57 +
    // 15 + 8 = 192.
    EXPECT_EQ(MakeScore(10, 4, 57, 1, 25).CalculateScore(), 192);
}

// One wave is worth 8 points, so a total of 8 shows that the six other counters set here add
// nothing.
TEST(ScoreTest, OnlyTheScoredCountersCount) {
    Score score = MakeScore(1, 0, 0, 0, 0);
    score.m_LivesLost = 5;
    score.m_LivesGained = 3;
    score.m_CoinsSpent = 40;
    score.m_TilesPlaced = 12;
    score.m_BridgesUsed = 2;
    score.m_IslandSize = 30;
    EXPECT_EQ(score.CalculateScore(), 8);
}

TEST(ScoreTest, LabelsAndDetailsLineUp) {
    const Score score = MakeScore(10, 4, 57, 1, 25);
    EXPECT_EQ(score.GetScoreDetails(), "80\n32\n57\n15\n8\n192");

    const platform::Localisation& texts = platform::Localisation::Get();
    const std::string labels = texts.GetString("Other", "Score_CompletedWaves") + "\n" +
                               texts.GetString("Other", "Score_PerfectWaves") + "\n" +
                               texts.GetString("Other", "Score_DefeatedEnemies") + "\n" +
                               texts.GetString("Other", "Score_SkippedCards") + "\n" +
                               texts.GetString("Other", "Score_CollectedResources") + "\n" +
                               texts.GetString("Other", "Score_Total");
    EXPECT_EQ(score.GetScoreLabels(), labels);

    // The sheet shows how each part came, so its points never read as counts.
    std::vector<std::string> reckonings;
    for (const Score::SheetLine& line : score.GetScoreSheet()) {
        reckonings.push_back(line.m_Reckoning);
    }
    EXPECT_EQ(reckonings,
              (std::vector<std::string>{"10 x 8", "4 x 8", "57 x 1", "1 x 15", "25 x 0.3", ""}));
}

TEST(ScoreTest, SavedScoreReadsBackTheSame) {
    Score score = MakeScore(10, 4, 57, 1, 25);
    score.m_LivesLost = 3;
    // A half is exact in binary, so the float can be compared for equality after its trip through
    // text.
    score.m_CoinsGainedMultiplier = 0.5f;
    score.m_IslandSize = 31;

    const std::string text = platform::ToJsonText(score);
    Score read;
    ASSERT_TRUE(platform::FromJsonText(text, read));
    EXPECT_EQ(read, score);
    EXPECT_EQ(platform::ToJsonText(read), text);
}

}  // namespace
