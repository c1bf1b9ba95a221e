/*
 * Gives each in-game state its name as text, such as "OnPlayWave" for PlayWave.
 */
#include "core/InGameHooks.h"

const char* GetInGameStateName(InGameState a_State) {
    switch (a_State) {
        case InGameState::Idle:
            return "OnIdle";
        case InGameState::BuildPhase:
            return "OnBuildPhase";
        case InGameState::PlaceTileGroup:
            return "OnPlaceTileGroup";
        case InGameState::PlayWave:
            return "OnPlayWave";
        case InGameState::Encounter:
            return "OnEncounter";
        case InGameState::AdvanceHandTiles:
            return "OnAdvanceHandTiles";
        case InGameState::ShowTutorial:
            return "OnShowTutorial";
        case InGameState::GameOver:
            return "OnGameOver";
        case InGameState::GameComplete:
            return "OnGameComplete";
    }
    // Reached only by a value that matches no enumerator, such as a cast integer. The switch has
    // no default, which lets compilers warn about a new state without a name.
    return "?";
}
