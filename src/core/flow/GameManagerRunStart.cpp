#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "generation/GenerationManager.h"
#include "modifiers/GuildFactory.h"
#include "persistence/InventoryManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace {

using Mode = DescriptionGameMode::Type;

// Content that cannot be dealt is a data fault: say which deck and what is missing, and play with
// the other decks.
template <class F>
void DealDeck(const char* a_Deck, F&& a_Deal) {
    try {
        a_Deal();
    } catch (const ContentManager::DealError& a_Error) {
        platform::Log::Error(std::string("The run's ") + a_Deck +
                             " could not be dealt: " + a_Error.what());
    }
}

bool IsTrainingGrounds() {
    const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
    return campaign && campaign->m_Type == Campaign::Type::TrainingGrounds;
}

}  // namespace

GameManager::State GameManager::OnStartNewGame(Step a_Step, const State&) {
    if (a_Step != Step::Enter) {
        return {};
    }
    RunServices& services = RunServices::Get();
    GameFlowManager& flow = GameFlowManager::Instance();
    GenerationManager& generation = GenerationManager::Instance();
    InventoryManager& inventory = InventoryManager::Instance();
    const Mode mode = flow.m_GameMode;

    const bool hasSavedRun = inventory.GetHasSaveGameInProgress();
    const int savedRunSeed = hasSavedRun ? services.m_Save->GetSavedRun().m_RunSeed : -1;
    if (savedRunSeed != -1) {
        // Dealt again from its own seed, so the island's layout is the one it was saved with.
        generation.SetSeed(savedRunSeed);
    } else if (mode == Mode::Daily) {
        generation.SetSeed(generation.ForceGetDailySeed());
    } else if (!generation.m_ForceSeed) {
        generation.ApplyRandomSeed();
    } else {
        // The streams start over from the forced seed, so a restart deals the same run again.
        generation.SetSeed(generation.m_GameSeed);
    }
    const int seed = generation.m_GameSeed;
    // Presentation draws (decorations, bolt scatter) start over with every run, so a run plays
    // the same whatever was drawn before it in this process.
    platform::Random::Cosmetic().SetSeed(seed);
    m_Score = Score{};
    CreateGuild();

    if (!hasSavedRun) {
        CreateModeChallenges();
    }
    services.m_Modifiers->CleanupAchievements();
    if (mode != Mode::Daily && !IsTrainingGrounds()) {
        services.m_Modifiers->InstantiateAvailableAchievements();
    }
    if (mode == Mode::Campaign && IsTrainingGrounds()) {
        services.m_Modifiers->InstantiateAvailableTrainingMissions();
    }

    ContentManager& content = ContentManager::Instance();
    content.m_RunContext.m_Guild = m_Guild.Get();
    content.LoadContent();
    StatsManager::Instance().UseTowerStats(content.m_TowerStatsTemplates);
    services.m_Grid->InitNewGame(seed);
    DealDeck("tile group deck", [&content, seed] { content.FillTileGroupDeck(seed); });
    DealDeck("reward deck", [&content, seed] { content.FillRewardDeck(seed); });
    DealDeck("relic stack", [&content, seed] { content.FillRelicStack(seed); });
    if (mode == Mode::Campaign) {
        if (const Campaign* campaign = ContentManager::Instance().GetActiveCampaign()) {
            services.m_Waves->MultiplyWaveBudget(campaign->m_WaveBudgetMultiplier);
        }
    }
    SetSpeedStep(inventory.m_PreferencesSaveData.m_DefaultSpeedStep);

    bool resumed = false;
    if (hasSavedRun) {
        resumed = InitSavedGame();
        if (!resumed) {
            // The saved run stays on disk untouched; this run starts afresh.
            platform::Log::Warning("The saved run could not be restored; starting a new run");
            CreateModeChallenges();
        }
    }
    if (!resumed) {
        services.m_Save->OnNewRunStarted();
        InitNewGame();
    }
    services.m_Grid->CalculatePaths();
    services.m_Encounters->CreateEncounterData(seed);
    return resumed ? FSM_STATE(GameManager, OnBuildPhase) : FSM_STATE(GameManager, OnBeginTurn);
}

void GameManager::CreateModeChallenges() {
    RunModifierHooks& modifiers = *RunServices::Get().m_Modifiers;
    switch (GameFlowManager::Instance().m_GameMode) {
        case Mode::Gauntlet:
            modifiers.CreateAllUnlockedChallenges();
            break;
        case Mode::Daily:
            modifiers.CreateDailyModeModifierChallenges();
            break;
        default:
            break;
    }
}

void GameManager::CreateGuild() {
    platform::Scene& scene = platform::Scene::Get();
    scene.Destroy(m_Guild.Get());
    m_Guild.Reset();
    const Guild::Type selected = InventoryManager::Instance().m_SaveData.m_SelectedGuild;
    const Guild* record = nullptr;
    for (const Guild* guild : ContentManager::Instance().m_GuildTemplates) {
        if (guild && guild->m_GuildType == selected) {
            record = guild;
            break;
        }
    }
    // A catalogue without the selected guild still gives a playable run: the guild's defaults,
    // under its type.
    Guild fallback("Guild");
    fallback.m_GuildType = selected;
    if (!record) {
        platform::Log::Warning("No guild template of the selected type; playing with defaults");
        record = &fallback;
    }
    // Cloned as its type's class, so its turn-start perk plays.
    m_Guild = &scene.Clone(*MakeGuildOfType(*record), this);
    RunServices::Get().GetScreen().ShowGuildBanner(m_Guild->m_GuildType != Guild::Type::Students);
}

void GameManager::InitNewGame() {
    RunServices& services = RunServices::Get();
    InventoryManager& inventory = InventoryManager::Instance();
    Guild& guild = *m_Guild;
    ResourceManager::Instance().AddStartingResources(guild);
    services.m_Grid->CreateStartIsland(guild, GenerationManager::Instance().m_GameSeed);
    if (GameFlowManager::Instance().m_GameMode != Mode::Daily &&
        inventory.m_SaveData.m_HasLegacyBonus) {
        services.m_Grid->PlaceLegacyTower();
        // Spent even when the island had no free cell for it.
        inventory.SetLegacyBonusEnabled(false);
    }
    services.m_Modifiers->OnChallengesStartNewGame();
}

bool GameManager::InitSavedGame() {
    RunServices& services = RunServices::Get();
    if (!services.m_Save->LoadSaveGame(*this)) {
        return false;
    }
    services.GetScreen().UpdateRerollCost();
    GenerationManager& generation = GenerationManager::Instance();
    if (!generation.m_GameState.m_IsInitialized) {
        generation.SetSeed(generation.m_GameSeed);
    }
    services.m_Waves->PopulatePaths();
    services.m_Save->OnSavedRunReady();
    return true;
}
