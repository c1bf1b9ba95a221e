/*
 * Takes a run from the names on a command line to a game flow ready to play it.
 * AddRunChoiceOptions binds the options to a NamedRunChoice, ToRunChoice turns its names into the
 * game's enumerators, and ChooseRun sets the day and applies the result. Unknown names are thrown
 * as CLI11 validation errors that carry the option's name. The content has to be loaded separately
 * through LoadSimContent.
 */
#include "RunSetup.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "InputText.h"
#include "NumberRange.h"
#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/flow/GameSetup.h"
#include "core/flow/RunChoice.h"
#include "platform/WallClock.h"

bool LoadSimContent(const std::string& a_Folder) {
    const GameSetup::ContentProblems problems = GameSetup::LoadGameContent(a_Folder);
    if (problems.m_Count > 0) {
        std::cerr << problems.m_Count << " content problem(s), the first: " << problems.m_First
                  << '\n';
    }
    return problems.m_Count == 0;
}

std::string GetDefaultContentFolder() {
    return GameSetup::GetDefaultContentFolder();
}

// The templates' own names are tried first, so a name that is also the word for a type finds the
// template bearing it. The pointer refers to the content's template and is not the caller's to
// delete.
const Guild* FindGuildTemplate(const ContentManager& a_Content, const std::string& a_Name) {
    for (const Guild* guild : a_Content.m_GuildTemplates) {
        if (guild && guild->GetName() == a_Name) {
            return guild;
        }
    }
    const std::optional<Guild::Type> type = ParseEnumName<Guild::Type>(a_Name);
    return type ? a_Content.GetGuildTemplateByType(*type) : nullptr;
}

namespace {

// a_What is the option named in the error. The rejected input is passed through CutInput before it
// goes into the message.
template <class T>
T ParseName(const std::map<std::string, T>& a_Names, const std::string& a_Name,
            const char* a_What) {
    const auto found = a_Names.find(a_Name);
    if (found == a_Names.end()) {
        throw CLI::ValidationError(std::string(a_What), "unknown: " + CutInput(a_Name));
    }
    return found->second;
}

}  // namespace

// The options keep references to the fields of a_Choice, so it must outlive the parsing. The
// values it holds now are the defaults shown in the help.
void AddRunChoiceOptions(CLI::App& a_Command, NamedRunChoice& a_Choice) {
    a_Command
        .add_option("--mode", a_Choice.m_Mode,
                    "Campaign, Gauntlet, Daily, Endless or EndlessSingleLane")
        ->capture_default_str();
    a_Command.add_option("--guild", a_Choice.m_Guild, "Guild type")->capture_default_str();
    a_Command.add_option("--campaign", a_Choice.m_Campaign, "Campaign type")->capture_default_str();
    CheckRange(
        *a_Command.add_option("--seed", a_Choice.m_Seed, "Run seed (Daily uses the day's seed)")
             ->capture_default_str(),
        kSeedRange);
    AddDateOption(a_Command, a_Choice.m_Date,
                  "The UTC day to play on, YYYY-MM-DD (default: today); Daily plays its island");
}

void AddDateOption(CLI::App& a_Command, std::string& a_Date, const std::string& a_Help) {
    // CLI11 takes an empty string from a check as acceptance and any other text as the error to
    // show.
    a_Command.add_option("--date", a_Date, a_Help)->check([](const std::string& a_Text) {
        return platform::WallClock::ParseDate(a_Text)
                   ? std::string()
                   : "\"" + a_Text +
                         "\" is not a date: expected an existing day written as YYYY-MM-DD, "
                         "e.g. 2025-03-14";
    });
}

void SetSimDate(const std::string& a_Date) {
    // A date that is not empty must be one ParseDate accepts, because its result is dereferenced
    // here without a test.
    if (!a_Date.empty()) {
        platform::WallClock::SetFixed(
            platform::WallClock::NoonOf(*platform::WallClock::ParseDate(a_Date)));
    }
}

RunChoice ToRunChoice(const NamedRunChoice& a_Choice) {
    using Mode = DescriptionGameMode::Type;
    using Lanes = DescriptionGameMode::Lanes;
    // The single lane variant is a matter of lanes here: "EndlessSingleLane" becomes Mode::Endless
    // with Lanes::Single, not a mode of its own.
    static const std::map<std::string, std::pair<Mode, Lanes>> s_Modes = {
        {"Campaign", {Mode::Campaign, Lanes::Multi}},
        {"Gauntlet", {Mode::Gauntlet, Lanes::Multi}},
        {"Daily", {Mode::Daily, Lanes::Multi}},
        {"Endless", {Mode::Endless, Lanes::Multi}},
        {"EndlessSingleLane", {Mode::Endless, Lanes::Single}}};
    RunChoice choice;
    std::tie(choice.m_Mode, choice.m_Lanes) = ParseName(s_Modes, a_Choice.m_Mode, "--mode");
    const std::optional<Guild::Type> guild = ParseEnumName<Guild::Type>(a_Choice.m_Guild);
    const std::optional<Campaign::Type> campaign =
        ParseEnumName<Campaign::Type>(a_Choice.m_Campaign);
    // The mode has been checked by now and the guild goes before the campaign, so with several
    // unknown names the first in that order is reported.
    if (!guild) {
        throw CLI::ValidationError("--guild", "unknown: " + CutInput(a_Choice.m_Guild));
    }
    if (!campaign) {
        throw CLI::ValidationError("--campaign", "unknown: " + CutInput(a_Choice.m_Campaign));
    }
    choice.m_Guild = *guild;
    choice.m_Campaign = *campaign;
    // The date is not part of a RunChoice; it reaches the game through the clock, in SetSimDate.
    choice.m_Seed = a_Choice.m_Seed;
    return choice;
}

void ChooseRun(const NamedRunChoice& a_Choice) {
    // Names are converted first, so an unknown one throws before the clock or the game flow is
    // touched. The day is set before the choice is resolved, since a daily run depends on it.
    const RunChoice choice = ToRunChoice(a_Choice);
    SetSimDate(a_Choice.m_Date);
    ApplyRunChoice(ResolveRunChoice(choice));
}
