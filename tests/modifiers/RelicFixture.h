#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ArtifactHooks.h"
#include "core/InGameHooks.h"
#include "core/ResourceManager.h"
#include "core/RunHooks.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "grid/GridFixture.h"
#include "modifiers/Artifact.h"
#include "modifiers/ArtifactFactory.h"
#include "modifiers/ArtifactRelic.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace relic_test {

// What relics ask of the screen and the hand.
struct RelicScreen : InGameScreenHooks {
    void ShowFloatingMessage(const std::string& a_Text) override { m_Messages.push_back(a_Text); }
    void AdvanceHand() override { ++m_HandAdvances; }
    void UpdateRerollCost() override { ++m_RerollCostUpdates; }

    std::vector<std::string> m_Messages;
    int m_HandAdvances = 0;
    int m_RerollCostUpdates = 0;
};

// The copies of tiles offered to the player, and every destruction the grid reports.
struct RelicEncounters : RunEncounterHooks {
    void OfferDuplicateTile(const Tile& a_Tile) override { m_Offered.push_back(a_Tile.GetName()); }
    std::vector<std::string> m_Offered;
};
struct RelicModifiers : RunModifierHooks {
    void OnAchievementsTileDestroyed(Tile&) override { ++m_TilesDestroyed; }
    int m_TilesDestroyed = 0;
};

// Counts what the relics are told of destroyed tiles; equip it to listen beside them.
class DestroyedTileListener : public ArtifactHooks {
public:
    PLATFORM_OBJECT(DestroyedTileListener)
    using ArtifactHooks::ArtifactHooks;
    void OnTileDestroyed(Tile&) override { ++m_TimesTold; }
    int m_TimesTold = 0;
};

// An island per test, the run's manager wearing the relics and hearing resource losses, and
// recorders for the screen and the rules still to come.
class RelicTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        RunServices& services = RunServices::Get();
        services.m_Encounters = m_Encounters;
        services.m_Modifiers = m_Modifiers;
        services.SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"), &m_Screen);
        GameManager::Instance().StartListeningToResources();
        // Chances and random cells come from the shared generator: the same every run.
        platform::Random::Global().SetSeed(1);
        SetAmount(Resource::MaxLives, 10);
        SetAmount(Resource::Lives, 10);
    }

    Artifact& Record(Artifact::Class a_Class, const std::string& a_Name = "Relic") {
        Artifact& record = m_Records.emplace_back(a_Name);
        record.m_Class = a_Class;
        return record;
    }
    // Through the one way in; null when refused.
    static ArtifactRelic* Equip(const Artifact& a_Record, bool a_FromSaveState = false) {
        return dynamic_cast<ArtifactRelic*>(EquipArtifact(a_Record, a_FromSaveState));
    }
    static DestroyedTileListener& EquipListener() {
        return *dynamic_cast<DestroyedTileListener*>(
            GameManager::Instance().EquipArtifact(DestroyedTileListener("Listener"), false));
    }

    // Creates and places a tile as a group placement does, relics told.
    Tile& PlaceWithRelics(const Tile& a_Template, GridPosition a_Cell) {
        Tile& tile = Grid().CreateTile(a_Template, a_Cell);
        tile.OnSpawnedOnGrid();
        Grid().PlaceTileOnGrid(tile, true, false, true);
        return tile;
    }
    static void Raise(const std::function<void(ArtifactHooks&)>& a_Hook) {
        RunServices::Get().GetGame().ForEachArtifact(a_Hook);
    }
    static void BeginTurnAtWave(int a_Wave) {
        SetAmount(Resource::Wave, a_Wave);
        Raise([](ArtifactHooks& a_Relic) { a_Relic.OnBeginTurn(); });
    }
    static void BeginWave() {
        Raise([](ArtifactHooks& a_Relic) { a_Relic.OnBeginWave(); });
    }

    // The waves whose turn start paid, over the turn starts a_First..a_Last.
    static std::vector<int> PayingWaves(Resource a_Resource, int a_First, int a_Last) {
        std::vector<int> waves;
        for (int wave = a_First; wave <= a_Last; ++wave) {
            const int before = Amount(a_Resource);
            BeginTurnAtWave(wave);
            if (Amount(a_Resource) != before) {
                waves.push_back(wave);
            }
        }
        return waves;
    }
    static int Amount(Resource a_Resource) {
        return ResourceManager::Instance().GetResource(a_Resource);
    }
    static void SetAmount(Resource a_Resource, int a_Amount) {
        ResourceManager::Instance().SetResource(a_Resource, a_Amount);
    }
    static void Spend(Resource a_Resource, int a_Amount) {
        ResourceManager::Instance().AddResource(a_Resource, -a_Amount, true, false);
    }
    std::string TileNameAt(GridPosition a_Cell) {
        const Tile* tile = Grid().GetTileByPosition(a_Cell);
        return tile ? tile->GetName() : "";
    }

    RelicScreen m_Screen;
    std::shared_ptr<RelicEncounters> m_Encounters = std::make_shared<RelicEncounters>();
    std::shared_ptr<RelicModifiers> m_Modifiers = std::make_shared<RelicModifiers>();

private:
    std::deque<Artifact> m_Records;
};

}  // namespace relic_test
