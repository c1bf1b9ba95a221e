#include "core/flow/LoadingScreen.h"

#include "core/flow/GameLauncher.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"

void LoadingScreen::Start() {
    LogoRoutine();
}

void LoadingScreen::LogoRoutine() {
    platform::Sequence(this)
        .WaitFrames(0)
        .Call([this] { m_IsLogoShown = true; })
        .Wait(kLogoSeconds)
        .Call([this] { LoadGame(); })
        .Start();
}

void LoadingScreen::LoadGame() {
    platform::Scene& scene = platform::Scene::Get();
    // The logo scene goes (freed after this step, so this sequence finishes safely).
    scene.Destroy(this);
    scene.Create<GameLauncher>("GameLauncher").Start();
}
