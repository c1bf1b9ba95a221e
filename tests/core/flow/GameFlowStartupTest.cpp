#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/RunFixture.h"
#include "core/flow/GameLauncher.h"
#include "core/flow/LoadingScreen.h"
#include "platform/Scene.h"

namespace run_test {
namespace {

// Counts what the launcher asks of the remote configuration.
class CountingRemoteConfig : public RemoteConfig {
public:
    void CheckForEvents() override { m_Checks.push_back("events"); }
    void CheckVersionOutOfDate() override { m_Checks.push_back("version"); }
    std::vector<std::string> m_Checks;
};

class GameFlowStartupTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // Start-up begins before anything is set up: a fresh engine without the flow.
        platform::ResetEngine();
        m_RemoteConfig = std::make_shared<CountingRemoteConfig>();
        StartupServices::Get().m_RemoteConfig = m_RemoteConfig;
    }
    static bool IsOnMainMenu() {
        return ViewManager::HasInstance() &&
               ViewManager::Instance().GetScreen() == ViewManager::Screen::MainMenu;
    }

    std::shared_ptr<CountingRemoteConfig> m_RemoteConfig;
};

TEST_F(GameFlowStartupTest, TheLogoLeadsToTheGameSceneAfterASecond) {
    LoadingScreen& logo = platform::Scene::Get().Create<LoadingScreen>("LoadingScreen");
    const platform::Handle<LoadingScreen> handle(&logo);
    logo.Start();
    Frames(1);
    EXPECT_TRUE(logo.m_IsLogoShown);
    Frames(48);
    EXPECT_TRUE(handle.IsAlive());
    Frames(2);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_TRUE(RunUntil(IsOnMainMenu, 10));
    EXPECT_EQ(GameFlowManager::Instance().m_GameState, GameFlowManager::GameState::Menu);
}

// Every path through the chain ends on the main menu; the remote checks run only after a fetch.
TEST_F(GameFlowStartupTest, EveryPathOfTheChainEndsOnTheMainMenu) {
    struct Case {
        const char* m_Name;
        bool m_IsReachable;
        bool m_FetchSucceeds;
        bool m_Winter;
        bool m_Halloween;
        Skin m_Skin;
        std::vector<std::string> m_Checks;
    };
    for (const Case& test :
         {Case{"online", true, true, false, false, Skin::Default, {"events", "version"}},
          Case{"winter", true, true, true, false, Skin::Winter, {"events", "version"}},
          Case{"both events: halloween wins",
               true,
               true,
               true,
               true,
               Skin::Halloween,
               {"events", "version"}},
          Case{"fetch failed", true, false, false, false, Skin::Default, {}},
          Case{"offline", false, true, false, false, Skin::Default, {}}}) {
        SCOPED_TRACE(test.m_Name);
        TearDown();
        SetUp();
        StartupServices& services = StartupServices::Get();
        services.m_Network->m_IsReachable = test.m_IsReachable;
        m_RemoteConfig->m_FetchSucceeds = test.m_FetchSucceeds;
        m_RemoteConfig->m_WinterEventEnabled = test.m_Winter;
        m_RemoteConfig->m_HalloweenEventEnabled = test.m_Halloween;
        platform::Scene::Get().Create<GameLauncher>("GameLauncher").Start();
        EXPECT_FALSE(IsOnMainMenu());
        ASSERT_TRUE(RunUntil(IsOnMainMenu, 10));
        EXPECT_EQ(services.m_SelectedSkin, test.m_Skin);
        EXPECT_EQ(m_RemoteConfig->m_Checks, test.m_Checks);
        // Start-up never waits for the log-in; it arrives on its own.
        EXPECT_TRUE(services.m_PlatformAccounts->IsLoggedIn());
        EXPECT_TRUE(RunUntil([] { return !ViewManager::Instance().m_IsScreenBlack; }, 30));
    }
}

// An answer that arrives after the game scene went away is dropped, not run on a dead launcher.
TEST_F(GameFlowStartupTest, AnswersForAGoneLauncherAreDropped) {
    GameLauncher& launcher = platform::Scene::Get().Create<GameLauncher>("GameLauncher");
    launcher.Start();
    platform::Scene::Get().Destroy(&launcher);
    Frames(10);
    EXPECT_FALSE(IsOnMainMenu());
    EXPECT_TRUE(m_RemoteConfig->m_Checks.empty());
}

}  // namespace
}  // namespace run_test
