/*
 * Turns the second column of a parsed sheet into a list of integer wave budgets, with readable
 * problems on the side. ImportWaveBudget first makes sure that such a column exists, then hands
 * the cells it reads to ParseWholeNumber. An unreadable cell still takes its place in the list as
 * 0, so later budgets keep their index and the optional problem list is what tells a mistake from
 * a real 0.
 */
#include "combat/WaveBudgetSheet.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Json.h"

namespace {

// The number must fill the whole cell once spaces and tabs are trimmed: " 12 " gives 12, while
// "12a", "1.5", an empty cell or a value beyond 32 bits gives nothing.
std::optional<std::int32_t> ParseWholeNumber(std::string_view a_Text) {
    const auto isSpace = [](char a_Char) { return a_Char == ' ' || a_Char == '\t'; };
    while (!a_Text.empty() && isSpace(a_Text.front())) {
        a_Text.remove_prefix(1);
    }
    while (!a_Text.empty() && isSpace(a_Text.back())) {
        a_Text.remove_suffix(1);
    }
    // from_chars accepts a minus sign but no plus, so one leading plus is dropped. "+-5" keeps its
    // plus and fails, rather than passing as -5.
    if (a_Text.size() > 1 && a_Text.front() == '+' && a_Text[1] != '-') {
        a_Text.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(a_Text.data(), a_Text.data() + a_Text.size(), value);
    if (a_Text.empty() || error != std::errc() || end != a_Text.data() + a_Text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<int> ImportWaveBudget(const CsvGrid& a_Grid,
                                  std::vector<WaveBudgetProblem>* a_Problems) {
    const int lines = a_Grid.GetHeight() - 1;
    std::vector<int> budget;
    const auto report = [&](int a_Line, std::string a_Problem) {
        if (a_Problems) {
            a_Problems->push_back({a_Line + 1, std::move(a_Problem)});
        }
    };
    // A sheet without a second column has no budgets to read: blank lines are simply empty, a
    // sheet of one column is a fault worth naming.
    bool hasBudgetColumn = false;
    bool hasAnyCell = false;
    for (int line = 0; line < a_Grid.GetHeight(); ++line) {
        hasBudgetColumn = hasBudgetColumn || a_Grid.At(1, line).has_value();
        hasAnyCell = hasAnyCell || a_Grid.At(0, line).has_value();
    }
    if (!hasBudgetColumn) {
        if (hasAnyCell) {
            report(0, "the sheet has no second column");
        }
        return budget;
    }
    for (int line = 1; line < lines; ++line) {
        const std::optional<std::string>& cell = a_Grid.At(1, line);
        const std::optional<std::int32_t> value = cell ? ParseWholeNumber(*cell) : std::nullopt;
        budget.push_back(value.value_or(0));
        const bool emptyLastLine = line == lines - 1 && !a_Grid.At(0, line);
        if (!cell && !emptyLastLine) {
            report(line, "no budget in the second column");
        } else if (cell && !value) {
            report(line,
                   "budget \"" + platform::ReplaceBrokenUtf8(*cell) + "\" is not a whole number");
        } else if (value && *value < 0) {
            // A negative number is reported but stays in the list unchanged.
            report(line, "budget " + std::to_string(*value) + " is below 0");
        }
    }
    return budget;
}
