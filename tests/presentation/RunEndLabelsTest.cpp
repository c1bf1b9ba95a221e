/*
 * Checks the English lines that RunEndLabels makes from plain data, with no game running. A
 * RunEndReport gives the title, the outcome and the results, RunEndFacts gives the facts and the
 * opened lines, and an unlocked item gives its description. The fixture loads the string tables
 * and selects English before each test, because the expected texts are written out in full. The
 * tests are tables of inputs beside exact texts, so a changed string in the data has to be changed
 * here too.
 */
#include "presentation/RunEndLabels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Localisation.h"

namespace {

using Mode = DescriptionGameMode::Type;
using Kind = ExpansionUnlockable::Type;

class RunEndLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tables are loaded before a language is selected from them. Both calls act on one
        // shared object, so the choice is made anew for each test and does not rest on what ran
        // before.
        platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
        platform::Localisation::Get().SelectLanguage(platform::Localisation::kEnglish);
    }
};

TEST_F(RunEndLabelsTest, TheEndScreenSaysHowTheRunEndedAndWhatItEarned) {
    // What the report says the run earned.
    struct Earned {
        // The flags default to false, so a row names just those it turns on; the row with
        // everything sets them by position and depends on this order.
        bool m_NewEndlessLevel = false;
        bool m_ChallengeLevelRaised = false;
        bool m_ShowGauntletUnlocks = false;
        bool m_LegacyBonusEarned = false;
        bool m_DailyRecorded = false;
    };
    struct Case {
        const char* m_Name;
        GameEndState m_End;
        Mode m_Mode;
        int m_Wave;
        Earned m_Earned;
        std::string m_Title;
        std::string m_Outcome;
        std::vector<std::string> m_Results;
    };
    const std::string legacy = "Legacy bonus earned: your next run starts with a legacy tower";
    const std::string gauntlet = "New challenges await in the Gauntlet";
    // A victory's outcome gives the number of waves held, as in "all 35 waves held"; for a defeat
    // or an abandoned run the title has the wave and the outcome is the mode's name alone. Both
    // endless modes share the name "Endless".
    const Case cases[] = {
        {"a campaign held, the legacy bonus earned",
         GameEndState::Victory,
         Mode::Campaign,
         35,
         {.m_LegacyBonusEarned = true},
         "Victory: the island holds",
         "Campaign: all 35 waves held",
         {legacy}},
        {"a gauntlet won with challenges beyond",
         GameEndState::Victory,
         Mode::Gauntlet,
         20,
         {.m_ChallengeLevelRaised = true, .m_ShowGauntletUnlocks = true},
         "Victory: the island holds",
         "Gauntlet: all 20 waves held",
         {"Challenge level raised", gauntlet}},
        {"an endless best",
         GameEndState::Defeat,
         Mode::EndlessSingleLane,
         27,
         {.m_NewEndlessLevel = true},
         "Defeat at wave 27",
         "Endless",
         {"A new best: wave 27"}},
        {"a daily score stored",
         GameEndState::Defeat,
         Mode::Daily,
         12,
         {.m_DailyRecorded = true},
         "Defeat at wave 12",
         "Daily Defence",
         {"Today's score is recorded"}},
        // The lines keep the report's order, whatever came together.
        {"everything at once",
         GameEndState::Abandon,
         Mode::Endless,
         9,
         {true, true, true, true, true},
         "Run abandoned at wave 9",
         "Endless",
         {"A new best: wave 9", "Challenge level raised", gauntlet, legacy,
          "Today's score is recorded"}},
        {"a campaign lost",
         GameEndState::Defeat,
         Mode::Campaign,
         7,
         {},
         "Defeat at wave 7",
         "Campaign",
         {}},
        {"a campaign abandoned",
         GameEndState::Abandon,
         Mode::Campaign,
         3,
         {},
         "Run abandoned at wave 3",
         "Campaign",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // A new report for each row, so no flag stays set from the row before.
        RunEndReport report;
        report.m_EndState = c.m_End;
        report.m_GameMode = c.m_Mode;
        report.m_Wave = c.m_Wave;
        report.m_NewEndlessLevel = c.m_Earned.m_NewEndlessLevel;
        report.m_ChallengeLevelRaised = c.m_Earned.m_ChallengeLevelRaised;
        report.m_ShowGauntletUnlocks = c.m_Earned.m_ShowGauntletUnlocks;
        report.m_LegacyBonusEarned = c.m_Earned.m_LegacyBonusEarned;
        report.m_DailyRecorded = c.m_Earned.m_DailyRecorded;
        EXPECT_EQ(RunEndLabels::GetTitle(report), c.m_Title);
        EXPECT_EQ(RunEndLabels::GetOutcome(report), c.m_Outcome);
        // The lists are compared whole, so a line that is missing, extra or out of order fails; a
        // run that earned nothing must give an empty list.
        EXPECT_EQ(RunEndLabels::GetResults(report), c.m_Results);
    }
}

TEST_F(RunEndLabelsTest, TheRunsFactsSayItsBestWaveAndWhatItOpened) {
    using Opened = OpenedByRun::Kind;
    // The three lines that open the facts in each row, made from the 12, 85 and 140 given below.
    const std::vector<std::string> fought = {"Waves fought: 12", "Enemies killed: 85",
                                             "Coins earned: 140"};
    struct Case {
        const char* m_Name;
        int m_BestWave;
        bool m_IsNewBest;
        std::vector<OpenedByRun> m_Opened;
        // A list and not a single text, so that a row can expect no best-wave line: a best wave of
        // -1 adds none.
        std::vector<std::string> m_Best;
        std::vector<std::string> m_OpenedLines;
    };
    const Case cases[] = {
        {"a record beaten", 12, true, {}, {"Best wave: 12 (new best)"}, {}},
        {"a record kept", 20, false, {}, {"Best wave: 20"}, {}},
        {"a mode without a wave record",
         -1,
         false,
         {{Opened::Guild, "Architects"},
          {Opened::Campaign, "Burning Embers"},
          {Opened::Mode, "Gauntlet"}},
         {},
         {"New guild: Architects", "New campaign: Burning Embers", "New mode: Gauntlet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Filled by position: waves fought, enemies killed, coins earned, best wave, new best,
        // opened. The first four are numbers, so swapping those fields in the struct would still
        // compile and give wrong lines here.
        RunEndFacts facts{12, 85, 140, c.m_BestWave, c.m_IsNewBest, c.m_Opened};
        std::vector<std::string> expected = fought;
        // The best wave follows the three fixed lines: "a record beaten" expects four lines ending
        // in "Best wave: 12 (new best)", the mode without a record just three.
        expected.insert(expected.end(), c.m_Best.begin(), c.m_Best.end());
        EXPECT_EQ(RunEndLabels::GetFacts(facts), expected);
        EXPECT_EQ(RunEndLabels::GetOpened(facts), c.m_OpenedLines);
    }
}

TEST_F(RunEndLabelsTest, AnUnlockedItemSaysWhatItIsAndWhereItOpens) {
    const struct {
        Kind m_Kind;
        const char* m_Name;
    } kinds[] = {
        {Kind::TileGroup, "Tile group"},
        {Kind::Encounter, "Encounter"},
        {Kind::BonusReward, "Bonus card"},
        {Kind::Relic, "Relic"},
    };
    for (const auto& kind : kinds) {
        EXPECT_EQ(RunEndLabels::GetKindName(kind.m_Kind), kind.m_Name);
    }
    // The description holds the kind and the wave but not the item's name, which the input here
    // does give.
    EXPECT_EQ(RunEndLabels::DescribeUnlock({"Twin Bowmen", Kind::Relic, 5}), "Relic, from wave 5");
}

}  // namespace
