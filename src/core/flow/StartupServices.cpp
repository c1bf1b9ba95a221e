/*
 * Supplies the start-up services and answers their callers through callbacks, mostly one frame
 * later by way of NextFrame. StartupServices::Get holds the shared set, and Reset swaps in fresh
 * services.
 */
#include "core/flow/StartupServices.h"

#include <string>
#include <utility>

#include "platform/Localisation.h"
#include "platform/Sequence.h"

namespace {

// Runs a_Function at the next frame, as an answer from another thread would arrive.
void NextFrame(std::function<void()> a_Function) {
    platform::Sequence().WaitFrames(1).Call(std::move(a_Function)).Start();
}

}  // namespace

void PlatformAccounts::OnCreated(std::function<void()> a_OnCreated) {
    StartLogIn();
    if (a_OnCreated) {
        a_OnCreated();
    }
}

void PlatformAccounts::StartLogIn() {
    // The weak pointer expires with the service, so it is tested before the first use of the
    // captured this.
    NextFrame([this, lifetime = std::weak_ptr<int>(m_Lifetime)] {
        if (lifetime.expired()) {
            return;
        }
        m_IsLoggedIn = true;
        m_PlayerName = "Player";
    });
}

void RemoteConfig::OnCreated(std::function<void()> a_OnCompleted,
                             std::function<void()> a_OnFailed) {
    NextFrame([this, lifetime = std::weak_ptr<int>(m_Lifetime),
               completed = std::move(a_OnCompleted), failed = std::move(a_OnFailed)] {
        if (lifetime.expired()) {
            return;
        }
        // m_FetchSucceeds is read when the answer runs, so a change made in the frame after the
        // call still counts.
        const std::function<void()>& answer = m_FetchSucceeds ? completed : failed;
        if (answer) {
            answer();
        }
    });
}

void LocalizationStartup::OnCreated(std::function<void()> a_OnCreated) {
    // The tables are loaded before this call returns; just the callback waits a frame.
    platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
    NextFrame(std::move(a_OnCreated));
}

StartupServices& StartupServices::Get() {
    // Reset runs inside the initialiser, so no caller sees the service pointers empty.
    static StartupServices s_Services = [] {
        StartupServices services;
        services.Reset();
        return services;
    }();
    return s_Services;
}

void StartupServices::Reset() {
    m_PlatformAccounts = std::make_shared<PlatformAccounts>();
    m_RemoteConfig = std::make_shared<RemoteConfig>();
    m_Network = std::make_shared<NetworkReachability>();
    m_Localization = std::make_shared<LocalizationStartup>();
    m_SelectedSkin = Skin::Default;
}
