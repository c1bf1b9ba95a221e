#include "DamagedText.h"

#include "platform/Json.h"

namespace damage_test {

std::vector<DamagedText> MakeDamagedTexts(std::string_view a_Valid, const WithValue& a_WithValue,
                                          const FieldMessages& a_Messages) {
    // Deep enough that copying it recursively once overflowed the stack of every start.
    const std::size_t depth = 20000;
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    using namespace std::string_literals;
    return {
        {"truncated", std::string(a_Valid.substr(0, a_Valid.size() / 2)),
         "not valid JSON: parse error at line"},
        {"wrong type", a_WithValue("[1, 2]"), a_Messages.m_WrongType},
        {"huge number", a_WithValue("1e400"), "not valid JSON: number overflow parsing '1e400'"},
        {"2^64", a_WithValue("18446744073709551616"), a_Messages.m_TooLarge},
        {"deep nesting", a_WithValue(nested),
         "not valid JSON: values are nested deeper than 64 levels"},
        {"broken UTF-8", a_WithValue("\"caf\xC3(\xFF\""), "ill-formed UTF-8 byte"},
        // What a file cut short by a crash may be padded with; read alone, the text would pass.
        {"NUL bytes", std::string(a_Valid) + "\0\0\0\0junk"s, "not valid JSON: a NUL byte at line"},
        {"binary junk", "\x89PNG\r\n\x1A\n\x7F\xFE\x01\x9C junk", "not valid JSON: parse error"},
        {"empty", "", "not valid JSON: parse error at line 1, column 1"},
    };
}

bool IsUtf8(std::string_view a_Text) {
    try {
        // The library refuses to write a string that is not UTF-8.
        (void)platform::Json(std::string(a_Text)).dump();
        return true;
    } catch (const platform::Json::exception&) {
        return false;
    }
}

std::string OnlyLineWith(const platform::ScopedLogCapture& a_Log, std::string_view a_Part) {
    std::string found;
    for (const std::string& line : a_Log.GetLines()) {
        if (line.find(a_Part) != std::string::npos) {
            if (!found.empty()) {
                return {};
            }
            found = line;
        }
    }
    return found;
}

}  // namespace damage_test
