/*
 * Adds the start subcommand, which plays the start-up chain and prints the skin and screen it ends
 * on. Its flags fill a StartOptions; RunStart copies them onto the startup services, starts the
 * loading screen and steps the clock until a screen is settled or the frames run out.
 */
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "RunSetup.h"
#include "SimFolders.h"
#include "core/flow/LoadingScreen.h"
#include "core/flow/StartupServices.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Scene.h"
#include "presentation/ViewManager.h"

namespace {

struct StartOptions {
    bool m_Offline = false;
    bool m_RemoteFails = false;
    bool m_Winter = false;
    bool m_Halloween = false;
};

// Frames after which a start-up that has not reached a screen counts as stuck.
constexpr int kMaxFrames = 1000;
constexpr int kStuckExitCode = 1;

const char* SkinName(Skin a_Skin) {
    switch (a_Skin) {
        case Skin::Default:
            return "default";
        case Skin::Winter:
            return "winter";
        case Skin::Halloween:
            return "halloween";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

void RunStart(const StartOptions& a_Options) {
    // The player's own files are never touched: the run keeps its files in a folder of its own.
    const SimDataFolder dataFolder;
    LoadSimContent(GetDefaultContentFolder());
    StartupServices& services = StartupServices::Get();
    // The services are set before the loading screen starts, so the chain meets them as asked. The
    // first two flags name failures and are inverted: --offline makes m_IsReachable false.
    services.m_Network->m_IsReachable = !a_Options.m_Offline;
    services.m_RemoteConfig->m_FetchSucceeds = !a_Options.m_RemoteFails;
    services.m_RemoteConfig->m_WinterEventEnabled = a_Options.m_Winter;
    services.m_RemoteConfig->m_HalloweenEventEnabled = a_Options.m_Halloween;

    platform::Scene::Get().Create<LoadingScreen>("LoadingScreen").Start();
    platform::Clock& clock = platform::Clock::Get();
    const ViewManager* view = nullptr;
    for (int frame = 0; frame < kMaxFrames; ++frame) {
        clock.Advance(platform::Clock::kFixedStep);
        // Looked up anew each frame, as the view manager may not exist yet; view stays null until
        // it does.
        view = ViewManager::HasInstance() ? &ViewManager::Instance() : nullptr;
        // Having a screen is not enough: the fade must be over and the black gone too.
        if (view && view->GetScreen() != ViewManager::Screen::None && !view->IsFading() &&
            !view->m_IsScreenBlack) {
            break;
        }
    }
    // Only a missing view or no screen counts as stuck; a screen still fading after the last frame
    // is printed as reached.
    if (!view || view->GetScreen() == ViewManager::Screen::None) {
        std::cerr << "start-up did not reach a screen within " << kMaxFrames << " frames\n";
        // Thrown rather than exiting, so the unwinding destroys dataFolder and its temporary
        // folder goes.
        throw CLI::RuntimeError(kStuckExitCode);
    }
    std::cout << "skin: " << SkinName(services.m_SelectedSkin) << '\n';
    std::cout << "screen: " << ViewManager::GetScreenName(view->GetScreen()) << '\n';
}

}  // namespace

void AddStartCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "start", "Run the start-up chain headless and print the screen it ends on.");
    // Shared because the flags write into it and the callback reads it after this function has
    // returned; the callback's copy keeps it alive.
    auto options = std::make_shared<StartOptions>();
    command->add_flag("--offline", options->m_Offline, "The network is not reachable");
    command->add_flag("--remote-fails", options->m_RemoteFails,
                      "The remote configuration fetch fails");
    command->add_flag("--winter", options->m_Winter, "The remote winter event is on");
    command->add_flag("--halloween", options->m_Halloween, "The remote Halloween event is on");
    command->callback([options]() { RunStart(*options); });
}
