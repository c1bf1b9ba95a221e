#include "core/flow/GameSetup.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "combat/WaveRunHooks.h"
#include "content/ContentCatalogue.h"
#include "content/ContentManager.h"
#include "core/RunServices.h"
#include "core/StartStats.h"
#include "core/StatsManager.h"
#include "core/flow/GameFlowManager.h"
#include "grid/GridRunHooks.h"
#include "platform/Localisation.h"

GameSetup::ContentProblems GameSetup::LoadGameContent(const std::string& a_ContentFolder) {
    auto catalogue = std::make_shared<ContentCatalogue>();
    ContentErrors errors;
    catalogue->Load(a_ContentFolder, errors);
    ContentManager::Instance().SetCatalogue(catalogue);
    auto stats = std::make_unique<StatsManager>();
    stats->m_Stats = StartStats::FromContent(*catalogue, errors);
    StatsManager::SetTemplate(std::move(stats));
    // The grid and the waves answer for themselves; the other hooks keep their do-nothing bases.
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
        (std::filesystem::path(a_ContentFolder) / ".." / "strings").lexically_normal().string());
    ContentProblems problems;
    problems.m_Count = errors.size();
    if (!errors.empty()) {
        problems.m_First = errors.front().ToString();
    }
    return problems;
}

std::string GameSetup::GetDefaultContentFolder() {
    return std::string(SHOREGUARD_DATA_DIR) + "/content";
}
