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
        platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
        platform::Localisation::Get().SelectLanguage(platform::Localisation::kEnglish);
    }
};

TEST_F(RunEndLabelsTest, TheEndScreenSaysHowTheRunEndedAndWhatItEarned) {
    struct Case {
        const char* m_Name;
        RunEndReport m_Report;
        std::string m_Title;
        std::string m_Outcome;
        std::vector<std::string> m_Results;
    };
    const auto report = [](GameEndState a_End, Mode a_Mode, int a_Wave) {
        RunEndReport result;
        result.m_EndState = a_End;
        result.m_GameMode = a_Mode;
        result.m_Wave = a_Wave;
        return result;
    };
    Case legacy{"a campaign held, the legacy bonus earned",
                report(GameEndState::Victory, Mode::Campaign, 35),
                "Victory! The island holds.",
                "Campaign: all 35 waves held",
                {"Legacy bonus earned: your next run starts with a legacy tower"}};
    legacy.m_Report.m_LegacyBonusEarned = true;
    Case gauntlet{"a gauntlet won with challenges beyond",
                  report(GameEndState::Victory, Mode::Gauntlet, 20),
                  "Victory! The island holds.",
                  "Gauntlet: all 20 waves held",
                  {"Challenge level raised", "New challenges await in the Gauntlet"}};
    gauntlet.m_Report.m_ChallengeLevelRaised = true;
    gauntlet.m_Report.m_ShowGauntletUnlocks = true;
    Case endless{"an endless best",
                 report(GameEndState::Defeat, Mode::EndlessSingleLane, 27),
                 "The island has fallen.",
                 "Endless",
                 {"A new best: wave 27"}};
    endless.m_Report.m_NewEndlessLevel = true;
    Case daily{"a daily score stored",
               report(GameEndState::Defeat, Mode::Daily, 12),
               "The island has fallen.",
               "Daily Defence",
               {"Today's score is recorded"}};
    daily.m_Report.m_DailyRecorded = true;
    // The lines keep the report's order, whatever came together.
    Case all{
        "everything at once",
        report(GameEndState::Abandon, Mode::Endless, 9),
        "Run abandoned.",
        "Endless",
        {"A new best: wave 9", "Challenge level raised", "New challenges await in the Gauntlet",
         "Legacy bonus earned: your next run starts with a legacy tower",
         "Today's score is recorded"}};
    all.m_Report.m_NewEndlessLevel = true;
    all.m_Report.m_ChallengeLevelRaised = true;
    all.m_Report.m_ShowGauntletUnlocks = true;
    all.m_Report.m_LegacyBonusEarned = true;
    all.m_Report.m_DailyRecorded = true;
    const Case cases[] = {
        legacy,
        gauntlet,
        endless,
        daily,
        all,
        {"a campaign lost",
         report(GameEndState::Defeat, Mode::Campaign, 7),
         "The island has fallen.",
         "Campaign",
         {}},
        {"a campaign abandoned",
         report(GameEndState::Abandon, Mode::Campaign, 3),
         "Run abandoned.",
         "Campaign",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        EXPECT_EQ(RunEndLabels::GetTitle(c.m_Report.m_EndState), c.m_Title);
        EXPECT_EQ(RunEndLabels::GetOutcome(c.m_Report), c.m_Outcome);
        EXPECT_EQ(RunEndLabels::GetResults(c.m_Report), c.m_Results);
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
    EXPECT_EQ(RunEndLabels::DescribeUnlock({"Twin Bowmen", Kind::Relic, 5}), "Relic, from wave 5");
}

}  // namespace
