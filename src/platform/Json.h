#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Members keep their declaration order, so files read the way the records are written.
using Json = nlohmann::ordered_json;

// A member that could not be read: where it sits ("m_Tiles[2].m_SavedPosition.x") and why.
class JsonError : public std::runtime_error {
public:
    JsonError(std::string a_Path, std::string a_Problem);

    const std::string& GetPath() const { return m_Path; }
    const std::string& GetProblem() const { return m_Problem; }
    // The same fault seen from the level that holds a_Segment (a member name or "[index]").
    JsonError Within(std::string_view a_Segment) const;

private:
    std::string m_Path;
    std::string m_Problem;
};

// What a read came to: empty when it went well, else a message naming the member and the fault.
struct JsonResult {
    std::string m_Error;

    bool IsOk() const { return m_Error.empty(); }
    explicit operator bool() const { return IsOk(); }
};

// Declares a record's fields once, inside the record. Written as an object with one member per
// field in the order given; reading overwrites the members present and keeps the other fields.
// Up to 64 fields; members the record does not name are ignored when reading.
#define PLATFORM_JSON_FIELDS(Type, ...)                                                    \
    friend void JsonWriteRecord(::platform::Json& a_Json, const Type& a_Record) {          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_WRITE_MEMBER, __VA_ARGS__)) \
    }                                                                                      \
    friend void JsonReadRecord(const ::platform::Json& a_Json, Type& a_Record) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_READ_MEMBER, __VA_ARGS__))  \
    }

// The same for a record that cannot hold the declaration itself; put it beside the record, in
// the record's namespace. Only public fields can be named.
#define PLATFORM_JSON_FIELDS_EXTERNAL(Type, ...)                                           \
    inline void JsonWriteRecord(::platform::Json& a_Json, const Type& a_Record) {          \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_WRITE_MEMBER, __VA_ARGS__)) \
    }                                                                                      \
    inline void JsonReadRecord(const ::platform::Json& a_Json, Type& a_Record) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_JSON_READ_MEMBER, __VA_ARGS__))  \
    }

#define PLATFORM_JSON_WRITE_MEMBER(Field) \
    ::platform::json_detail::WriteMember(a_Json, #Field, a_Record.Field);
#define PLATFORM_JSON_READ_MEMBER(Field) \
    ::platform::json_detail::ReadMember(a_Json, #Field, a_Record.Field);

// A type whose fields were declared with one of the macros above.
template <class T>
concept JsonRecord = requires(Json& a_Out, const Json& a_In, T& a_Value) {
    JsonWriteRecord(a_Out, std::as_const(a_Value));
    JsonReadRecord(a_In, a_Value);
};

namespace json_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

[[noreturn]] void ThrowWrongType(const Json& a_Value, std::string_view a_Expected);
[[noreturn]] void ThrowOutOfRange(const Json& a_Value, std::string_view a_Target);

template <std::integral T>
T ReadInteger(const Json& a_Json, std::string_view a_Target) {
    if (a_Json.is_number_unsigned()) {
        const auto value = a_Json.get<std::uint64_t>();
        if (!std::in_range<T>(value)) {
            ThrowOutOfRange(a_Json, a_Target);
        }
        return static_cast<T>(value);
    }
    if (a_Json.is_number_integer()) {
        const auto value = a_Json.get<std::int64_t>();
        if (!std::in_range<T>(value)) {
            ThrowOutOfRange(a_Json, a_Target);
        }
        return static_cast<T>(value);
    }
    // A whole number past 64 bits (2^64) reaches us as a decimal one: it is too large, not
    // the wrong kind.
    if (a_Json.is_number_float()) {
        const double value = a_Json.get<double>();
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (value >= limit || value < (std::is_signed_v<T> ? -limit : 0.0)) {
            ThrowOutOfRange(a_Json, a_Target);
        }
    }
    ThrowWrongType(a_Json, "an integer");
}

template <class T>
void Read(const Json& a_Json, T& a_Value) {
    if constexpr (std::is_same_v<T, Json>) {
        a_Value = a_Json;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!a_Json.is_boolean()) {
            ThrowWrongType(a_Json, "true or false");
        }
        a_Value = a_Json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        a_Value =
            static_cast<T>(ReadInteger<std::underlying_type_t<T>>(a_Json, "this enumeration"));
    } else if constexpr (std::integral<T>) {
        a_Value = ReadInteger<T>(a_Json, "a " + std::to_string(sizeof(T) * 8) + "-bit integer");
    } else if constexpr (std::floating_point<T>) {
        if (!a_Json.is_number()) {
            ThrowWrongType(a_Json, "a number");
        }
        const double value = a_Json.get<double>();
        if (std::abs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
            ThrowOutOfRange(a_Json, "this number");
        }
        a_Value = static_cast<T>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!a_Json.is_string()) {
            ThrowWrongType(a_Json, "a string");
        }
        a_Value = a_Json.get<std::string>();
    } else if constexpr (IsOptional<T>::value) {
        if (a_Json.is_null()) {
            a_Value.reset();
            return;
        }
        typename T::value_type value = a_Value.value_or(typename T::value_type{});
        Read(a_Json, value);
        a_Value = std::move(value);
    } else if constexpr (IsVector<T>::value) {
        if (!a_Json.is_array()) {
            ThrowWrongType(a_Json, "a list");
        }
        T values;
        values.reserve(a_Json.size());
        for (std::size_t i = 0; i < a_Json.size(); ++i) {
            // Each element starts from its own defaults.
            typename T::value_type value{};
            try {
                Read(a_Json[i], value);
            } catch (const JsonError& a_Error) {
                throw a_Error.Within("[" + std::to_string(i) + "]");
            }
            values.push_back(std::move(value));
        }
        a_Value = std::move(values);
    } else if constexpr (IsStringMap<T>::value) {
        if (!a_Json.is_object()) {
            ThrowWrongType(a_Json, "an object");
        }
        T values;
        for (const auto& [key, element] : a_Json.items()) {
            typename T::mapped_type value{};
            try {
                Read(element, value);
            } catch (const JsonError& a_Error) {
                throw a_Error.Within(key);
            }
            values.insert_or_assign(key, std::move(value));
        }
        a_Value = std::move(values);
    } else if constexpr (JsonRecord<T>) {
        if (!a_Json.is_object()) {
            ThrowWrongType(a_Json, "an object");
        }
        JsonReadRecord(a_Json, a_Value);
    } else {
        // Anything else the library knows how to read.
        try {
            a_Json.get_to(a_Value);
        } catch (const Json::exception& a_Error) {
            throw JsonError({}, a_Error.what());
        }
    }
}

template <class T>
Json Write(const T& a_Value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(a_Value);
    } else if constexpr (IsOptional<T>::value) {
        return a_Value ? Write(*a_Value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json values = Json::array();
        for (const auto& value : a_Value) {
            values.push_back(Write(static_cast<const typename T::value_type&>(value)));
        }
        return values;
    } else if constexpr (IsStringMap<T>::value) {
        Json values = Json::object();
        for (const auto& [key, value] : a_Value) {
            values[key] = Write(value);
        }
        return values;
    } else if constexpr (JsonRecord<T>) {
        Json record = Json::object();
        JsonWriteRecord(record, a_Value);
        return record;
    } else {
        return Json(a_Value);
    }
}

template <class T>
void WriteMember(Json& a_Object, const char* a_Name, const T& a_Field) {
    a_Object[a_Name] = Write(a_Field);
}

template <class T>
void ReadMember(const Json& a_Object, const char* a_Name, T& a_Field) {
    const auto found = a_Object.find(a_Name);
    if (found == a_Object.end()) {
        return;
    }
    try {
        Read(*found, a_Field);
    } catch (const JsonError& a_Error) {
        throw a_Error.Within(a_Name);
    }
}

}  // namespace json_detail

// a_Record as a JSON value: records as objects, lists as arrays, enumerations as integers.
template <class T>
Json ToJson(const T& a_Record) {
    return json_detail::Write(a_Record);
}

// Reads a_Json into a_Record. On any fault a_Record is left exactly as it was.
template <class T>
JsonResult FromJson(const Json& a_Json, T& a_Record) {
    T record = a_Record;
    try {
        json_detail::Read(a_Json, record);
    } catch (const JsonError& a_Error) {
        return {a_Error.what()};
    }
    a_Record = std::move(record);
    return {};
}

// "a string", "a list", "an integer", ... for messages about a value of the wrong kind.
const char* DescribeJsonKind(const Json& a_Value);

// No file of ours nests objects and lists anywhere near this deep.
inline constexpr int kMaxJsonDepth = 64;
// Parses text; a syntax fault is reported with its line and column, a value nested deeper than
// kMaxJsonDepth or a NUL byte anywhere is refused like one.
JsonResult ParseJson(std::string_view a_Text, Json& a_Json);
// a_Text with every byte that is not UTF-8 replaced by U+FFFD: a message quoting what a file
// holds stays text.
std::string ReplaceBrokenUtf8(std::string_view a_Text);
// Indented by four spaces; the same value always gives the same text.
std::string DumpJson(const Json& a_Json);

template <class T>
std::string ToJsonText(const T& a_Record) {
    return DumpJson(ToJson(a_Record));
}

template <class T>
JsonResult FromJsonText(std::string_view a_Text, T& a_Record) {
    Json json;
    if (JsonResult result = ParseJson(a_Text, json); !result) {
        return result;
    }
    return FromJson(json, a_Record);
}

// How reading a document file went.
enum class DocumentStatus {
    Loaded,      // the record holds what the file holds
    Missing,     // no file: the record is untouched
    Empty,       // the file holds nothing (a reset leaves it so): the record is untouched
    Unreadable,  // the file could not be read (logged): the record is untouched
    Damaged,     // logged and set aside as "<file>.bad": the record is untouched
};

namespace json_detail {
DocumentStatus ReadDocumentText(const std::string& a_Path, std::string& a_Text);
void SetAsideDamagedDocument(const std::string& a_Path, const std::string& a_Problem);
}  // namespace json_detail

// Reads the record kept in a_Path. A damaged file is moved aside, never overwritten, so what the
// player had survives the next save.
template <class T>
DocumentStatus LoadJsonDocument(const std::string& a_Path, T& a_Record) {
    std::string text;
    const DocumentStatus status = json_detail::ReadDocumentText(a_Path, text);
    if (status != DocumentStatus::Loaded) {
        return status;
    }
    if (JsonResult result = FromJsonText(text, a_Record); !result) {
        json_detail::SetAsideDamagedDocument(a_Path, result.m_Error);
        return DocumentStatus::Damaged;
    }
    return DocumentStatus::Loaded;
}

// Replaces the file atomically; false (and logged) when it could not be written.
bool SaveJsonText(const std::string& a_Path, const std::string& a_Text);

template <class T>
bool SaveJsonDocument(const std::string& a_Path, const T& a_Record) {
    return SaveJsonText(a_Path, ToJsonText(a_Record));
}

}  // namespace platform
