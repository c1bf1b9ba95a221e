#include "RunSetup.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include "combat/WaveRunHooks.h"
#include "content/ContentCatalogue.h"
#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/GameFlowManager.h"
#include "core/RunServices.h"
#include "generation/GenerationManager.h"
#include "grid/GridRunHooks.h"
#include "persistence/InventoryManager.h"
#include "platform/Localisation.h"

bool LoadSimContent(const std::string& a_Folder) {
    auto catalogue = std::make_shared<ContentCatalogue>();
    ContentErrors errors;
    catalogue->Load(a_Folder, errors);
    if (!errors.empty()) {
        std::cerr << errors.size()
                  << " content problem(s), the first: " << errors.front().ToString() << '\n';
    }
    ContentManager::Instance().SetCatalogue(catalogue);
    // The managers that are built so far answer for themselves; the rest keep their stand-ins.
    RunServices::Get().m_Grid = std::make_shared<GridRunHooks>();
    RunServices::Get().m_Waves = std::make_shared<WaveRunHooks>();
    std::vector<const DescriptionGameMode*> modes;
    for (const DescriptionGameMode* mode : catalogue->m_GameModes.GetList()) {
        modes.push_back(mode);
    }
    for (const DescriptionGameModeEndless* mode : catalogue->m_EndlessGameModes.GetList()) {
        modes.push_back(mode);
    }
    GameFlowManager::Instance().SetGameModeDescriptions(modes, catalogue);
    // The string tables live beside the content, as in data/.
    platform::Localisation::Get().Load(
        (std::filesystem::path(a_Folder) / ".." / "strings").lexically_normal().string());
    return errors.empty();
}

std::string GetDefaultContentFolder() {
    return std::string(SHOREGUARD_DATA_DIR) + "/content";
}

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

template <class T>
T ParseName(const std::map<std::string, T>& a_Names, const std::string& a_Name,
            const char* a_What) {
    const auto found = a_Names.find(a_Name);
    if (found == a_Names.end()) {
        throw CLI::ValidationError(std::string(a_What), "unknown: " + a_Name);
    }
    return found->second;
}

}  // namespace

void AddRunChoiceOptions(CLI::App& a_Command, RunChoice& a_Choice) {
    a_Command
        .add_option("--mode", a_Choice.m_Mode,
                    "Campaign, Gauntlet, Daily, Endless or EndlessSingleLane")
        ->capture_default_str();
    a_Command.add_option("--guild", a_Choice.m_Guild, "Guild type")->capture_default_str();
    a_Command.add_option("--campaign", a_Choice.m_Campaign, "Campaign type")->capture_default_str();
    a_Command.add_option("--seed", a_Choice.m_Seed, "Run seed (Daily uses the day's seed)")
        ->capture_default_str();
}

void ChooseRun(const RunChoice& a_Choice) {
    using Mode = DescriptionGameMode::Type;
    using Lanes = DescriptionGameMode::Lanes;
    static const std::map<std::string, std::pair<Mode, Lanes>> s_Modes = {
        {"Campaign", {Mode::Campaign, Lanes::Multi}},
        {"Gauntlet", {Mode::Gauntlet, Lanes::Multi}},
        {"Daily", {Mode::Daily, Lanes::Multi}},
        {"Endless", {Mode::Endless, Lanes::Multi}},
        {"EndlessSingleLane", {Mode::Endless, Lanes::Single}}};
    const auto [mode, lanes] = ParseName(s_Modes, a_Choice.m_Mode, "--mode");
    const std::optional<Guild::Type> guildType = ParseEnumName<Guild::Type>(a_Choice.m_Guild);
    const std::optional<Campaign::Type> campaignType =
        ParseEnumName<Campaign::Type>(a_Choice.m_Campaign);
    if (!guildType) {
        throw CLI::ValidationError("--guild", "unknown: " + a_Choice.m_Guild);
    }
    if (!campaignType) {
        throw CLI::ValidationError("--campaign", "unknown: " + a_Choice.m_Campaign);
    }
    Guild::Type guild = *guildType;
    Campaign::Type campaign = *campaignType;

    ContentManager& content = ContentManager::Instance();
    GameFlowManager& flow = GameFlowManager::Instance();
    flow.SetGameMode(mode, lanes);
    if (mode == Mode::Daily) {
        // The day's guild and campaign, as the daily screen's play button takes them.
        if (const Guild* daily = content.GetDailyGuild()) {
            guild = daily->m_GuildType;
        }
        if (const Campaign* daily = content.GetDailyCampaign()) {
            campaign = daily->m_Type;
        }
    }
    InventoryManager::Instance().SaveGuildSelection(guild);
    content.SetActiveCampaign(campaign);
    GenerationManager& generation = GenerationManager::Instance();
    generation.m_ForceSeed = true;
    generation.SetSeed(a_Choice.m_Seed);
}
