/*
 * Keeps the chosen mode, the lanes and one description per mode, and builds up and tears down the
 * run scene. The content side learns of the choice through ContentManager's RunContext, which
 * SyncRunContext fills with copies, so a change to the mode, the game state or a description must
 * be followed by a sync. ShowGameScene starts the services a run needs and CleanupGameScene resets
 * them; the two transitions run the matching Show method from a screen fade.
 */
#include "core/flow/GameFlowManager.h"

#include "content/ContentManager.h"
#include "core/DescriptionGameModeEndless.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "core/flow/GameManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Clock.h"

namespace {

using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;

template <class T>
std::shared_ptr<const DescriptionGameMode> MakeMode(const char* a_Name, Mode a_Type,
                                                    Lanes a_Lanes) {
    // Built as T so that Endless modes get their derived defaults, then stored through the base
    // type. shared_ptr remembers the real type for deletion.
    auto mode = std::make_shared<T>(a_Name);
    mode->m_Type = a_Type;
    mode->m_Lanes = a_Lanes;
    return mode;
}

}  // namespace

GameFlowManager::GameFlowManager()
    : m_GameModeCampaign(MakeMode<DescriptionGameMode>("Campaign", Mode::Campaign, Lanes::Multi)),
      m_GameModeGauntlet(MakeMode<DescriptionGameMode>("Gauntlet", Mode::Gauntlet, Lanes::Multi)),
      m_GameModeDaily(MakeMode<DescriptionGameMode>("Daily", Mode::Daily, Lanes::Multi)),
      m_GameModeEndless(
          MakeMode<DescriptionGameModeEndless>("Endless", Mode::Endless, Lanes::Multi)),
      m_GameModeEndlessSingle(MakeMode<DescriptionGameModeEndless>(
          "EndlessSingleLane", Mode::EndlessSingleLane, Lanes::Single)) {}

void GameFlowManager::SetGameModeDescriptions(
    const std::vector<const DescriptionGameMode*>& a_Descriptions,
    const std::shared_ptr<const void>& a_Owner) {
    for (const DescriptionGameMode* description : a_Descriptions) {
        if (!description) {
            continue;
        }
        // The aliasing constructor points at the description but shares ownership with a_Owner, so
        // holding one description keeps the whole owner alive. The description itself is never
        // deleted through this pointer.
        std::shared_ptr<const DescriptionGameMode> shared(a_Owner, description);
        switch (description->m_Type) {
            case Mode::Campaign:
                m_GameModeCampaign = shared;
                break;
            case Mode::Gauntlet:
                m_GameModeGauntlet = shared;
                break;
            case Mode::Daily:
                m_GameModeDaily = shared;
                break;
            case Mode::Endless:
            // The lanes choose the slot, not the type: an Endless description with single lanes
            // replaces m_GameModeEndlessSingle. Where several descriptions fit one slot, the last
            // in the list stays.
            case Mode::EndlessSingleLane:
                (description->m_Lanes == Lanes::Single ? m_GameModeEndlessSingle
                                                       : m_GameModeEndless) = shared;
                break;
        }
    }
    // The context holds a raw pointer to the active description, which the loop may just have
    // replaced and released.
    SyncRunContext();
}

void GameFlowManager::OnCreated() {
    // The inventory comes first because the level changes below work on its stored values.
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.OnCreated();
    inventory.LoadLoacale();
    RunServices::Get().GetScreens().OnCreated();
    // A change of zero steps applies the stored value.
    inventory.ChangeAmbianceLevel(0);
    inventory.ChangeEffectsLevel(0);
    inventory.ChangeMobileGraphicsSetting(0);
    platform::Clock::Get().SetGameSpeed(1.0f);
    SyncRunContext();
}

const DescriptionGameMode* GameFlowManager::GetGameModeByType(Mode a_Type) const {
    switch (a_Type) {
        case Mode::Campaign:
            return m_GameModeCampaign.get();
        case Mode::Gauntlet:
            return m_GameModeGauntlet.get();
        case Mode::Daily:
            return m_GameModeDaily.get();
        case Mode::Endless:
            // Ignores the lane mode: this is the multi-lane record even in a single-lane run.
            // GetWaveGameMode makes that distinction. EndlessSingleLane falls to the default and
            // gives null.
            return m_GameModeEndless.get();
        default:
            return nullptr;
    }
}

int GameFlowManager::GetNumWavesByGameModeAndCampaign(Mode a_Type,
                                                      const Campaign* a_Campaign) const {
    if (a_Type == Mode::Campaign && a_Campaign) {
        return a_Campaign->m_NumWaves;
    }
    const DescriptionGameMode* mode = GetGameModeByType(a_Type);
    // A type without a description, such as EndlessSingleLane, gets the wave count of a
    // default-constructed one.
    return mode ? mode->m_NumWaves : DescriptionGameMode().m_NumWaves;
}

int GameFlowManager::GetNumWavesByCurrentGameMode() const {
    return GetNumWavesByGameModeAndCampaign(m_GameMode,
                                            ContentManager::Instance().GetActiveCampaign());
}

void GameFlowManager::SetGameMode(Mode a_Mode, Lanes a_Lanes) {
    m_GameMode = a_Mode;
    m_LaneMode = a_Lanes;
    SyncRunContext();
}

void GameFlowManager::SetLaneMode(Lanes a_Lanes) {
    // No sync is needed: the context copies nothing that depends on the lanes, and its wave-mode
    // hook reads m_LaneMode afresh at each call.
    m_LaneMode = a_Lanes;
}

const DescriptionGameMode* GameFlowManager::GetWaveGameMode() const {
    if (m_GameMode != Mode::Endless) {
        return GetActiveGameMode();
    }
    switch (m_LaneMode) {
        case Lanes::Single:
            return m_GameModeEndlessSingle.get();
        case Lanes::Multi:
            return m_GameModeEndless.get();
    }
    // Reached only if m_LaneMode holds a number outside the enum, for instance from a cast.
    return nullptr;
}

void GameFlowManager::SyncRunContext() {
    RunContext& context = ContentManager::Instance().m_RunContext;
    context.m_GameMode = m_GameMode;
    context.m_ActiveGameMode = GetActiveGameMode();
    context.m_IsInGameScene = m_GameState == GameState::GameScene;
    context.m_Progress = &InventoryManager::Instance();
    // A hook that is already set is kept, so one installed earlier survives every later sync. The
    // hooks capture nothing and look their managers up when called, so they hold no pointer that a
    // destroyed manager could leave behind.
    if (!context.m_GetWave) {
        context.m_GetWave = [] { return ResourceManager::Instance().GetResource(Resource::Wave); };
    }
    if (!context.m_GetWaveMode) {
        context.m_GetWaveMode = [] {
            const GameFlowManager& flow = GameFlowManager::Instance();
            return RunContext::WaveMode{flow.GetWaveGameMode(), flow.m_GameMode == Mode::Endless};
        };
    }
}

void GameFlowManager::ShowGameScene() {
    RunServices& services = RunServices::Get();
    services.m_Waves->OnCreated();
    m_GameState = GameState::GameScene;
    // Must follow the state change, since m_IsInGameScene is worked out from m_GameState. It comes
    // before the screen is shown and the new game requested, so both find the context already
    // saying that a run is on.
    SyncRunContext();
    RunServices::Get().GetScreens().Show(ScreenHooks::Screen::InGame);
    services.m_Modifiers->OnAbilityCreated();
    GameManager::Instance().RequestStartNewGame();
}

void GameFlowManager::CleanupGameScene() {
    // m_GameState is not touched here; it goes back to Menu when a menu screen is shown.
    RunServices& services = RunServices::Get();
    // Fixed order: the run's owner first, then what stands on the island, the draws, the goods
    // and the waves. Every object goes through two-phase destruction, so a button handler or
    // hook that called this finishes safely.
    GameManager::Instance().Reset();
    services.m_Encounters->Reset();
    services.m_Grid->Reset();
    ContentManager::Instance().Reset();
    ResourceManager::Instance().Reset();
    services.m_Waves->Reset();
    // Made afresh from their templates at the next access.
    services.m_Modifiers->DestroyRunTemplateManagers();
    StatsManager::DestroyInstance();
}

bool GameFlowManager::TransitionToMainMenu() {
    // The instance is looked up when the callback runs instead of capturing this.
    return RunServices::Get().GetScreens().Fade([] { GameFlowManager::Instance().ShowMainMenu(); });
}

bool GameFlowManager::TransitionToGameScene() {
    return RunServices::Get().GetScreens().Fade(
        [] { GameFlowManager::Instance().ShowGameScene(); });
}
