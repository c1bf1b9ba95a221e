/*
 * Switches parts of the screen on and off as the view enters and leaves its states. The handlers
 * write to one shared m_Display, so a flag that a handler leaves alone keeps the value an earlier
 * state gave it. Where two states touch the same flag, the old one must be left before the new one
 * is entered. Several popups share CoverIsland, and both endings share EndRun. The encounter and
 * options states also reach into the game itself, to drop the selected tile, mark the encounter
 * active or pause.
 */
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "modifiers/Encounter.h"
#include "presentation/GameViewController.h"

// The state table: what each state shows on entry and puts back on leaving. No state acts on
// Update or hands on to another; the turn loop and the buttons request them.

void GameViewController::CoverIsland(bool a_Covered) {
    // Uncovering sets fixed values and does not restore what was there before. Covers are not
    // counted either, so after two covers a single uncover already opens the island.
    m_Display.m_GameInputBlocked = a_Covered;
    m_Display.m_TopPanel = !a_Covered;
    m_Display.m_EncounterPreview = !a_Covered;
}

GameViewController::State GameViewController::OnIdle(Step, const State&) {
    return {};
}

GameViewController::State GameViewController::OnBuildPhase(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        const Guild* guild = GameManager::Instance().GetGuild();
        RefreshAbilityButton();
        // A run may have no guild, so the pointer is checked before its type is read.
        m_Display.m_TrainingMissionsButton = guild && guild->m_GuildType == Guild::Type::Students;
        m_Display.m_StartWaveButton = true;
        m_Display.m_Hand = true;
        m_Display.m_OptionsButtonAvailable = true;
    } else if (a_Step == Step::Leave) {
        // The controls switched on at entry go off here, the hand among them. A state that follows
        // and needs the hand must show it again, as OnAdvanceHandTiles does.
        m_Display.m_AbilityButtonAvailable = false;
        m_Display.m_StartWaveButton = false;
        m_Display.m_Hand = false;
        m_Display.m_TrainingMissionsButton = false;
        m_Display.m_OptionsButtonAvailable = false;
    }
    return {};
}

GameViewController::State GameViewController::OnAdvanceHandTiles(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        m_Display.m_Hand = true;
        m_Display.m_StartWaveButton = false;
    } else if (a_Step == Step::Leave) {
        // A card that moved to the front may still be locked from its time behind another, and
        // UpdateHandDisplay only locks cards, so the first one is unlocked here. An empty hand has
        // nothing to unlock.
        if (const Reward* first = m_HandViewer.GetFirstCard()) {
            m_HandViewer.SetHandRewardEnabled(*first, true);
        }
        m_Display.m_Hand = false;
    }
    return {};
}

GameViewController::State GameViewController::OnPlaceTileGroup(Step a_Step, const State&) {
    // Other steps must be kept out: isEntering would be false for an Update too, and the place and
    // cancel buttons would vanish in the middle of a placement.
    if (a_Step == Step::Enter || a_Step == Step::Leave) {
        const bool isEntering = a_Step == Step::Enter;
        m_Display.m_PlaceButton = isEntering;
        m_Display.m_CancelButton = isEntering;
        m_Display.m_WavePreviewIndicators = !isEntering;
    }
    return {};
}

GameViewController::State GameViewController::OnPlayWave(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        m_Display.m_WaveLabel = true;
        RefreshAbilityButton();
        m_Display.m_FastForwardButton = true;
        m_Display.m_StartWaveButton = false;
        // The placement buttons are cleared here as well, so the wave starts without them whatever
        // state came before.
        m_Display.m_PlaceButton = false;
        m_Display.m_CancelButton = false;
    } else if (a_Step == Step::Leave) {
        m_Display.m_FastForwardButton = false;
        m_Display.m_AbilityButtonAvailable = false;
        m_Display.m_WaveLabel = false;
    }
    return {};
}

GameViewController::State GameViewController::OnEncounter(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        GameManager::Instance().DeselectTile();
        RunEncounterHooks* encounters = RunServices::Get().m_Encounters.get();
        if (encounters) {
            // Leaving an unfinished encounter makes it inactive, and GetOpenEncounter gives null
            // for an inactive one. Coming back has to switch it on again, or its presses would be
            // refused.
            encounters->SetCurrentEncounterActive(true);
        }
        // This must be set before ShowEncounterCards, which reads it. It also lets the Leave step
        // tell whether the encounter shown is still the current one.
        m_CurrentEncounter = encounters ? encounters->GetCurrentEncounter() : nullptr;
        ShowEncounterCards();
        m_Display.m_EncounterShown = true;
        m_Display.m_GameInputBlocked = true;
    } else if (a_Step == Step::Leave) {
        const RunEncounterHooks* encounters = RunServices::Get().m_Encounters.get();
        // A shop's tile group is placed with the encounter hidden, not ended.
        if (encounters && encounters->HasCurrentEncounter() &&
            !encounters->IsCurrentEncounterCompleted()) {
            m_Display.m_EncounterShown = false;
            // If another encounter has become current in the meantime, its active mark is left
            // alone.
            if (encounters->GetCurrentEncounter() == m_CurrentEncounter.Get()) {
                RunServices::Get().m_Encounters->SetCurrentEncounterActive(false);
            }
        }
        m_Display.m_GameInputBlocked = false;
    }
    return {};
}

void GameViewController::EndRun(bool a_HideHand) {
    // Nothing on the island answers the player any more; the run's end is recorded once.
    m_Display.m_GameInputBlocked = true;
    // The ending is read from m_GameEndState here, so SetGameEndState has to run before the end
    // state is entered.
    m_RunEnd.Show(m_GameEndState);
    RefreshEndButtons();
    m_Display.m_ResourceLine = false;
    m_Display.m_TopPanel = false;
    m_Display.m_EndDisplay = true;
    m_Display.m_AbilityButton = false;
    m_Display.m_EncounterPreview = false;
    // Only a game over clears the hand and the start button. OnGameComplete passes false and
    // leaves both as they were.
    if (a_HideHand) {
        m_Display.m_Hand = false;
        m_Display.m_StartWaveButton = false;
    }
}

GameViewController::State GameViewController::OnGameOver(Step a_Step, const State&) {
    // There is no Leave branch in either end state, so neither puts back what EndRun hid.
    if (a_Step == Step::Enter) {
        EndRun(true);
    }
    return {};
}

GameViewController::State GameViewController::OnGameComplete(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        EndRun(false);
    }
    return {};
}

GameViewController::State GameViewController::OnShowOptions(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        CoverIsland(true);
        GameManager::Instance().DeselectTile();
        m_Display.m_OptionsPopup = true;
        // A run is saved between waves only.
        m_Display.m_SaveAndQuitButton = GetTurnLoopState() == GameViewState::BuildPhase &&
                                        RunServices::Get().m_Save->CanSaveGameState();
        // The flag is for the display and SetPaused is for the game. They are set and cleared
        // together, or the screen would show a pause the game is not in.
        m_Display.m_Paused = true;
        GameManager::Instance().SetPaused(true);
    } else if (a_Step == Step::Leave) {
        CoverIsland(false);
        m_Display.m_OptionsPopup = false;
        m_Display.m_Paused = false;
        // These two are closed along with the popup, so they neither stay over the island nor
        // reappear when the options are next opened.
        m_Display.m_AbandonConfirm = false;
        m_Display.m_SettingsPanel = false;
        GameManager::Instance().SetPaused(false);
    }
    return {};
}

GameViewController::State GameViewController::OnShowTutorial(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        CoverIsland(true);
        // CoverIsland does not touch the wave preview indicators, so the tutorial hides and
        // restores them itself.
        m_Display.m_WavePreviewIndicators = false;
    } else if (a_Step == Step::Leave) {
        CoverIsland(false);
        m_Display.m_WavePreviewIndicators = true;
    }
    return {};
}

GameViewController::State GameViewController::OnShowInformationPopup(Step a_Step, const State&) {
    if (a_Step == Step::Enter) {
        // Only input is blocked, and the top panel stays. This handler lowers m_InformationPopup
        // on leaving but does not raise it on entry.
        m_Display.m_GameInputBlocked = true;
    } else if (a_Step == Step::Leave) {
        m_Display.m_GameInputBlocked = false;
        m_Display.m_InformationPopup = false;
    }
    return {};
}

GameViewController::State GameViewController::OnShowCardInventory(Step a_Step, const State&) {
    // The check keeps an Update from counting as a leave and uncovering the island while the popup
    // is open. The same holds for the popups below.
    if (a_Step == Step::Enter || a_Step == Step::Leave) {
        CoverIsland(a_Step == Step::Enter);
    }
    return {};
}

GameViewController::State GameViewController::OnShowEnemyDetailsPopup(Step a_Step, const State&) {
    if (a_Step == Step::Enter || a_Step == Step::Leave) {
        CoverIsland(a_Step == Step::Enter);
    }
    return {};
}

GameViewController::State GameViewController::OnShowPopup(Step a_Step, const State&) {
    if (a_Step == Step::Enter || a_Step == Step::Leave) {
        CoverIsland(a_Step == Step::Enter);
    }
    return {};
}

GameViewController::State GameViewController::OnShowEncounterPreviewPopup(Step a_Step,
                                                                          const State&) {
    if (a_Step == Step::Enter || a_Step == Step::Leave) {
        const bool isEntering = a_Step == Step::Enter;
        // CoverIsland is not used because it would also switch off m_EncounterPreview, which this
        // state leaves as it is.
        m_Display.m_TopPanel = !isEntering;
        m_Display.m_GameInputBlocked = isEntering;
        m_Display.m_EncounterPreviewEnlarged = isEntering;
    }
    return {};
}

GameViewController::State GameViewController::OnShowWavePreviewPopup(Step a_Step, const State&) {
    if (a_Step == Step::Enter || a_Step == Step::Leave) {
        const bool isEntering = a_Step == Step::Enter;
        CoverIsland(isEntering);
        m_Display.m_WavePreviewPopup = isEntering;
    }
    return {};
}
