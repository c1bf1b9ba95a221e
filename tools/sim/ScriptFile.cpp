/*
 * Reads action lines one by one, checks each with ParseScriptLine and returns either all of them
 * or a failure. Scripts and recordings share the loop; a flag makes recordings refuse unknown
 * words but allows them to hold no action.
 */
#include "ScriptFile.h"

#include "ScriptLine.h"

namespace {

ScriptRead ReadActions(TextLineReader& a_Reader, bool a_OnlyActions) {
    ScriptRead script;
    int actions = 0;
    for (std::string line; a_Reader.Next(line);) {
        const ScriptLine parsed = ParseScriptLine(line);
        if (parsed.m_Kind == ScriptLine::Kind::Malformed) {
            a_Reader.Fail(parsed.m_Error);
            break;
        }
        if (parsed.m_Kind == ScriptLine::Kind::Unknown && a_OnlyActions) {
            a_Reader.Fail(DescribeUnknownAction(parsed.m_Action));
            break;
        }
        // Blank lines and comments are kept in m_Lines but do not count as actions.
        actions += parsed.m_Kind == ScriptLine::Kind::Nothing ? 0 : 1;
        script.m_Lines.push_back(std::move(line));
    }
    script.m_Failure = a_Reader.GetFailure();
    if (!script.m_Failure && actions == 0 && !a_OnlyActions) {
        script.m_Failure =
            InputFailure{0, "holds no action: a line holds one of " + DescribeScriptActions()};
    }
    if (script.m_Failure) {
        // A failed read hands back no lines, so the part before the bad line cannot be played by
        // mistake.
        script.m_Lines.clear();
    }
    return script;
}

}  // namespace

ScriptRead ReadScript(std::istream& a_Input, const InputLimits& a_Limits) {
    TextLineReader reader(a_Input, a_Limits);
    return ReadActions(reader, false);
}

ScriptRead ReadRecordedActions(TextLineReader& a_Reader) {
    return ReadActions(a_Reader, true);
}
