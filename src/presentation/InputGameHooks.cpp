/*
 * Forwards the turn loop's input questions to the input manager and its camera, converting between
 * world points and grid cells.
 */
#include "presentation/InputGameHooks.h"

#include "grid/GridManager.h"
#include "presentation/CameraControl.h"
#include "presentation/InputManager.h"

bool InputGameHooks::WasKeyPressed(GameKey a_Key) const {
    return m_Input.WasKeyPressed(a_Key);
}

std::optional<GridPosition> InputGameHooks::GetPointerCell() const {
    const std::optional<platform::Vec3> ground = m_Input.GetInputGroundPosition();
    if (!ground) {
        return std::nullopt;
    }
    return GridManager::WorldToGridPosition(*ground);
}

bool InputGameHooks::IsCameraAnimating() const {
    return m_Input.GetCamera().m_IsAnimating;
}

void InputGameHooks::PanCameraTo(GridPosition a_Cell, float a_Seconds) {
    m_Input.GetCamera().PanToPoint(GridManager::GridToWorldPosition(a_Cell), a_Seconds);
}

GridPosition InputGameHooks::GetViewCentreCell() const {
    // The fallback is an ordinary cell, so a caller cannot tell a miss from a view centred there;
    // GetPointerCell keeps the two apart.
    const std::optional<platform::Vec3> centre = m_Input.GetWorldMidPoint();
    return centre ? GridManager::WorldToGridPosition(*centre) : GridPosition{};
}
