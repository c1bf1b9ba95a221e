#pragma once

#include <optional>
#include <sstream>
#include <string_view>

#include "FuzzSupport.h"
#include "InputText.h"

// What the sim's readers share under the fuzzer: limits small enough that each input also
// crosses them, and the promises every read keeps.
namespace fuzz {

inline InputLimits SmallLimits() {
    InputLimits limits;
    limits.m_MaxBytes = 4096;
    limits.m_MaxLineLength = 256;
    return limits;
}

// A refusal names a line of the input (or the whole, 0) and says what is wrong in text.
inline void RequireFailure(const std::optional<InputFailure>& a_Failure, int a_NumLines) {
    if (a_Failure) {
        Require(a_Failure->m_Line >= 0 && a_Failure->m_Line <= a_NumLines + 1,
                "a refusal names a line of the input");
        RequireMessage(a_Failure->m_Message);
    }
}

// Lines in a_Text, counting a last one without its line end.
inline int CountLines(std::string_view a_Text) {
    int lines = 0;
    for (const char c : a_Text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines + 1;
}

}  // namespace fuzz
