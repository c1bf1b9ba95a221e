#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <string_view>
#include <vector>

#include "presentation/PressResult.h"

class GameViewController;

// The player's presses and the game's answers in plain lines, the one way every headless front
// end and test writes them down.
namespace PressTranscript {

// "done [OnPlaceTileGroup]", or the reason the game refused with, then the screen's state once
// the press has been taken; the state is left out once the run's screen is gone.
std::string DescribeAnswer(const PressResult& a_Result, const GameViewController* a_Screen);
// Each line of an answer, indented under its action.
std::string FormatAnswer(const std::vector<std::string>& a_Answer);
// "> take", then the answer.
std::string FormatEntry(std::string_view a_Action, const std::vector<std::string>& a_Answer);

}  // namespace PressTranscript
