/*
 * Turns a finished run's report and facts into the lines of the end screen. Each line is looked up
 * by key through UiStrings, which also fills in names and numbers, so no wording sits in the code.
 * The functions hold no state and can be called in any order. Those that give a list return the
 * lines in display order, and an empty list where there is nothing to tell.
 */
#include "presentation/RunEndLabels.h"

#include "presentation/MenuScreens.h"
#include "presentation/UiStrings.h"

namespace RunEndLabels {

std::string GetTitle(const RunEndReport& a_Report) {
    switch (a_Report.m_EndState) {
        case GameEndState::Victory:
            return UiStrings::Get("UI_Title_Victory");
        case GameEndState::Defeat:
            return UiStrings::Format("UI_Title_Defeat", a_Report.m_Wave);
        case GameEndState::Abandon:
            return UiStrings::Format("UI_Title_Abandon", a_Report.m_Wave);
    }
    // The switch has no default, so compilers that check switches over enums can point out an end
    // state without a case. Such a value gives an empty title.
    return "";
}

std::string GetKindName(ExpansionUnlockable::Type a_Kind) {
    switch (a_Kind) {
        case ExpansionUnlockable::Type::TileGroup:
            return UiStrings::Get("UI_Label_UnlockKind_TileGroup");
        case ExpansionUnlockable::Type::Encounter:
            return UiStrings::Get("UI_Label_UnlockKind_Encounter");
        case ExpansionUnlockable::Type::BonusReward:
            return UiStrings::Get("UI_Label_UnlockKind_BonusReward");
        case ExpansionUnlockable::Type::Relic:
            return UiStrings::Get("UI_Label_UnlockKind_Relic");
    }
    // A kind without a case gives an empty name, which DescribeUnlock would then put into its
    // sentence as it is.
    return "";
}

std::string GetOutcome(const RunEndReport& a_Report) {
    const std::string mode = MenuScreens::GetModeName(a_Report.m_GameMode);
    if (a_Report.m_EndState != GameEndState::Victory) {
        return mode;
    }
    // No Format overload mixes text with a number, so the wave is turned into text here. The mode
    // fills [X] and the wave fills [Y].
    return UiStrings::Format("UI_Label_AllWavesHeld", mode, std::to_string(a_Report.m_Wave));
}

// The flags are tested independently, so a run can give anything from no line to five.
std::vector<std::string> GetResults(const RunEndReport& a_Report) {
    std::vector<std::string> lines;
    if (a_Report.m_NewEndlessLevel) {
        lines.push_back(UiStrings::Format("UI_Label_NewEndlessBest", a_Report.m_Wave));
    }
    if (a_Report.m_ChallengeLevelRaised) {
        lines.push_back(UiStrings::Get("UI_Label_ChallengeLevelRaised"));
    }
    if (a_Report.m_ShowGauntletUnlocks) {
        lines.push_back(UiStrings::Get("UI_Label_GauntletUnlocks"));
    }
    if (a_Report.m_LegacyBonusEarned) {
        lines.push_back(UiStrings::Get("UI_Label_LegacyBonusEarned"));
    }
    if (a_Report.m_DailyRecorded) {
        lines.push_back(UiStrings::Get("UI_Label_DailyRecorded"));
    }
    return lines;
}

std::vector<std::string> GetFacts(const RunEndFacts& a_Facts) {
    std::vector<std::string> lines{
        UiStrings::Format("UI_Label_WavesFought", a_Facts.m_WavesFought),
        UiStrings::Format("UI_Label_EnemiesKilled", a_Facts.m_EnemiesKilled),
        UiStrings::Format("UI_Label_CoinsEarned", a_Facts.m_CoinsEarned)};
    // A negative best wave means there is none to show. With -1 the list stays at three lines,
    // while 0 still adds a fourth.
    if (a_Facts.m_BestWave >= 0) {
        lines.push_back(UiStrings::Format(
            a_Facts.m_IsNewBest ? "UI_Label_RunEndBestWaveNew" : "UI_Label_RunEndBestWave",
            a_Facts.m_BestWave));
    }
    return lines;
}

std::vector<std::string> GetOpened(const RunEndFacts& a_Facts) {
    std::vector<std::string> lines;
    for (const OpenedByRun& opened : a_Facts.m_Opened) {
        // Whatever is neither a guild nor a campaign gets the mode wording, so a further kind
        // needs its own branch here.
        const char* key = opened.m_Kind == OpenedByRun::Kind::Guild      ? "UI_Label_OpenedGuild"
                          : opened.m_Kind == OpenedByRun::Kind::Campaign ? "UI_Label_OpenedCampaign"
                                                                         : "UI_Label_OpenedMode";
        lines.push_back(UiStrings::Format(key, opened.m_Name));
    }
    return lines;
}

std::string DescribeUnlock(const UnlockedItem& a_Item) {
    return UiStrings::Format("UI_Label_UnlockedFrom", GetKindName(a_Item.m_Kind),
                             std::to_string(a_Item.m_Level));
}

}  // namespace RunEndLabels
