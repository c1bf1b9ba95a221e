#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/SoundKind.h"
#include "grid/GridPosition.h"

class Blueprint;
class Reward;

// The main states of the in-game screen that the turn loop asks for. The screen runs its own
// machine; a request is taken at that machine's next frame.
enum class InGameState : std::int32_t {
    Idle,
    BuildPhase,
    PlaceTileGroup,
    PlayWave,
    Encounter,
    AdvanceHandTiles,
    ShowTutorial,
    GameOver,
    GameComplete,
};

const char* GetInGameStateName(InGameState a_State);

// Tutorial pages of the training grounds.
enum class TutorialPage : std::int32_t {
    Objective = 0,
    Build = 1,
    Cards = 2,
    Waves = 3,
    Income = 4,
    Bridges = 5,
    Bombs = 6,
    CardAdvancement = 7,
    MoveRotate = 8,
    Tips = 9,
};

// How a run ended, as the end-of-run display shows it.
enum class GameEndState : std::int32_t { Victory = 0, Defeat = 1, Abandon = 2 };

// One hand card as a saved run keeps it: its tile group's name and whether it was taken.
struct HandCardRecord {
    std::string m_TileGroupName;
    bool m_WasCollected = false;
};

// What the turn loop asks of the in-game screen and its hand. The base is a screen that shows
// nothing and a hand without cards.
class InGameScreenHooks {
public:
    virtual ~InGameScreenHooks() = default;
    virtual void RequestState(InGameState /*a_State*/) {}
    virtual void SetGameEndState(GameEndState /*a_State*/) {}
    virtual void ShowFloatingMessage(const std::string& /*a_Text*/) {}
    // A blueprint was completed on these cells and has paid; it is gone once this returns.
    virtual void ShowBlueprintCompleted(const Blueprint& /*a_Blueprint*/,
                                        const std::vector<GridPosition>& /*a_Cells*/) {}
    // A tile went down on the cell, or was destroyed there.
    virtual void ShowTilePlaced(GridPosition /*a_Cell*/) {}
    virtual void ShowTileDestroyed(GridPosition /*a_Cell*/) {}
    // The held group followed the pointer; its tiles stand on these cells now.
    virtual void ShowTileGroupMoved(const std::vector<GridPosition>& /*a_Cells*/) {}
    // The lanes' routes were worked out again.
    virtual void ShowPathsRecomputed() {}
    virtual void ShowTutorial(const std::vector<TutorialPage>& /*a_Pages*/) {}
    virtual void HideTutorial() {}
    virtual void OnSelectionChanged() {}
    virtual void ShowGuildBanner(bool /*a_Shown*/) {}
    virtual void RefreshFastForwardButton() {}
    // The ability held, or its mana, changed.
    virtual void RefreshAbilityButton() {}
    // What the held group's placement would do: allowed or not, the bridges and bombs it uses,
    // and whether it cuts a road end off.
    virtual void UpdatePlacementButton(bool /*a_CanBePlaced*/, int /*a_NumBridges*/,
                                       int /*a_NumBombs*/, bool /*a_BlocksPath*/) {}

    virtual bool HandHasCards() const { return false; }
    virtual bool IsFirstHandCardCollected() const { return false; }
    virtual void DisableFirstHandCard() {}
    // Drops the first card and draws up to the hand size.
    virtual void AdvanceHand() {}
    virtual void UpdateRerollCost() {}
    // Redraws the hand after its size changed.
    virtual void RefreshHand() {}
    // The hand's cards, first card first, for a saved run.
    virtual std::vector<HandCardRecord> GetHandRecord() const { return {}; }
    // Draws the hand from the front of the upcoming stack, where a restored run put its cards,
    // and marks each card taken that its own record says was; a record of another group never
    // marks a card.
    virtual void RestoreHand(const std::vector<HandCardRecord>& /*a_Cards*/) {}
    // The reward whose tile group the player is placing; null when none is.
    virtual void SetCurrentlyPlacingReward(Reward* /*a_Reward*/) {}
    virtual void OnRerollButtonPressed() {}
    // Feedback the run asks for; a screen without sound ignores it.
    virtual void PlaySound(SoundKind /*a_Kind*/) {}
    // The battle drums: on while a wave runs.
    virtual void SetDrumLoopEnabled(bool /*a_Enabled*/) {}
};

// Keys the turn loop reads.
enum class GameKey : std::int32_t { NextTile, StartWave, Place };

// The player's input as the turn loop reads it; the base presses nothing.
class GameInputHooks {
public:
    virtual ~GameInputHooks() = default;
    virtual bool WasKeyPressed(GameKey /*a_Key*/) const { return false; }
    // The cell under the pointer on the ground plane; none when the pointer is off it.
    virtual std::optional<GridPosition> GetPointerCell() const { return std::nullopt; }
    virtual bool IsCameraAnimating() const { return false; }
    // Turns the player's eye to a cell over a_Seconds: what the rules just raised there.
    virtual void PanCameraTo(GridPosition /*a_Cell*/, float /*a_Seconds*/) {}
    // The cell under the centre of the screen, where a claimed tile group appears.
    virtual GridPosition GetViewCentreCell() const { return {}; }
};
