#pragma once

#include <optional>

#include "core/InGameHooks.h"

class ViewCamera;

// What the pointer and the keys did this frame, as the front end saw them.
struct PointerFrame {
    float m_X = 0.0f;
    float m_Y = 0.0f;
    bool m_IsDown = false;
    bool m_WasPressed = false;
    bool m_WasReleased = false;
    // Over a menu, a button or a panel: the island does not get the pointer.
    bool m_IsOverUi = false;
    bool m_KeysBlocked = false;
    bool m_RotatePressed = false;
    bool m_SkipPressed = false;
    bool m_StartWavePressed = false;
    bool m_FastForwardPressed = false;
    bool m_OptionsPressed = false;
};

// The window's pointer and keys as the turn loop reads them, and the island's own pointer use:
// dragging the group being placed, pointing at and selecting towers.
class AppInput : public GameInputHooks {
public:
    explicit AppInput(const ViewCamera& a_Camera) : m_Camera(a_Camera) {}

    void Update(const PointerFrame& a_Frame);

    bool WasKeyPressed(GameKey a_Key) const override;
    std::optional<GridPosition> GetPointerCell() const override;
    GridPosition GetViewCentreCell() const override;

    // The cell under the pointer while it is over the island.
    std::optional<GridPosition> GetHoveredCell() const { return m_HoveredCell; }

private:
    void ApplyKeys(const PointerFrame& a_Frame);
    void ApplyPointer(const PointerFrame& a_Frame);

    const ViewCamera& m_Camera;
    PointerFrame m_Frame;
    std::optional<GridPosition> m_HoveredCell;
    // The cell a ray last met: a ray that misses keeps it, so a dragged group stays put.
    std::optional<GridPosition> m_LastGroundCell;
};
