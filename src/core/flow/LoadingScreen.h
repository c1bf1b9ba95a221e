#pragma once

#include "core/flow/LayerGuard.h"

#include "platform/Object.h"

// The first scene: the logo, then the game scene after a second.
class LoadingScreen : public platform::Object {
public:
    PLATFORM_OBJECT(LoadingScreen)
    using Object::Object;

    static constexpr float kLogoSeconds = 1.0f;

    bool m_IsLogoShown = false;

    // The logo scene has started.
    void Start();
    void LogoRoutine();
    // Leaves the logo scene for the game scene, whose launcher starts the managers.
    void LoadGame();
};
