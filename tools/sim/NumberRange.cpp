/*
 * Turns text into a whole number of an allowed range, or into a message that quotes the text and
 * says what is wrong with it. CheckRange hands the same parser to CLI11 as an option check, where
 * an empty string means the value is accepted, so options and input files follow one rule.
 */
#include "NumberRange.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include "InputText.h"

std::string NumberRange::Describe() const {
    return "from " + std::to_string(m_Min) + " to " + std::to_string(m_Max);
}

std::optional<std::int64_t> NumberRange::Parse(std::string_view a_Text,
                                               std::string& a_Error) const {
    // from_chars takes no '+', which a person may well write.
    const std::string_view digits =
        a_Text.size() > 1 && a_Text.front() == '+' ? a_Text.substr(1) : a_Text;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || end != digits.data() + digits.size() ||
        (error != std::errc() && error != std::errc::result_out_of_range)) {
        a_Error = QuoteInput(a_Text) + " is not a whole number";
        return std::nullopt;
    }
    // On overflow from_chars leaves value as it was, so the bounds alone are not enough:
    // 99999999999999999999 leaves 0, which lies inside -1000 to 1000.
    if (error == std::errc::result_out_of_range || value < m_Min || value > m_Max) {
        a_Error = QuoteInput(a_Text) + " is out of range: " + Describe();
        return std::nullopt;
    }
    return value;
}

void CheckRange(CLI::Option& a_Option, NumberRange a_Range) {
    a_Option.check(
        [a_Range](const std::string& a_Text) {
            std::string error;
            return a_Range.Parse(a_Text, error) ? std::string() : error;
        },
        a_Range.Describe());
}
