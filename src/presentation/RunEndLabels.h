#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <vector>

#include "core/flow/RunEndRecord.h"
#include "presentation/RunEndFacts.h"

// The end screen's words for a run's report, from the "UI" string table, so that every front end
// can say the same. Plain text but for what the report itself carries as rich text.
namespace RunEndLabels {

// "Victory: the island holds", "Defeat at wave 12", "Run abandoned at wave 3".
std::string GetTitle(const RunEndReport& a_Report);
// "Tile group", "Relic", ...
std::string GetKindName(ExpansionUnlockable::Type a_Kind);
// The mode's name; on victory with the waves held, "Campaign: all 35 waves held".
std::string GetOutcome(const RunEndReport& a_Report);
// What the run earned besides its score, one line each: a new endless best, the gauntlet's level
// and challenges, the legacy bonus, the daily score stored.
std::vector<std::string> GetResults(const RunEndReport& a_Report);
// "Waves fought: 12", "Enemies killed: 85", "Coins earned: 140", then the mode's best wave
// where it keeps one: "Best wave: 12 (new best)".
std::vector<std::string> GetFacts(const RunEndFacts& a_Facts);
// What the run opened, one line each: "New guild: Architects", "New mode: Gauntlet".
std::vector<std::string> GetOpened(const RunEndFacts& a_Facts);
// What an unlocked item is and where it opens, shown after its name: "Tile group, from wave 5".
std::string DescribeUnlock(const UnlockedItem& a_Item);

}  // namespace RunEndLabels
