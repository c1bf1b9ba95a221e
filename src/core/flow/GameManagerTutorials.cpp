#include <algorithm>
#include <vector>

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "persistence/InventoryManager.h"

namespace {

// One tutorial of the training grounds: when it fires and which pages it shows.
struct Tutorial {
    bool m_InBuildPhase = true;
    // Fires only in the placement, before any group was placed.
    bool m_BeforeFirstPlacement = false;
    bool m_AfterFirstPlacement = false;
    // The wave counter it waits for; -1: any.
    int m_Wave = -1;
    std::vector<TutorialPage> m_Pages;
};

const std::vector<Tutorial>& GetTutorials() {
    using Page = TutorialPage;
    static const std::vector<Tutorial> s_Tutorials = {
        {true, false, false, -1, {Page::Objective, Page::Build, Page::Cards}},
        {false, true, false, -1, {Page::MoveRotate}},
        {true, false, true, -1, {Page::Waves}},
        {true, false, false, 3, {Page::CardAdvancement}},
        {true, false, false, 2, {Page::Income}},
        {true, false, false, 5, {Page::Bridges, Page::Bombs}},
        {true, false, false, 12, {Page::Tips}},
    };
    return s_Tutorials;
}

}  // namespace

bool GameManager::CheckForTutorials() {
    RunServices& services = RunServices::Get();
    InventoryManager& inventory = InventoryManager::Instance();
    const Guild* guild = m_Guild.Get();
    const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
    if (!guild || guild->m_GuildType != Guild::Type::Students || !campaign ||
        campaign->m_Type != Campaign::Type::TrainingGrounds ||
        !inventory.m_PreferencesSaveData.m_TutorialEnabled) {
        return false;
    }
    const bool inBuildPhase = IsStateActive(FSM_STATE(GameManager, OnBuildPhase));
    const bool inPlacement = IsStateActive(FSM_STATE(GameManager, OnPlaceTileGroup));
    const int tilesPlaced = m_Score ? m_Score->m_TilesPlaced : 0;
    const int wave = ResourceManager::Instance().GetResource(Resource::Wave);
    bool fired = false;
    for (const Tutorial& tutorial : GetTutorials()) {
        const bool stateMatches = tutorial.m_InBuildPhase ? inBuildPhase : inPlacement;
        if (!stateMatches || (tutorial.m_BeforeFirstPlacement && tilesPlaced != 0) ||
            (tutorial.m_AfterFirstPlacement && tilesPlaced == 0) ||
            (tutorial.m_Wave >= 0 && tutorial.m_Wave != wave) ||
            std::find(m_TriggeredTutorials.begin(), m_TriggeredTutorials.end(),
                      tutorial.m_Pages.front()) != m_TriggeredTutorials.end()) {
            continue;
        }
        services.GetScreen().ShowTutorial(tutorial.m_Pages);
        m_TriggeredTutorials.push_back(tutorial.m_Pages.front());
        fired = true;
        if (tutorial.m_Pages.front() == TutorialPage::Tips) {
            // The last tip ends the training: later runs start without tutorials.
            inventory.SetTutorialEnabled(false);
        }
    }
    if (fired) {
        ShowState(InGameState::ShowTutorial);
    }
    return fired;
}

void GameManager::CloseTutorials() {
    // Only the build phase looks again for tutorials; a wave or a placement goes on as it was.
    if (m_Fsm && IsStateActive(FSM_STATE(GameManager, OnBuildPhase))) {
        m_Fsm->RequestState(FSM_STATE(GameManager, OnBuildPhase));
    }
    RunServices::Get().GetScreen().HideTutorial();
}
