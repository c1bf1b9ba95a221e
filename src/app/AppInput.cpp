/*
 * Turns one frame's pointer and key state into actions on the run. Update stores the frame, finds
 * the cell under the pointer, and then applies keys before the pointer. The turn loop's questions,
 * such as WasKeyPressed, are answered from that stored state, so they describe the frame of the
 * last Update.
 */
#include "app/AppInput.h"

#include "app/ViewCamera.h"
#include "core/GameManager.h"
#include "grid/GridManager.h"
#include "presentation/GameViewController.h"
#include "presentation/ViewManager.h"

void AppInput::Update(const PointerFrame& a_Frame) {
    m_Frame = a_Frame;
    // Over the UI, or when the ray misses the ground, no cell is hovered and a press does nothing
    // to the island. m_LastGroundCell is left as it was.
    m_HoveredCell.reset();
    if (!a_Frame.m_IsOverUi) {
        if (const std::optional<platform::Vec3> ground =
                m_Camera.ScreenToGround(a_Frame.m_X, a_Frame.m_Y)) {
            m_HoveredCell = GridManager::WorldToGridPosition(*ground);
            m_LastGroundCell = m_HoveredCell;
        }
    }
    // The cells above are kept up to date even without a run; what follows needs the game's
    // managers.
    if (!ViewManager::HasInstance() || !ViewManager::Instance().GetGameViewController() ||
        !GameManager::HasInstance()) {
        return;
    }
    ApplyKeys(a_Frame);
    ApplyPointer(a_Frame);
}

void AppInput::ApplyKeys(const PointerFrame& a_Frame) {
    if (a_Frame.m_KeysBlocked) {
        return;
    }
    GameViewController& screen = *ViewManager::Instance().GetGameViewController();
    if (a_Frame.m_RotatePressed) {
        if (TileGroup* held = GameManager::Instance().m_TileGroupToBePlaced.Get()) {
            GridManager::Instance().RotateTileGroup(*held);
        }
    }
    if (a_Frame.m_SkipPressed) {
        screen.PressSkip();
    }
    if (a_Frame.m_FastForwardPressed) {
        screen.PressFastForward();
    }
    if (a_Frame.m_OptionsPressed) {
        screen.PressEscape();
    }
}

void AppInput::ApplyPointer(const PointerFrame& a_Frame) {
    GameManager& game = GameManager::Instance();
    TileGroup* held = game.m_TileGroupToBePlaced.Get();
    // While a group is held, a press drags it and selects nothing. Otherwise it selects a tile
    // that allows it, and a press on any other cell clears the selection.
    if (a_Frame.m_WasPressed && m_HoveredCell) {
        if (held) {
            // A press anywhere on the island takes the held group along until the release.
            game.m_DraggedTileGroup = held;
            game.m_DraggedTileGroupLastPosition = held->m_Origin;
        } else if (Tile* tile = GridManager::Instance().GetTileByPosition(*m_HoveredCell);
                   tile && tile->m_CanBeSelected) {
            game.SelectTile(tile);
        } else {
            game.DeselectTile();
        }
    }
    // Testing m_IsDown as well ends the drag even if no frame reported the release. A press and
    // release in one frame start and end it here.
    if (a_Frame.m_WasReleased || !a_Frame.m_IsDown) {
        game.m_DraggedTileGroup.Reset();
    }
}

bool AppInput::WasKeyPressed(GameKey a_Key) const {
    if (m_Frame.m_KeysBlocked) {
        return false;
    }
    switch (a_Key) {
        case GameKey::StartWave:
            return m_Frame.m_StartWavePressed;
        case GameKey::NextTile:
        case GameKey::Place:
            return false;
    }
    return false;
}

std::optional<GridPosition> AppInput::GetPointerCell() const {
    return m_LastGroundCell;
}

GridPosition AppInput::GetViewCentreCell() const {
    const std::optional<platform::Vec3> centre =
        m_Camera.ScreenToGround(static_cast<float>(m_Camera.m_ScreenWidth) * 0.5f,
                                static_cast<float>(m_Camera.m_ScreenHeight) * 0.5f);
    // Falls back to a default GridPosition when the middle of the view does not meet the ground.
    return centre ? GridManager::WorldToGridPosition(*centre) : GridPosition{};
}
