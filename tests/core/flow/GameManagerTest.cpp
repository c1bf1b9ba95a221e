#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/RunFixture.h"
#include "core/RunServices.h"
#include "platform/Scene.h"

namespace run_test {
namespace {

using Mode = DescriptionGameMode::Type;

// An enemy that reaches the crystal in a fixed step and keeps using itself after taking the
// lives, as the real ones do (their arrival bookkeeping runs after the change).
class CrystalRaider : public platform::Object {
public:
    PLATFORM_OBJECT(CrystalRaider)
    using Object::Object;

    SceneHooks GetSceneHooks() const override { return {.m_FixedStep = true}; }
    void OnFixedStep(float) override {
        ResourceManager::Instance().AddResource(Resource::Lives, -m_Damage, true, true);
        m_ReachedCrystal = true;
        m_Trail.push_back(m_Damage);
    }

    int m_Damage = 50;
    bool m_ReachedCrystal = false;
    std::vector<int> m_Trail;
};

// Records the order relics are destroyed in.
class LoggingArtifact : public ArtifactHooks {
public:
    PLATFORM_OBJECT(LoggingArtifact)
    using ArtifactHooks::ArtifactHooks;

    void OnCreated(bool a_FromSaveState) override { m_FromSaveState = a_FromSaveState; }
    void OnObjectDestroyed() override { s_Destroyed.push_back(GetName()); }
    void OnResourceChanged(Resource a_Resource, int a_Amount) override {
        s_Changes.push_back(std::to_string(static_cast<int>(a_Resource)) + ":" +
                            std::to_string(a_Amount));
    }

    bool m_FromSaveState = false;
    static inline std::vector<std::string> s_Destroyed;
    static inline std::vector<std::string> s_Changes;
};

class OtherArtifact : public LoggingArtifact {
public:
    PLATFORM_OBJECT(OtherArtifact)
    using LoggingArtifact::LoggingArtifact;
};

class GameManagerTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        LoggingArtifact::s_Destroyed.clear();
        LoggingArtifact::s_Changes.clear();
    }
};

// The last life goes inside an enemy's own step; the game over destroys every enemy, that one
// included, while its step is still running. Two-phase destruction keeps it readable until the
// step ends (the asan build fails here if anything is freed early).
TEST_F(GameManagerTest, AGameOverInsideAResourceChangeLetsTheCallerFinish) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    platform::Scene& scene = platform::Scene::Get();
    CrystalRaider& raider = scene.Create<CrystalRaider>("Raider");
    const platform::Handle<CrystalRaider> handle(&raider);
    m_Waves->m_OnDestroyAllEnemies = [handle] { platform::Scene::Get().Destroy(handle.Get()); };
    m_Encounters->m_HasCurrent = true;

    Frames(1);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(Resources().GetResource(Resource::Lives), 0);
    EXPECT_EQ(m_Log.Count("Waves.DestroyAllEnemies"), 1);
    EXPECT_EQ(m_Log.Count("Encounters.DestroyCurrent"), 1);
    EXPECT_EQ(Game().m_Score->m_LivesLost, 50);
    Frames(1);
    EXPECT_TRUE(Game().IsStateActive(TURN_STATE(OnIdle)));
    EXPECT_EQ(Screen().GetState(), GameViewState::GameOver);
    EXPECT_EQ(Screen().m_GameEndState, GameEndState::Defeat);
    EXPECT_EQ(scene.GetPendingCount(), 0u);
}

TEST_F(GameManagerTest, ResetLeavesNoHandleToADestroyedObject) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    platform::Scene& scene = platform::Scene::Get();
    SelectableObject& tile = scene.Create<SelectableObject>("Tile");
    Game().SelectTile(&tile);
    ASSERT_TRUE(Game().m_SelectionHighlight);
    TileGroup& group = scene.Create<TileGroup>("Group");
    Game().EnableTileGroupToBePlaced(&group);
    Game().m_DraggedTileGroup = &group;
    Game().EquipArtifact(LoggingArtifact("Compass"), false);
    const platform::Handle<Guild> guild = Game().m_Guild;
    ASSERT_TRUE(guild);

    GameFlowManager::Instance().CleanupGameScene();
    // What the island owned goes with the grid's reset; none of it may be reached afterwards.
    scene.Destroy(&tile);
    scene.Destroy(&group);
    Frames(1);
    GameManager& game = Game();
    EXPECT_TRUE(game.m_SelectedObject.GetId().IsNull());
    EXPECT_TRUE(game.m_SelectionHighlight.GetId().IsNull());
    EXPECT_TRUE(game.m_TileGroupToBePlaced.GetId().IsNull());
    EXPECT_TRUE(game.m_DraggedTileGroup.GetId().IsNull());
    EXPECT_TRUE(game.m_Artifacts.empty());
    EXPECT_TRUE(game.m_Guild.GetId().IsNull());
    EXPECT_FALSE(guild.IsAlive());
    EXPECT_FALSE(game.m_Score);
    EXPECT_TRUE(game.m_LastMainState.IsEmpty());
    EXPECT_TRUE(game.IsStateActive(TURN_STATE(OnIdle)));
    // Selection calls after the tear-down touch nothing that is gone.
    game.DeselectTile();
    game.PlaceCurrentTileGroup();
    EXPECT_EQ(scene.GetPendingCount(), 0u);
}

TEST_F(GameManagerTest, OneRelicPerClassAndTheyGoLastFirst) {
    StartRun(Mode::Campaign);
    GameManager& game = Game();
    ArtifactHooks* compass = game.EquipArtifact(LoggingArtifact("Compass"), true);
    ASSERT_NE(compass, nullptr);
    EXPECT_EQ(compass->GetName(), "Compass");
    EXPECT_TRUE(static_cast<LoggingArtifact*>(compass)->m_FromSaveState);
    EXPECT_EQ(game.EquipArtifact(LoggingArtifact("Second Compass"), false), nullptr);
    ASSERT_NE(game.EquipArtifact(OtherArtifact("Anchor"), false), nullptr);
    EXPECT_EQ(game.GetArtifacts().size(), 2u);

    Resources().AddResource(Resource::Coins, -1, false, false);
    Resources().AddResource(Resource::Coins, 5, false, false);
    EXPECT_EQ(LoggingArtifact::s_Changes, (std::vector<std::string>{"0:-1", "0:-1"}));

    game.Reset();
    EXPECT_EQ(LoggingArtifact::s_Destroyed, (std::vector<std::string>{"Anchor", "Compass"}));
}

// This fixture's catalogue has nothing to deal from: each deck says so on its own, and the run
// starts all the same.
TEST_F(GameManagerTest, EachDeckThatCannotBeDealtSaysSoAndTheRunGoesOn) {
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    for (const char* deck : {"tile group deck", "reward deck"}) {
        SCOPED_TRACE(deck);
        EXPECT_EQ(std::count_if(m_Warnings.begin(), m_Warnings.end(),
                                [deck](const std::string& a_Line) {
                                    return a_Line.find(std::string("The run's ") + deck +
                                                       " could not be dealt: ") !=
                                           std::string::npos;
                                }),
                  1);
    }
}

// A relic's hook that destroys a later relic in the middle of a pass: the destroyed one is not
// raised, in this pass or the next.
TEST_F(GameManagerTest, RelicHooksReachOnlyTheRelicsStillEquipped) {
    StartRun(Mode::Campaign);
    GameManager& game = Game();
    ArtifactHooks* compass = game.EquipArtifact(LoggingArtifact("Compass"), false);
    ArtifactHooks* anchor = game.EquipArtifact(OtherArtifact("Anchor"), false);
    ASSERT_TRUE(compass && anchor);
    std::vector<std::string> raised;
    game.ForEachArtifact([&](ArtifactHooks& a_Artifact) {
        raised.push_back(a_Artifact.GetName());
        if (&a_Artifact == compass) {
            game.DestroyArtifact(anchor);
        }
    });
    EXPECT_EQ(raised, (std::vector<std::string>{"Compass"}));
    raised.clear();
    game.ForEachArtifact(
        [&](ArtifactHooks& a_Artifact) { raised.push_back(a_Artifact.GetName()); });
    EXPECT_EQ(raised, (std::vector<std::string>{"Compass"}));
}

// The rules reach relics through the run's hooks: while the manager lives they are its relics;
// once it is destroyed they reach nothing, and never the freed manager.
TEST_F(GameManagerTest, TheRulesReachTheRunOnlyWhileItsManagerLives) {
    StartRun(Mode::Campaign);
    ASSERT_NE(Game().EquipArtifact(LoggingArtifact("Compass"), false), nullptr);
    const auto namesRaised = [] {
        std::vector<std::string> names;
        RunServices::Get().GetGame().ForEachArtifact(
            [&names](ArtifactHooks& a_Artifact) { names.push_back(a_Artifact.GetName()); });
        return names;
    };
    EXPECT_EQ(namesRaised(), (std::vector<std::string>{"Compass"}));
    EXPECT_NE(RunServices::Get().GetGame().GetRunScore(), nullptr);

    GameManager::DestroyInstance();
    EXPECT_TRUE(namesRaised().empty());
    EXPECT_EQ(RunServices::Get().GetGame().GetRunScore(), nullptr);
    platform::Scene::Get().FlushDestroyed();
    EXPECT_TRUE(namesRaised().empty());
}

// A hook of the turn loop that starts a new run replaces the machine it is running in; the old
// one must outlive its own Update.
TEST_F(GameManagerTest, StartingANewRunFromInsideTheTurnLoopIsSafe) {
    int starts = 0;
    m_Modifiers->m_OnGuildBeginTurn = [&starts] {
        if (starts++ == 0) {
            Game().RequestStartNewGame();
        }
    };
    StartRun(Mode::Campaign);
    ASSERT_TRUE(RunUntilState(TURN_STATE(OnBuildPhase)));
    const std::vector<std::string> states = States();
    EXPECT_EQ(std::count(states.begin(), states.end(), "OnStartNewGame"), 2);
}

// Speed runs more steps per frame, the step's own length stays; a run starts at the speed the
// settings chose, and a pause holds the steps whatever the speed.
TEST_F(GameManagerTest, SpeedStepsRunMoreStepsAndARunStartsAtTheDefaultSpeed) {
    InventoryManager::Instance().SetDefaultSpeedStep(2);
    StartRun(Mode::Campaign);
    EXPECT_FLOAT_EQ(Game().m_GameSpeed, 2.0f);
    EXPECT_FLOAT_EQ(platform::Clock::Get().GetStepRate(), 2.0f);
    EXPECT_FLOAT_EQ(platform::Clock::Get().GetGameSpeed(), 1.0f);
    Game().SetFastForwardEnabled(true);
    EXPECT_FLOAT_EQ(platform::Clock::Get().GetStepRate(), 1.5f);
    Game().SetPaused(true);
    EXPECT_FLOAT_EQ(platform::Clock::Get().GetStepRate(), 0.0f);
    Game().SetSpeedStep(9);
    EXPECT_FLOAT_EQ(Game().m_GameSpeed, 3.0f);
    EXPECT_FLOAT_EQ(platform::Clock::Get().GetStepRate(), 0.0f);
    Game().SetPaused(false);
    EXPECT_FLOAT_EQ(platform::Clock::Get().GetStepRate(), 3.0f);
    Game().SetFastForwardEnabled(false);
    EXPECT_FLOAT_EQ(platform::Clock::Get().GetStepRate(), 1.0f);
}

}  // namespace
}  // namespace run_test
