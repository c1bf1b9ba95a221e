/*
 * Builds transcript text from presses: DescribeAnswer words one result, and FormatEntry puts the
 * action above the lines FormatAnswer indents.
 */
#include "presentation/PressTranscript.h"

#include "presentation/GameViewController.h"

namespace PressTranscript {

std::string DescribeAnswer(const PressResult& a_Result, const GameViewController* a_Screen) {
    std::string answer = a_Result.m_IsDone ? std::string("done") : a_Result.m_Reason;
    if (a_Screen) {
        answer += std::string(" [") + GetGameViewStateName(a_Screen->GetState()) + "]";
    }
    return answer;
}

// Each line ends in a newline, so entries can be joined as they are; an empty answer gives an
// empty string.
std::string FormatAnswer(const std::vector<std::string>& a_Answer) {
    std::string text;
    for (const std::string& line : a_Answer) {
        text += "  " + line + "\n";
    }
    return text;
}

std::string FormatEntry(std::string_view a_Action, const std::vector<std::string>& a_Answer) {
    return "> " + std::string(a_Action) + "\n" + FormatAnswer(a_Answer);
}

}  // namespace PressTranscript
