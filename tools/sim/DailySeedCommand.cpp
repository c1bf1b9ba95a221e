#include <cctype>
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "generation/GenerationManager.h"

namespace {

// Exit code of a date that is malformed or does not exist.
constexpr int kBadDateExitCode = 2;

// Exactly YYYY-MM-DD, and a day the calendar has.
std::optional<std::chrono::year_month_day> ParseDate(const std::string& a_Text) {
    if (a_Text.size() != 10 || a_Text[4] != '-' || a_Text[7] != '-') {
        return std::nullopt;
    }
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (!std::isdigit(static_cast<unsigned char>(a_Text[i]))) {
            return std::nullopt;
        }
    }
    const std::chrono::year_month_day date{
        std::chrono::year{std::stoi(a_Text.substr(0, 4))},
        std::chrono::month{static_cast<unsigned>(std::stoi(a_Text.substr(5, 2)))},
        std::chrono::day{static_cast<unsigned>(std::stoi(a_Text.substr(8, 2)))}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return date;
}

}  // namespace

void AddDailySeedCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "daily-seed", "Print the daily seed of a UTC date (today by default).");
    auto date = std::make_shared<std::string>();
    CLI::Option* option = command->add_option(
        "--date", *date, "The date as YYYY-MM-DD, e.g. 2025-03-14 gives 20250314");
    command->callback([date, option]() {
        if (option->count() == 0) {
            std::cout << GenerationManager::Instance().ForceGetDailySeed() << '\n';
            return;
        }
        const std::optional<std::chrono::year_month_day> parsed = ParseDate(*date);
        if (!parsed) {
            std::cerr << "sim daily-seed: \"" << *date
                      << "\" is not a date: expected an existing day written as YYYY-MM-DD, "
                         "e.g. 2025-03-14\n";
            throw CLI::RuntimeError(kBadDateExitCode);
        }
        std::cout << GenerationManager::DailySeedOf(*parsed) << '\n';
    });
}
