/*
 * Adds the "daily-seed" subcommand, which prints a single seed: the generation manager's own when
 * no date is given, otherwise the one computed from the parsed date. A date that does not parse is
 * reported on stderr with exit code 2, so stdout carries nothing but a seed.
 */
#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "generation/GenerationManager.h"
#include "platform/WallClock.h"

namespace {

// Exit code of a date that is malformed or does not exist.
constexpr int kBadDateExitCode = 2;

}  // namespace

void AddDailySeedCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "daily-seed", "Print the daily seed of a UTC date (today by default).");
    auto date = std::make_shared<std::string>();
    CLI::Option* option = command->add_option(
        "--date", *date, "The date as YYYY-MM-DD, e.g. 2025-03-14 gives 20250314");
    command->callback([date, option]() {
        // The option's count decides, not the text: a date that was given goes to the parser and
        // never falls back to today.
        if (option->count() == 0) {
            std::cout << GenerationManager::Instance().ForceGetDailySeed() << '\n';
            return;
        }
        const std::optional<std::chrono::year_month_day> parsed =
            platform::WallClock::ParseDate(*date);
        if (!parsed) {
            std::cerr << "sim daily-seed: \"" << *date
                      << "\" is not a date: expected an existing day written as YYYY-MM-DD, "
                         "e.g. 2025-03-14\n";
            throw CLI::RuntimeError(kBadDateExitCode);
        }
        std::cout << GenerationManager::DailySeedOf(*parsed) << '\n';
    });
}
