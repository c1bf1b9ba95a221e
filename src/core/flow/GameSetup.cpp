/*
 * Loads the content catalogue and wires the managers and run services to it. The catalogue comes
 * first because the start stats, encounter templates, challenge settings and game modes are all
 * taken from it. Content errors do not stop the set-up: they gather in one list, and the caller
 * gets their number and the first one's text.
 */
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
#include "core/flow/RunSaveService.h"
#include "grid/GridRunHooks.h"
#include "modifiers/ArtifactFactory.h"
#include "modifiers/ChallengeManager.h"
#include "modifiers/EncounterFactory.h"
#include "modifiers/EncounterManager.h"
#include "modifiers/EncounterRunHooks.h"
#include "modifiers/ModifierRunHooks.h"
#include "platform/Localisation.h"

GameSetup::ContentProblems GameSetup::LoadGameContent(const std::string& a_ContentFolder) {
    // Shared, because both the content manager and the game flow manager are handed it below.
    auto catalogue = std::make_shared<ContentCatalogue>();
    ContentErrors errors;
    catalogue->Load(a_ContentFolder, errors);
    ContentManager::Instance().SetCatalogue(catalogue);
    auto stats = std::make_unique<StatsManager>();
    // Adds to the same error list as the load, so problems in the start stats are reported
    // together with those of the catalogue.
    stats->m_Stats = StartStats::FromContent(*catalogue, errors);
    StatsManager::SetTemplate(std::move(stats));
    // A slot whose template no class can run yet brings nothing, as an empty slot does.
    const auto runnable = [](const Encounter* a_Template) {
        // The null test comes first, so the class is read only from a slot that is filled.
        return a_Template && IsEncounterClassBuilt(a_Template->m_Class) ? a_Template : nullptr;
    };
    const CatalogueSettings& settings = catalogue->m_Settings;
    auto encounters = std::make_unique<EncounterManager>();
    encounters->m_EncounterNewPath = runnable(settings.m_EncounterNewPath);
    encounters->m_EncounterBlackMarket = runnable(settings.m_EncounterBlackMarket);
    encounters->m_EncounterBonusCards = runnable(settings.m_EncounterBonusCards);
    encounters->m_EncounterRelic = runnable(settings.m_EncounterRelic);
    encounters->m_DuplicateEncounterTemplate = runnable(settings.m_DuplicateEncounterTemplate);
    // Passed on as it is: unlike the encounter slots, the reward does not go through the class
    // filter.
    encounters->m_DuplicateRewardTemplate = settings.m_DuplicateRewardTemplate;
    EncounterManager::SetTemplate(std::move(encounters));
    ChallengeManager::SetTemplateFromSettings(settings);
    // The grid, the waves, the encounters and the run's modifiers answer for themselves; the
    // other hooks keep their do-nothing bases.
    RunServices::Get().m_Grid = std::make_shared<GridRunHooks>();
    RunServices::Get().m_Waves = std::make_shared<WaveRunHooks>();
    RunServices::Get().m_Encounters = std::make_shared<EncounterRunHooks>();
    RunServices::Get().m_Modifiers = std::make_shared<ModifierRunHooks>();
    RunServices::Get().m_Save = std::make_shared<RunSaveService>();
    // What the catalogue's draws read of the run: the schedule's lane mode, the relics worn.
    RunContext& context = ContentManager::Instance().m_RunContext;
    // Handed over as a function, not a value, so a lane mode chosen after the set-up is the one a
    // draw sees.
    context.m_GetLaneMode = [] { return GameFlowManager::Instance().m_LaneMode; };
    context.m_GetEquippedArtifactClasses = GetEquippedArtifactClasses;
    // Joins both kinds of mode in one list through their common base, the endless ones last. The
    // entries are plain pointers that keep nothing alive.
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
    // With three errors the count is 3 and only the first is spelled out; with none, the text
    // keeps its default. The string tables loaded above do not report into this list.
    problems.m_Count = errors.size();
    if (!errors.empty()) {
        problems.m_First = errors.front().ToString();
    }
    return problems;
}

std::string GameSetup::GetDefaultContentFolder() {
    // For a data directory "data" this gives "data/content", from which LoadGameContent reaches
    // the strings in "data/strings".
    return std::string(SHOREGUARD_DATA_DIR) + "/content";
}
