/*
 * Adds the "content" command group, whose "check" loads a content folder into a fresh catalogue
 * and then runs the string table checks over it. Both steps are handed the same error list, and
 * that list alone decides the ending: the errors with a count and exit code 1, or one closing line
 * that describes the catalogue.
 */
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "content/ContentCatalogue.h"
#include "content/StringTableChecks.h"

namespace {

// Exit code when the content has any error.
constexpr int kContentErrorExitCode = 1;

}  // namespace

void AddContentCommand(CLI::App& a_App) {
    CLI::App* content = a_App.add_subcommand("content", "Work with the content files.");
    content->require_subcommand(1);
    CLI::App* check = content->add_subcommand(
        "check", "Validate every content file; exit 1 when anything is wrong.");
    // Shared with the callback, because parsing writes the option's value and the callback reads
    // it after this function has returned.
    auto folder = std::make_shared<std::string>(std::string(SHOREGUARD_DATA_DIR) + "/content");
    // --data is the name it had before the player's files took that name in the other commands.
    check->add_option("--content,--data", *folder, "The content folder")->capture_default_str();
    check->callback([folder]() {
        ContentCatalogue catalogue;
        ContentErrors errors;
        catalogue.Load(*folder, errors);
        CheckStringTables(catalogue, errors);
        for (const ContentError& error : errors) {
            std::cout << error.ToString() << '\n';
        }
        if (!errors.empty()) {
            std::cout << errors.size() << (errors.size() == 1 ? " error" : " errors") << " in "
                      << *folder << '\n';
            throw CLI::RuntimeError(kContentErrorExitCode);
        }
        std::cout << "content ok: " << DescribeCatalogue(catalogue) << '\n';
    });
}
