/*
 * Turns the open encounter into a panel the screen can draw, and carries presses on its cards and
 * buttons back to it. GetOpenEncounter decides whether there is an encounter to act on. The panel
 * and both presses ask it first, so a closed or completed one gives an empty panel and a refusal.
 * Cards come from viewers that ShowEncounterCards has made beforehand. The relic list stands apart
 * and reads the game manager instead.
 */
#include <algorithm>

#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "modifiers/ArtifactRelic.h"
#include "modifiers/Encounter.h"
#include "modifiers/Reward.h"
#include "platform/Localisation.h"
#include "presentation/GameViewController.h"

// The encounter panel: what the open encounter offers, and the presses on its cards and buttons.

Encounter* GameViewController::GetOpenEncounter() const {
    const RunEncounterHooks* encounters = RunServices::Get().m_Encounters.get();
    // Being current is not enough: the view must be in its encounter state, and the encounter
    // active and not completed. One hidden while a tile group is placed therefore gives null,
    // though it has not ended.
    if (!IsIn(GameViewState::Encounter) || !encounters) {
        return nullptr;
    }
    Encounter* encounter = encounters->GetCurrentEncounter();
    if (!encounter || encounter->m_IsCompleted || !encounters->IsCurrentEncounterActive()) {
        return nullptr;
    }
    return encounter;
}

void GameViewController::ShowEncounterCards() {
    Encounter* encounter = m_CurrentEncounter.Get();
    if (!encounter) {
        return;
    }
    for (Reward* reward : encounter->GetOfferedRewards()) {
        // Rewards that already have a viewer are passed over, so entering the same encounter again
        // makes no second set.
        if (!reward->m_RewardViewer) {
            CreateRewardViewer(*reward);
        }
    }
}

EncounterPanelView GameViewController::GetEncounterPanel() const {
    EncounterPanelView panel;
    const Encounter* encounter = GetOpenEncounter();
    if (!encounter) {
        return panel;
    }
    const platform::Localisation& strings = platform::Localisation::Get();
    panel.m_IsOpen = true;
    panel.m_Title = strings.GetString("Encounters", encounter->m_LocalizedName);
    panel.m_Text = strings.GetString("Encounters", encounter->m_LocalizedDescription);
    // A count of zero or less still gives one card per row, while 3 stays 3.
    panel.m_CardsPerRow = std::max(1, encounter->m_ItemsPerRow);
    for (const Reward* reward : encounter->GetOfferedRewards()) {
        // The cast of a missing viewer, or of one that is not a card, gives null, and that reward
        // is left out of the panel.
        if (const auto* viewer =
                dynamic_cast<const RewardViewerCard*>(reward->m_RewardViewer.Get())) {
            panel.m_Cards.push_back(viewer->GetView());
        }
    }
    for (const Encounter::Button& button : encounter->GetButtons()) {
        panel.m_Buttons.push_back(
            {strings.GetString("Encounters", button.m_LabelKey), button.m_IsAvailable});
    }
    return panel;
}

PressResult GameViewController::PressEncounterCard(std::size_t a_Index) {
    const Encounter* encounter = GetOpenEncounter();
    if (!encounter) {
        return PressResult::Refused("UI_Refusal_NoEncounter");
    }
    const std::vector<Reward*> rewards = encounter->GetOfferedRewards();
    // The bounds check comes before the lookup. An index past the end, a reward without a viewer
    // and a viewer that is not a card all give null, and so the same refusal.
    auto* viewer = a_Index < rewards.size()
                       ? dynamic_cast<RewardViewerCard*>(rewards[a_Index]->m_RewardViewer.Get())
                       : nullptr;
    if (!viewer) {
        return PressResult::Refused("UI_Refusal_NoSuchCard");
    }
    return viewer->OnClaimButtonPressed();
}

PressResult GameViewController::PressEncounterButton(std::string_view a_Label) {
    Encounter* encounter = GetOpenEncounter();
    if (!encounter) {
        return PressResult::Refused("UI_Refusal_NoEncounter");
    }
    const platform::Localisation& strings = platform::Localisation::Get();
    const std::vector<Encounter::Button> buttons = encounter->GetButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Buttons are found by their translated text, looked up just as for the panel, so the
        // caller passes the label as shown. The first match decides, whether it is available or
        // not.
        if (strings.GetString("Encounters", buttons[i].m_LabelKey) != a_Label) {
            continue;
        }
        if (!buttons[i].m_IsAvailable) {
            return PressResult::Refused("UI_Refusal_NotOffered");
        }
        // The position in the list is what the encounter is given, so the list must keep the order
        // of GetButtons.
        encounter->PressButton(i);
        return PressResult::Done();
    }
    return PressResult::Refused("UI_Refusal_NotOffered");
}

std::vector<HudEntryView> GameViewController::GetRelicsWorn() {
    std::vector<HudEntryView> relics;
    if (!GameManager::HasInstance()) {
        return relics;
    }
    const platform::Localisation& strings = platform::Localisation::Get();
    for (const ArtifactHooks* worn : GameManager::Instance().GetArtifacts()) {
        // Artifacts that are not relics are skipped, so the result may be shorter than the list of
        // artifacts.
        if (const auto* relic = dynamic_cast<const ArtifactRelic*>(worn)) {
            relics.push_back({strings.GetString("Other", relic->m_LocalizedName),
                              strings.GetString("Other", relic->m_LocalizedDescription)});
        }
    }
    return relics;
}
