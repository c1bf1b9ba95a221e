#pragma once

#include "core/flow/LayerGuard.h"

#include "platform/Object.h"

// Runs the managers' set-up when the game scene starts, each step the callback of the one
// before: platform accounts, localisation, remote configuration when the network is there,
// then the game flow's own set-up and the main menu.
class GameLauncher : public platform::Object {
public:
    PLATFORM_OBJECT(GameLauncher)
    using Object::Object;

    // The game scene has started.
    void Start();

    void OnPlatformSpecificsInitialized();
    void OnLocalizationInitialized();
    void OnRemoteConfigInitialized();
    void OnRemoteConfigFailed();
    void SelectSkin();
    void StartGame();
};
