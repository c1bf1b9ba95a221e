#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The services the start-up chain waits on. Each reports back later, on the main thread, through
// the callback it was given. The bases are small stand-ins until the online services exist: the
// log-in succeeds a frame later, the remote configuration answers a frame later with no events.

// Platform game accounts.
class PlatformAccounts {
public:
    virtual ~PlatformAccounts() = default;
    // Starts the player's log-in and calls back at once: start-up never waits for it.
    virtual void OnCreated(std::function<void()> a_OnCreated);
    virtual void StartLogIn();
    bool IsLoggedIn() const { return m_IsLoggedIn; }
    const std::string& GetPlayerName() const { return m_PlayerName; }

protected:
    bool m_IsLoggedIn = false;
    std::string m_PlayerName;
    // Answers still on their way check it, so a replaced service is never called back.
    std::shared_ptr<int> m_Lifetime = std::make_shared<int>(0);
};

// Hosted remote configuration: event skins and the version check.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void OnCreated(std::function<void()> a_OnCompleted, std::function<void()> a_OnFailed);
    virtual void CheckForEvents() {}
    virtual void CheckVersionOutOfDate() {}

    bool m_WinterEventEnabled = false;
    bool m_HalloweenEventEnabled = false;
    // The stand-in's answer: fetched or failed.
    bool m_FetchSucceeds = true;

protected:
    std::shared_ptr<int> m_Lifetime = std::make_shared<int>(0);
};

// Whether the device can reach the internet.
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool IsInternetReachable() const { return m_IsReachable; }
    bool m_IsReachable = true;
};

// The string tables, read before anything shows a text.
class LocalizationStartup {
public:
    virtual ~LocalizationStartup() = default;
    virtual void OnCreated(std::function<void()> a_OnCreated);
};

// Skins of the customisation; the remote event flags pick one at start-up.
enum class Skin : std::int32_t { Default = 0, Winter = 1, Halloween = 2 };

// Where the launcher finds the start-up services.
struct StartupServices {
    static StartupServices& Get();

    std::shared_ptr<PlatformAccounts> m_PlatformAccounts;
    std::shared_ptr<RemoteConfig> m_RemoteConfig;
    std::shared_ptr<NetworkReachability> m_Network;
    std::shared_ptr<LocalizationStartup> m_Localization;
    Skin m_SelectedSkin = Skin::Default;

    // Every service back to its stand-in, the skin to the default.
    void Reset();
};
