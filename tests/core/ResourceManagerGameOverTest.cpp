#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "core/ResourceRecorder.h"
#include "modifiers/Guild.h"
#include "platform/Engine.h"
#include "platform/EngineTest.h"
#include "platform/Handle.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {

using platform::Scene;

// A listener living in the scene, like the turn loop or an artifact. Its game-over hook runs
// whatever the test gives it.
class SceneListener : public platform::Object, public ResourceRecorder {
public:
    PLATFORM_OBJECT(SceneListener)

    void OnGameOver() override {
        ResourceRecorder::OnGameOver();
        if (m_OnGameOver) {
            m_OnGameOver();
        }
    }

    std::function<void()> m_OnGameOver;
};

// Lives down to 1 in a fresh run; the score lives on the heap so a tear-down can really drop it.
class ResourceManagerGameOverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }

    void StartRun() {
        platform::ResetEngine();
        m_Score = std::make_unique<Score>();
        ResourceManager::Instance().AddStartingResources(Guild{});
        ResourceManager::Instance().SetResource(Resource::Lives, 1);
        m_Owner = &Scene::Get().Create<SceneListener>();
        m_Owner->m_Score = m_Score.get();
        m_Owner->StartListeningToResources();
        m_Later = &Scene::Get().Create<SceneListener>();
        m_Later->StartListeningToResources();
        m_Bystander = &Scene::Get().Create<platform::Object>();
        m_Display.Clear();
        m_Display.StartListeningToResources();
    }

    void LoseLastLife() {
        ResourceManager::Instance().AddResource(Resource::Lives, -1, true, true);
    }

    std::unique_ptr<Score> m_Score;
    // Owns the score and ends the run; registered first.
    SceneListener* m_Owner = nullptr;
    // Registered after the owner, so it hears the game over after any tear-down.
    SceneListener* m_Later = nullptr;
    platform::Object* m_Bystander = nullptr;
    // Outlives runs, like the in-game screen; registered last.
    ResourceRecorder m_Display;
};

TEST_F(ResourceManagerGameOverTest, ARequestedGameOverLetsTheChangeFinish) {
    LoseLastLife();
    EXPECT_EQ(m_Later->m_Events,
              (std::vector<std::string>{"sound life lost", "lives lost -1", "game over",
                                        Lost(Resource::Lives, -1), "resources", "display"}));
    EXPECT_EQ(m_Score->m_LivesLost, 1);
}

TEST_F(ResourceManagerGameOverTest, TearingTheRunDownInsideTheGameOverIsSafe) {
    struct Case {
        const char* m_Name;
        bool m_DestroyManager;
        bool m_ResetManager;
    };
    const std::vector<Case> cases = {
        {"the manager destroyed", true, false},
        {"the manager reset", false, true},
        {"both, as leaving a run does", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        StartRun();
        const platform::Handle<SceneListener> later(m_Later);
        const platform::Handle<platform::Object> bystander(m_Bystander);
        m_Owner->m_OnGameOver = [this, c] {
            // Everything the run owns goes, the owner included, and the score is dropped.
            Scene::Get().Destroy(m_Bystander);
            Scene::Get().Destroy(m_Later);
            Scene::Get().Destroy(m_Owner);
            m_Owner->m_Score = nullptr;
            m_Score.reset();
            if (c.m_ResetManager) {
                ResourceManager::Instance().Reset();
            }
            if (c.m_DestroyManager) {
                ResourceManager::DestroyInstance();
            }
        };

        LoseLastLife();

        EXPECT_EQ(m_Display.m_Events.back(), "game over") << "nothing follows the tear-down";
        EXPECT_EQ(m_Later->m_Events.back(), "lives lost -1")
            << "a destroyed listener hears nothing";
        EXPECT_FALSE(later.IsAlive());
        EXPECT_FALSE(bystander.IsAlive());
        EXPECT_EQ(ResourceManager::HasInstance(), !c.m_DestroyManager)
            << "the change does not bring the manager back";
        if (!c.m_DestroyManager) {
            EXPECT_TRUE(ResourceManager::Instance().m_Inventory.empty())
                << "no entry written into the emptied inventory";
        }
        Scene::Get().FlushDestroyed();
    }
}

TEST_F(ResourceManagerGameOverTest, AFreedListenerIsNoLongerCalled) {
    Scene::Get().Destroy(m_Later);
    Scene::Get().FlushDestroyed();
    LoseLastLife();
    EXPECT_EQ(m_Owner->m_Events.back(), "display");
}

}  // namespace
