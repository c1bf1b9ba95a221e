#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "InputText.h"
#include "RunSetup.h"

// Reads the run a recording names in its first line, "# replay mode M guild G campaign C seed S"
// (and "date D" for a daily run), into a_Choice; a_Choice keeps what the header leaves out.
// False when the line is no such header, with the reason in a_Error.
bool ParseReplayHeader(std::string_view a_Line, NamedRunChoice& a_Choice, std::string& a_Error);

// A recording of `sim play --record`, read whole and checked before it is played again.
struct ReplayRead {
    NamedRunChoice m_Choice;
    std::string m_Header;
    std::vector<std::string> m_Lines;
    std::optional<InputFailure> m_Failure;
};

// a_Choice holds what a header leaves out (the day to replay on).
ReplayRead ReadReplay(std::istream& a_Input, const InputLimits& a_Limits, NamedRunChoice a_Choice);
