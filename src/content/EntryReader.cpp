/*
 * Reads typed fields out of one JSON entry and collects the problems it finds, so one pass can
 * report several. Take looks up a field and notes its name, the ReadValue overloads check the
 * value, and Finish reports names that were never taken. Finish therefore has to come after the
 * last read, or valid fields would be called unknown. A failed read adds an error, returns false
 * and leaves the target value as it was.
 */
#include "content/EntryReader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <utility>

std::string FormatNumber(double a_Value) {
    // Bounds reach a million, which a stream would write as 1e+06.
    if (std::abs(a_Value) < 1e15 && a_Value == std::trunc(a_Value)) {
        // Below 1e15 the cast cannot overflow, so 1000000.0 becomes "1000000". Fractions, larger
        // values, infinities and NaN go to the stream, which keeps six significant digits by
        // default.
        return std::to_string(static_cast<long long>(a_Value));
    }
    std::ostringstream text;
    text << a_Value;
    return text.str();
}

std::string FieldRule::DescribeRange() const {
    if (m_Min && m_Max) {
        return FormatNumber(*m_Min) + " to " + FormatNumber(*m_Max);
    }
    if (m_Min) {
        return "at least " + FormatNumber(*m_Min);
    }
    return m_Max ? "at most " + FormatNumber(*m_Max) : "any number";
}

EntryReader::EntryReader(const platform::Json& a_Entry, std::string a_File,
                         std::string a_EntryLabel, ContentErrors& a_Errors,
                         std::string a_FieldPrefix)
    : m_Entry(a_Entry),
      m_File(std::move(a_File)),
      m_EntryLabel(std::move(a_EntryLabel)),
      m_Errors(a_Errors),
      m_FieldPrefix(std::move(a_FieldPrefix)) {}

// Prefix and field are joined without a separator, so the prefix has to bring its own: "waves[2]."
// and "count" give "waves[2].count".
void EntryReader::Error(std::string_view a_Field, std::string a_Problem) {
    m_Errors.push_back(
        {m_File, m_EntryLabel, m_FieldPrefix + std::string(a_Field), std::move(a_Problem)});
}

void EntryReader::Finish() {
    for (const auto& [name, value] : m_Entry.items()) {
        if (!m_Read.contains(name)) {
            Error(name, "unknown field");
        }
    }
}

const platform::Json* EntryReader::Take(std::string_view a_Name, const FieldRule& a_Rule) {
    // Noted before the lookup, so a name counts as known whatever becomes of its value.
    m_Read.insert(std::string(a_Name));
    const auto found = m_Entry.find(a_Name);
    if (found == m_Entry.end()) {
        // A field that must not be empty must also be present. Any other absent field gives null
        // without an error, so null alone does not mean failure.
        if (a_Rule.m_Required || a_Rule.m_NonEmpty) {
            Error(a_Name, "missing field");
        }
        return nullptr;
    }
    return &*found;
}

bool EntryReader::IsList(std::string_view a_Name, const platform::Json& a_Json,
                         const FieldRule& a_Rule) {
    if (!a_Json.is_array()) {
        WrongType(a_Name, a_Json, "a list");
        return false;
    }
    // An empty list passes unless the rule forbids it; the elements are not looked at here.
    if (a_Rule.m_NonEmpty && a_Json.empty()) {
        Error(a_Name, "the list is empty, but a pick is made from it");
        return false;
    }
    return true;
}

bool EntryReader::CheckRange(std::string_view a_Name, double a_Value, const FieldRule& a_Rule) {
    // Both bounds are allowed values, and a missing bound does not limit. With 1 to 5, the value 7
    // gives "value 7 is above the maximum 5 (allowed: 1 to 5)".
    const bool below = a_Rule.m_Min && a_Value < *a_Rule.m_Min;
    if (!below && !(a_Rule.m_Max && a_Value > *a_Rule.m_Max)) {
        return true;
    }
    Error(a_Name, "value " + FormatNumber(a_Value) +
                      (below ? " is below the minimum " + FormatNumber(*a_Rule.m_Min)
                             : " is above the maximum " + FormatNumber(*a_Rule.m_Max)) +
                      " (allowed: " + a_Rule.DescribeRange() + ")");
    return false;
}

void EntryReader::WrongType(std::string_view a_Name, const platform::Json& a_Json,
                            std::string_view a_Expected) {
    Error(a_Name,
          "expected " + std::string(a_Expected) + ", found " + platform::DescribeJsonKind(a_Json));
}

bool EntryReader::ReadValue(std::string_view a_Name, const platform::Json& a_Json, bool& a_Value,
                            const FieldRule&) {
    if (!a_Json.is_boolean()) {
        WrongType(a_Name, a_Json, "true or false");
        return false;
    }
    a_Value = a_Json.get<bool>();
    return true;
}

bool EntryReader::ReadValue(std::string_view a_Name, const platform::Json& a_Json, int& a_Value,
                            const FieldRule& a_Rule) {
    // Goes by the JSON type, not the value: 3.0 is a floating-point number and is refused.
    if (!a_Json.is_number_integer()) {
        WrongType(a_Name, a_Json, "an integer");
        return false;
    }
    // An unsigned value has to be read as unsigned. Read as signed, 18446744073709551615 would
    // turn into -1 and seem to fit.
    const bool fits = a_Json.is_number_unsigned() ? std::in_range<int>(a_Json.get<std::uint64_t>())
                                                  : std::in_range<int>(a_Json.get<std::int64_t>());
    if (!fits) {
        Error(a_Name, "value does not fit a 32-bit integer");
        return false;
    }
    const int value = a_Json.get<int>();
    if (!CheckRange(a_Name, value, a_Rule)) {
        return false;
    }
    a_Value = value;
    return true;
}

bool EntryReader::ReadValue(std::string_view a_Name, const platform::Json& a_Json, float& a_Value,
                            const FieldRule& a_Rule) {
    // Integers are accepted as well, so 3 is fine for a float field.
    if (!a_Json.is_number()) {
        WrongType(a_Name, a_Json, "a number");
        return false;
    }
    const double value = a_Json.get<double>();
    // Comes before the range check, because NaN compares false with both bounds and would pass it.
    // It also keeps the cast below within what a float can hold.
    if (!std::isfinite(value) ||
        std::abs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        Error(a_Name, "value does not fit a float");
        return false;
    }
    // The range is checked on the double, before the cast rounds it to the nearest float.
    if (!CheckRange(a_Name, value, a_Rule)) {
        return false;
    }
    a_Value = static_cast<float>(value);
    return true;
}

bool EntryReader::ReadValue(std::string_view a_Name, const platform::Json& a_Json,
                            std::string& a_Value, const FieldRule& a_Rule) {
    if (!a_Json.is_string()) {
        WrongType(a_Name, a_Json, "a string");
        return false;
    }
    // Only a text of length zero is refused; one made of spaces passes.
    if (a_Rule.m_NonEmpty && a_Json.get_ref<const std::string&>().empty()) {
        Error(a_Name, "the text is empty");
        return false;
    }
    a_Value = a_Json.get<std::string>();
    return true;
}
