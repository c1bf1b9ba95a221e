/*
 * Turns the records of a finished run into plain text lines. The describing functions take their
 * data as arguments and return strings, so printing is left to the caller. Lists are built alike:
 * a separator goes in front of an entry only when the text already holds one, and names and labels
 * that may carry rich text are reduced to plain text first.
 */
#include "RunEndText.h"

#include "core/Score.h"
#include "presentation/GameViewController.h"
#include "presentation/RichText.h"

namespace {

// The switch has no default, so a compiler can warn about a kind without a case; a value outside
// the enumerators still gets the neutral word below.
const char* KindName(ExpansionUnlockable::Type a_Kind) {
    switch (a_Kind) {
        case ExpansionUnlockable::Type::TileGroup:
            return "tile group";
        case ExpansionUnlockable::Type::Encounter:
            return "encounter";
        case ExpansionUnlockable::Type::BonusReward:
            return "bonus reward";
        case ExpansionUnlockable::Type::Relic:
            return "relic";
    }
    return "item";
}

// A state without a case reads as "ended", so the outcome line stays a whole sentence.
const char* EndStateName(GameEndState a_State) {
    switch (a_State) {
        case GameEndState::Victory:
            return "victory";
        case GameEndState::Defeat:
            return "defeat";
        case GameEndState::Abandon:
            return "abandoned";
    }
    return "ended";
}

const char* OpenedKindName(OpenedByRun::Kind a_Kind) {
    switch (a_Kind) {
        case OpenedByRun::Kind::Guild:
            return "guild";
        case OpenedByRun::Kind::Campaign:
            return "campaign";
        case OpenedByRun::Kind::Mode:
            return "mode";
    }
    return "item";
}

// The report's names are the player's texts already.
std::string DisplayName(const UnlockedItem& a_Item) {
    return RichText::ToPlainText(a_Item.m_Name);
}

}  // namespace

namespace RunEndText {

// An empty list gives an empty string, so a caller that wants a word for "none" has to supply it,
// as Describe does.
std::string DescribeUnlocks(const std::vector<UnlockedItem>& a_Items) {
    std::string text;
    for (const UnlockedItem& item : a_Items) {
        text += (text.empty() ? "" : ", ") + DisplayName(item) + " (" + KindName(item.m_Kind) +
                " at level " + std::to_string(item.m_Level) + ")";
    }
    return text;
}

// The first line is the same for all modes; the mode then adds its own, and the legacy bonus comes
// last if it was earned.
std::vector<std::string> Describe(const RunEndReport& a_Report) {
    using Mode = DescriptionGameMode::Type;
    // The report's defeat line says the same again, around an icon.
    std::string outcome = std::string("run over: ") + EndStateName(a_Report.m_EndState) + ", " +
                          std::to_string(a_Report.m_Wave);
    // A run without a fixed number of waves leaves out the "of" part: wave 3 with 10 waves reads
    // "3 of 10 waves completed", with 0 waves "3 waves completed".
    if (a_Report.m_NumWaves > 0) {
        outcome += " of " + std::to_string(a_Report.m_NumWaves);
    }
    std::vector<std::string> lines{outcome + " waves completed, score " +
                                   std::to_string(a_Report.m_Score)};
    switch (a_Report.m_GameMode) {
        case Mode::Campaign:
            lines.push_back("unlocked: " + (a_Report.m_NewlyUnlocked.empty()
                                                ? std::string("nothing new")
                                                : DescribeUnlocks(a_Report.m_NewlyUnlocked)));
            break;
        case Mode::Gauntlet:
            // The unlock flag counts only when the level was raised; a level that stayed gives the
            // first text whatever the flag says.
            lines.push_back(!a_Report.m_ChallengeLevelRaised ? "gauntlet: the level stays"
                            : a_Report.m_ShowGauntletUnlocks
                                ? "gauntlet: level raised, more challenges wait beyond it"
                                : "gauntlet: level raised, the last one");
            break;
        case Mode::Endless:
        case Mode::EndlessSingleLane:
            // Both endless modes share this line, and the wave is named only for a new best. The
            // explicit std::string gives both branches of the conditional the same type.
            lines.push_back(a_Report.m_NewEndlessLevel
                                ? "endless: a new best for the guild, wave " +
                                      std::to_string(a_Report.m_Wave)
                                : std::string("endless: no new best"));
            break;
        case Mode::Daily:
            lines.push_back(a_Report.m_DailyRecorded
                                ? "daily: score " + std::to_string(a_Report.m_Score) +
                                      " recorded for today"
                                : std::string("daily: not recorded, the island is not today's"));
            break;
    }
    // Outside the switch, so the bonus is reported in whichever mode it was earned.
    if (a_Report.m_LegacyBonusEarned) {
        lines.push_back("legacy bonus earned: the next run starts with the legacy tower");
    }
    return lines;
}

std::string DescribeScoreSheet(const Score& a_Score) {
    std::string text;
    for (const Score::SheetLine& line : a_Score.GetScoreSheet()) {
        // The reckoning is added in brackets only where the line has one: 30 points labelled
        // "Bonus" with the reckoning "3 x 10" read "Bonus 30 (3 x 10)".
        text += (text.empty() ? "" : ", ") + RichText::ToPlainText(line.m_Label) + " " +
                std::to_string(line.m_Points) +
                (line.m_Reckoning.empty() ? "" : " (" + line.m_Reckoning + ")");
    }
    return "score sheet: " + text;
}

// Returns two lines in a fixed order, the facts and then what was opened, even when nothing was.
std::vector<std::string> DescribeFacts(const RunEndFacts& a_Facts) {
    std::string facts = "run facts: waves fought " + std::to_string(a_Facts.m_WavesFought) +
                        ", enemies killed " + std::to_string(a_Facts.m_EnemiesKilled) +
                        ", coins earned " + std::to_string(a_Facts.m_CoinsEarned);
    // A negative best wave stands for none and drops the new best mark with it; a best wave of 0
    // is still printed.
    if (a_Facts.m_BestWave >= 0) {
        facts += ", best wave " + std::to_string(a_Facts.m_BestWave) +
                 (a_Facts.m_IsNewBest ? " (new best)" : "");
    }
    std::string opened;
    for (const OpenedByRun& item : a_Facts.m_Opened) {
        // The kind's name is made a std::string because the separator and the name are both char
        // pointers, which cannot be added.
        opened += (opened.empty() ? "" : ", ") + std::string(OpenedKindName(item.m_Kind)) + " " +
                  item.m_Name;
    }
    return {facts, "opened: " + (opened.empty() ? std::string("nothing") : opened)};
}

std::string DescribeEndScreen(const GameViewController& a_Screen) {
    const GameViewDisplay& display = a_Screen.m_Display;
    // A page of unlocks goes before the continue button: while the next button is there, the
    // page's items are described and the way on is not offered yet.
    if (display.m_NextUnlocksButton) {
        return "end screen: unlocked " + DescribeUnlocks(a_Screen.m_RunEnd.GetPageItems()) +
               "; next goes on";
    }
    return display.m_ContinueButton ? "end screen: continue or again" : "end screen";
}

// These words must match kRunEndActions in ScriptLine.cpp, which decides what is accepted; this
// text only tells the user.
const char* GetActionList() {
    return "next, continue, again";
}

}  // namespace RunEndText
