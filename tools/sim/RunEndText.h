#pragma once

#include <string>
#include <vector>

#include "core/flow/RunEndRecord.h"
#include "presentation/RunEndFacts.h"

class GameViewController;
struct Score;

// The end of a run in plain words, as the headless front ends print it.
namespace RunEndText {

// The outcome and score, then what the mode recorded, one line each.
std::vector<std::string> Describe(const RunEndReport& a_Report);
// "Twin Bowmen (tile group at level 5), ..."; empty for none.
std::string DescribeUnlocks(const std::vector<UnlockedItem>& a_Items);
// The score's parts by name, as the end screen's sheet lists them: "score sheet: Completed waves
// 40, ..., Total 60".
std::string DescribeScoreSheet(const Score& a_Score);
// The run's facts and openings: "run facts: waves fought 3, enemies killed 20, coins earned 45,
// best wave 5 (new best)" and "opened: guild Architects, mode Gauntlet" ("opened: nothing").
std::vector<std::string> DescribeFacts(const RunEndFacts& a_Facts);
// What the end display offers now: the page of unlocks shown, or where the player can go.
std::string DescribeEndScreen(const GameViewController& a_Screen);
// The actions the end display answers.
const char* GetActionList();

}  // namespace RunEndText
