#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "InputText.h"

// A script of player actions, read whole and checked before anything of it is played.
struct ScriptRead {
    std::vector<std::string> m_Lines;
    std::optional<InputFailure> m_Failure;
};

// Refuses a damaged line (TextLineReader) or a malformed one (ParseScriptLine), and a script
// without a single action. A word that is no action is the game's to answer.
ScriptRead ReadScript(std::istream& a_Input, const InputLimits& a_Limits);

// The rest of what a_Reader reads, as the actions of a recording: the game wrote them, so a word
// that is no action is refused too, and no action at all is a run left as it started.
ScriptRead ReadRecordedActions(TextLineReader& a_Reader);
