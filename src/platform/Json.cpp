#include "platform/Json.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace platform {

JsonError::JsonError(std::string a_Path, std::string a_Problem)
    : std::runtime_error(a_Path.empty() ? a_Problem : a_Path + ": " + a_Problem),
      m_Path(std::move(a_Path)),
      m_Problem(std::move(a_Problem)) {}

JsonError JsonError::Within(std::string_view a_Segment) const {
    std::string path(a_Segment);
    if (!m_Path.empty()) {
        if (m_Path.front() != '[') {
            path += '.';
        }
        path += m_Path;
    }
    return JsonError(std::move(path), m_Problem);
}

const char* DescribeJsonKind(const Json& a_Value) {
    if (a_Value.is_number_float()) {
        // The library keeps a whole number past 64 bits (2^64) as a decimal one.
        return std::abs(a_Value.get<double>()) >= std::ldexp(1.0, 63)
                   ? "an integer too large for 64 bits"
                   : "a decimal number";
    }
    if (a_Value.is_number()) {
        return "an integer";
    }
    switch (a_Value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        default:
            return "something else";
    }
}

namespace json_detail {

void ThrowWrongType(const Json& a_Value, std::string_view a_Expected) {
    throw JsonError({},
                    "expected " + std::string(a_Expected) + ", got " + DescribeJsonKind(a_Value));
}

void ThrowOutOfRange(const Json& a_Value, std::string_view a_Target) {
    throw JsonError({}, a_Value.dump() + " is out of range for " + std::string(a_Target));
}

DocumentStatus ReadDocumentText(const std::string& a_Path, std::string& a_Text) {
    if (!FileSystem::Exists(a_Path)) {
        return DocumentStatus::Missing;
    }
    std::optional<std::string> text = FileSystem::ReadFile(a_Path);
    if (!text) {
        return DocumentStatus::Unreadable;
    }
    const bool blank = std::all_of(text->begin(), text->end(),
                                   [](unsigned char a_Char) { return std::isspace(a_Char); });
    if (blank) {
        Log::Debug("\"" + a_Path + "\" is empty; keeping the defaults");
        return DocumentStatus::Empty;
    }
    a_Text = std::move(*text);
    return DocumentStatus::Loaded;
}

void SetAsideDamagedDocument(const std::string& a_Path, const std::string& a_Problem) {
    // Older damaged copies are kept: the first one may be what held the player's progress.
    const std::string aside = FileSystem::GetFreeDamagedCopyPath(a_Path);
    std::string message = "\"" + a_Path + "\" is damaged (" + a_Problem + "); keeping the defaults";
    if (FileSystem::Rename(a_Path, aside)) {
        message += ", the file was moved to \"" + aside + "\"";
    } else {
        message += ", and it could not be moved aside";
    }
    Log::Error(message);
}

}  // namespace json_detail

namespace {

// Thrown from the parser's callback to stop at the first value nested too deep.
struct TooDeep {};

// "line 3, column 7" of the byte at a_Offset, counted as the library counts them.
std::string DescribePlace(std::string_view a_Text, std::size_t a_Offset) {
    const std::string_view before = a_Text.substr(0, a_Offset);
    const std::size_t newline = before.rfind('\n');
    const std::size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
    return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) +
           ", column " + std::to_string(a_Offset - lineStart + 1);
}

}  // namespace

JsonResult ParseJson(std::string_view a_Text, Json& a_Json) {
    // The library takes a NUL byte for the end of the text: what follows would pass unread, or
    // the fault be called an early end.
    if (const std::size_t nul = a_Text.find('\0'); nul != std::string_view::npos) {
        a_Json = Json();
        return {"not valid JSON: a NUL byte at " + DescribePlace(a_Text, nul)};
    }
    // A value nested deeper than any of our files ever is would cost the library a recursion
    // per level when it copies or compares it: refused before it is built.
    const Json::parser_callback_t limitDepth = [](int a_Depth, Json::parse_event_t a_Event, Json&) {
        if (a_Depth >= kMaxJsonDepth && (a_Event == Json::parse_event_t::object_start ||
                                         a_Event == Json::parse_event_t::array_start)) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        a_Json = Json::parse(a_Text, limitDepth);
    } catch (const TooDeep&) {
        a_Json = Json();
        return {"not valid JSON: values are nested deeper than " + std::to_string(kMaxJsonDepth) +
                " levels"};
    } catch (const Json::exception& a_Error) {
        // Not only syntax: a number too large for a double ("1e400") is refused as out of range.
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest reads well.
        std::string_view message = a_Error.what();
        if (const std::size_t tag = message.find("] "); tag != std::string_view::npos) {
            message.remove_prefix(tag + 2);
        }
        // It quotes the bytes it last read, broken UTF-8 included.
        return {"not valid JSON: " + ReplaceBrokenUtf8(message)};
    }
    return {};
}

std::string ReplaceBrokenUtf8(std::string_view a_Text) {
    // The library's writer already knows UTF-8; its quoting is undone by reading the text back.
    const std::string quoted =
        Json(std::string(a_Text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return Json::parse(quoted).get<std::string>();
}

std::string DumpJson(const Json& a_Json) {
    // Broken UTF-8 in a name must not stop a save, so it is replaced rather than thrown on.
    return a_Json.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool SaveJsonText(const std::string& a_Path, const std::string& a_Text) {
    return FileSystem::WriteFileAtomic(a_Path, a_Text);
}

}  // namespace platform
