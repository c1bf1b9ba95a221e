/*
 * Registers the rng subcommand, whose callback seeds the run through GenerationManager and then
 * prints pairs of draws from the global generator.
 */
#include <cstdio>
#include <memory>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "NumberRange.h"
#include "generation/GenerationManager.h"
#include "platform/Random.h"

namespace {

struct RngOptions {
    int m_Seed = 0;
    int m_Draws = 10;
};

}  // namespace

void AddRngCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "rng", "Print draws of the shared generator after the run is seeded with --seed.");
    command->footer(
        "Output: one line per draw pair, \"<n> <x>\": n is the integer draw Range(0, 100) and x "
        "the float draw Value() in [0, 1] taken after it, printed with 9 significant digits.");
    // The parser writes into these options and the callback reads them after this function has
    // returned, so the callback's copy of the pointer keeps them alive.
    auto options = std::make_shared<RngOptions>();
    CheckRange(*command->add_option("--seed", options->m_Seed, "The run seed")->required(),
               kSeedRange);
    CheckRange(*command->add_option("--draws", options->m_Draws, "How many lines to print")
                    ->capture_default_str(),
               {0, 1000000});
    command->callback([options]() {
        GenerationManager::Instance().SetSeed(options->m_Seed);
        platform::Random& random = platform::Random::Global();
        for (int i = 0; i < options->m_Draws; ++i) {
            // The two draws are separate statements because the order in which a call's arguments
            // are evaluated is unspecified, and swapping them would change the output.
            const int integer = random.Range(0, 100);
            const float value = random.Value();
            std::printf("%d %.9g\n", integer, static_cast<double>(value));
        }
    });
}
