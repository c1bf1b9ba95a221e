#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace damage_test {

// One kind of damage a file of ours can come to, and what the message about it must say.
struct DamagedText {
    const char* m_Kind;
    std::string m_Text;
    std::string m_Message;
};

// What a reader says of a list and of 2^64 where the file holds an integer; every other message
// is the parser's, the same for every file.
struct FieldMessages {
    std::string m_WrongType;
    std::string m_TooLarge;
};

// Gives the file's text with a_Value where it holds an integer, another member after it.
using WithValue = std::function<std::string(std::string_view a_Value)>;

// Every kind of damage, made from a valid text of the file: truncated, wrong type, a number too
// large for a double, 2^64, nesting 20,000 deep, broken UTF-8, NUL bytes after the text, binary
// junk and nothing at all (which the player's files take for a reset, not for damage).
std::vector<DamagedText> MakeDamagedTexts(std::string_view a_Valid, const WithValue& a_WithValue,
                                          const FieldMessages& a_Messages);

// Whether a_Text could be shown as it is: the player reads these messages.
bool IsUtf8(std::string_view a_Text);

// The one line of a_Log holding a_Part; empty when none or several do.
std::string OnlyLineWith(const platform::ScopedLogCapture& a_Log, std::string_view a_Part);

}  // namespace damage_test
