#pragma once

#include "core/flow/LayerGuard.h"

#include <optional>

#include "core/InGameHooks.h"
#include "grid/GridPosition.h"

class InputManager;

// Answers the turn loop's input questions from the pointer input and the game camera. Put it in
// RunServices::Get().m_Input while the game scene runs; it must not outlive the input manager.
class InputGameHooks : public GameInputHooks {
public:
    explicit InputGameHooks(const InputManager& a_Input) : m_Input(a_Input) {}

    bool WasKeyPressed(GameKey a_Key) const override;
    // None while the pointer's ray misses the ground, so a dragged group stays where it is.
    std::optional<GridPosition> GetPointerCell() const override;
    bool IsCameraAnimating() const override;
    void PanCameraTo(GridPosition a_Cell, float a_Seconds) override;
    // The origin when the centre of the view misses the ground.
    GridPosition GetViewCentreCell() const override;

private:
    const InputManager& m_Input;
};
