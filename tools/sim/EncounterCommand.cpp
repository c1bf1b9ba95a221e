/*
 * Adds the "encounter" subcommand, which opens one named encounter in a play session and prints
 * how its panel changes press by press. Parsing only fills an EncounterOptions; the callback then
 * checks the presses, loads the content, finds the encounter, opens it and applies the presses in
 * the order given. The transcript goes to stdout. Failures leave by throwing a CLI11 exception
 * that carries the exit code, so the helpers return only when the run can go on.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "InputText.h"
#include "PlaySession.h"
#include "RunSetup.h"
#include "ScriptLine.h"
#include "SimFolders.h"
#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "modifiers/EncounterFactory.h"
#include "presentation/PressTranscript.h"

namespace {

// CLI::RuntimeError carries just an exit code and CLI11 prints nothing for it, so each throw of
// one here comes after its own message on stderr.
constexpr int kUnbuiltEncounterExitCode = 2;
constexpr int kNotOpenedExitCode = 1;

struct EncounterOptions {
    NamedRunChoice m_Choice;
    SimFolders m_Folders;
    std::string m_Name;
    std::vector<std::string> m_Presses;
};

// Only what an open panel takes: anything else would play the run on past the encounter.
void CheckPresses(const std::vector<std::string>& a_Presses) {
    for (const std::string& press : a_Presses) {
        // The same parser runs here only to judge the press; the text itself is what the session
        // gets later. A blank or otherwise valid script line that is no "choose" or "press" action
        // is refused too.
        const ScriptLine line = ParseScriptLine(press);
        if (line.m_Kind == ScriptLine::Kind::Malformed) {
            throw CLI::ValidationError("--press", line.m_Error);
        }
        if (line.m_Kind != ScriptLine::Kind::Action ||
            (line.m_Action != "choose" && line.m_Action != "press")) {
            throw CLI::ValidationError("--press", QuoteInput(press) +
                                                      " is neither \"choose N\" nor \"press "
                                                      "LABEL\"");
        }
    }
}

const Encounter& FindEncounter(const std::string& a_Name) {
    const ContentManager& content = ContentManager::Instance();
    if (const Encounter* found = content.GetEncounterTemplateByName(a_Name)) {
        if (!IsEncounterClassBuilt(found->m_Class)) {
            std::fprintf(stderr,
                         "the game cannot run the encounter %s yet: its class %s is not "
                         "built\n",
                         QuoteInput(a_Name).c_str(),
                         std::string(GetEnumName(found->m_Class)).c_str());
            throw CLI::RuntimeError(kUnbuiltEncounterExitCode);
        }
        return *found;
    }
    std::string known;
    // The list is built only once the lookup has failed, to show the user which names would work.
    for (const Encounter* encounter : content.m_GenericEncounterTemplates) {
        known += (known.empty() ? "" : ", ") + encounter->GetName();
    }
    std::fprintf(stderr, "unknown encounter %s; the content has: %s\n", QuoteInput(a_Name).c_str(),
                 known.c_str());
    throw CLI::RuntimeError(kUnknownNameExitCode);
}

void RunEncounter(const EncounterOptions& a_Options) {
    // Comes before the data folder and the content, so a mistyped press fails without any loading
    // and before a line is printed.
    CheckPresses(a_Options.m_Presses);
    const SimDataFolder dataFolder(a_Options.m_Folders);
    LoadSimContent(a_Options.m_Folders.GetContentFolder());
    const Encounter& encounter = FindEncounter(a_Options.m_Name);
    PlaySession session(a_Options.m_Choice);
    if (!session.OpenEncounter(encounter)) {
        std::fprintf(stderr, "the encounter %s did not open in the first build phase\n",
                     QuoteInput(a_Options.m_Name).c_str());
        throw CLI::RuntimeError(kNotOpenedExitCode);
    }
    PrintLines(session.DescribeTurn());
    PrintLines(session.DescribeEncounter());
    session.TakeMessages();
    for (const std::string& press : a_Options.m_Presses) {
        // Read before the press is applied, so the check below sees the change from open to
        // closed. If the second of three presses closes the panel, the turn is printed after the
        // second press only, not again after the third.
        const bool wasOpen = session.IsEncounterOpen();
        std::fputs(PressTranscript::FormatEntry(press, session.ApplyWithMessages(press)).c_str(),
                   stdout);
        PrintLines(session.DescribeEncounter());
        // What the encounter left behind: the relic worn, the coins spent, the hand.
        if (wasOpen && !session.IsEncounterOpen()) {
            PrintLines(session.DescribeTurn());
        }
    }
}

}  // namespace

void AddEncounterCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "encounter",
        "Open one encounter of the content in a run's first build phase and answer "
        "it press by press.");
    // Shared with the callback, because CLI11 writes the parsed values into this object after the
    // function has returned; a local would be gone by then.
    auto options = std::make_shared<EncounterOptions>();
    AddRunChoiceOptions(*command, options->m_Choice);
    AddContentOption(*command, options->m_Folders);
    command->add_option("--name", options->m_Name, "The encounter, by its name in the content")
        ->required();
    command->add_option("--press", options->m_Presses,
                        "\"choose N\" (a card, from 1) or \"press LABEL\" (a button), applied in "
                        "order; again for more");
    command->callback([options]() { RunEncounter(*options); });
}
