#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ArtifactHooks.h"
#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "grid/GridFixture.h"
#include "grid/GridRunHooks.h"
#include "modifiers/Encounter.h"
#include "platform/Scene.h"
#include "presentation/IslandText.h"

namespace {

// What a relic hears of blueprints, and what the run had been paid by then.
class BlueprintRecorder : public ArtifactHooks {
public:
    PLATFORM_OBJECT(BlueprintRecorder)
    using ArtifactHooks::ArtifactHooks;

    void OnBlueprintCompleted(Blueprint& a_Blueprint) override {
        s_Heard.push_back(a_Blueprint.GetName() + " with coins " +
                          std::to_string(ResourceManager::Instance().GetResource(Resource::Coins)));
    }

    static inline std::vector<std::string> s_Heard;
};

// Takes the tile on its cell as soon as any other tile is placed.
class TileTaker : public ArtifactHooks {
public:
    PLATFORM_OBJECT(TileTaker)
    using ArtifactHooks::ArtifactHooks;

    void OnTilePlaced(Tile& a_Tile) override {
        Tile* victim = GridManager::Instance().GetTileByPosition(s_Cell);
        if (victim && victim != &a_Tile) {
            GridManager::Instance().DestroyTile(*victim, false);
        }
    }

    static inline GridPosition s_Cell;
};

// A cell of a pattern or of the island, and the tile named on it.
struct NamedCell {
    GridPosition m_Cell;
    const char* m_Tile;
};

class BlueprintTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        BlueprintRecorder::s_Heard.clear();
        RunServices::Get().SetScreen(&platform::Scene::Get().Create<platform::Object>("Screen"),
                                     &m_Screen);
        GameManager::Instance();
        Build({"..........", "..........", "..........", "..........", "..........", "..........",
               "..........", "..........", "..........", ".........."});
    }

    // One template per name, a plain tile unless the name was first asked for with a class.
    const Tile& Named(const std::string& a_Name, Tile::Class a_Class = Tile::Class::Tile) {
        for (const auto& [name, tile] : m_Named) {
            if (name == a_Name) {
                return *tile;
            }
        }
        m_Named.emplace_back(a_Name, &Template(a_Class, a_Name));
        return *m_Named.back().second;
    }

    Blueprint& BlueprintTemplate(
        const std::string& a_Name, const std::vector<NamedCell>& a_Cells,
        BlueprintReward::Class a_Reward = BlueprintReward::Class::BlueprintRewardResource) {
        Blueprint& blueprint = m_Blueprints.emplace_back(a_Name);
        for (const NamedCell& cell : a_Cells) {
            blueprint.m_BlueprintTiles.push_back({cell.m_Cell, &Named(cell.m_Tile)});
        }
        blueprint.m_Reward.m_Class = a_Reward;
        blueprint.m_Reward.m_ResourceStack = {Resource::Coins, 6};
        return blueprint;
    }

    std::vector<Tile*> PlaceAll(const std::vector<NamedCell>& a_Cells) {
        std::vector<Tile*> tiles;
        for (const NamedCell& cell : a_Cells) {
            tiles.push_back(&Place(Named(cell.m_Tile), cell.m_Cell));
        }
        return tiles;
    }

    std::string NameOn(GridPosition a_Cell) const {
        const Tile* tile = GridManager::Instance().GetTileByPosition(a_Cell);
        return tile ? tile->GetName() : "";
    }

    static int Coins() { return ResourceManager::Instance().GetResource(Resource::Coins); }

    MessageScreen m_Screen;
    std::deque<Blueprint> m_Blueprints;
    std::vector<std::pair<std::string, const Tile*>> m_Named;
};

// ---- Matching ----

struct MatchCase {
    const char* m_Name;
    std::vector<NamedCell> m_Pattern;
    // Standing before the check, then placed by it.
    std::vector<NamedCell> m_Standing;
    std::vector<NamedCell> m_New;
    bool m_Completes;
};

class BlueprintMatchTest : public BlueprintTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(BlueprintMatchTest, CompletesOnlyThroughANewTileInATurnOfThePattern) {
    const MatchCase& param = GetParam();
    Grid().CreateBlueprint(BlueprintTemplate("Plan", param.m_Pattern));
    PlaceAll(param.m_Standing);
    Grid().CheckForBlueprints(PlaceAll(param.m_New));
    EXPECT_EQ(Grid().m_Blueprints.empty(), param.m_Completes);
    EXPECT_EQ(Coins(), param.m_Completes ? 6 : 0);
}

const std::vector<NamedCell> kPair{{{0, 0}, "A"}, {{1, 0}, "B"}};
const std::vector<NamedCell> kCorner{{{0, 0}, "A"}, {{1, 0}, "B"}, {{0, 1}, "C"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, BlueprintMatchTest,
    ::testing::Values(
        MatchCase{"PairAsBuilt", kPair, {{{5, 5}, "A"}}, {{{6, 5}, "B"}}, true},
        // (1, 0) turned once is (0, 1), three times (0, -1), twice (-1, 0).
        MatchCase{"PairBuiltUpwardsTurnsOnce", kPair, {{{5, 5}, "A"}}, {{{5, 6}, "B"}}, true},
        MatchCase{"PairBuiltDownwardsTurnsThrice", kPair, {{{5, 5}, "A"}}, {{{5, 4}, "B"}}, true},
        MatchCase{"PairBuiltLeftwardsTurnsTwice", kPair, {{{5, 5}, "A"}}, {{{4, 5}, "B"}}, true},
        MatchCase{"ANewTileCompletesFromAnyOfItsCells",
                  kCorner,
                  {{{5, 5}, "A"}, {{5, 6}, "C"}},
                  {{{6, 5}, "B"}},
                  true},
        MatchCase{"TheMirroredCornerIsNoTurnOfIt",
                  kCorner,
                  {{{5, 5}, "A"}, {{5, 6}, "C"}},
                  {{{4, 5}, "B"}},
                  false},
        MatchCase{"ACompletePatternIsNotFoundFromElsewhere",
                  kPair,
                  {{{5, 5}, "A"}, {{6, 5}, "B"}},
                  {{{0, 0}, "A"}},
                  false},
        MatchCase{
            "ATileOfAnotherNameDoesNotMatch", kPair, {{{5, 5}, "A"}}, {{{6, 5}, "B2"}}, false},
        MatchCase{"AMissingCellDoesNotMatch", kCorner, {{{5, 5}, "A"}}, {{{6, 5}, "B"}}, false}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// A pattern standing complete waits for a tile placed on one of its cells.
TEST_F(BlueprintTest, ACompletePatternIsFoundWhenOneOfItsCellsIsBuiltAgain) {
    Grid().CreateBlueprint(BlueprintTemplate("Pair", kPair));
    std::vector<Tile*> pattern = PlaceAll({{{5, 5}, "A"}, {{6, 5}, "B"}});
    Grid().CheckForBlueprints(PlaceAll({{{0, 0}, "A"}}));
    ASSERT_EQ(Grid().m_Blueprints.size(), 1u);
    Grid().DestroyTile(*pattern[1], false);
    Grid().CheckForBlueprints(PlaceAll({{{6, 5}, "B"}}));
    EXPECT_TRUE(Grid().m_Blueprints.empty());
}

// Copies of one blueprint complete one per check, the last listed first; others complete too.
TEST_F(BlueprintTest, OfCopiesOnlyTheHigherIndexCompletes) {
    const Blueprint& pair = BlueprintTemplate("Pair", kPair);
    Blueprint& first = Grid().CreateBlueprint(pair);
    Blueprint& second = Grid().CreateBlueprint(pair);
    Grid().CreateBlueprint(BlueprintTemplate("Other", {{{0, 0}, "B"}}));
    PlaceAll({{{5, 5}, "A"}});
    Grid().CheckForBlueprints(PlaceAll({{{6, 5}, "B"}}));
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(Grid().GetBlueprints(), std::vector<Blueprint*>{&first});
    EXPECT_EQ(Coins(), 12);
}

TEST_F(BlueprintTest, RelicsHearOfACompletionOnceTheRewardIsPaid) {
    ASSERT_NE(GameManager::Instance().EquipArtifact(BlueprintRecorder("Recorder"), false), nullptr);
    Grid().CreateBlueprint(BlueprintTemplate("Pair", kPair));
    PlaceAll({{{5, 5}, "A"}});
    Grid().CheckForBlueprints(PlaceAll({{{6, 5}, "B"}}));
    EXPECT_EQ(BlueprintRecorder::s_Heard, std::vector<std::string>{"Pair with coins 6"});
    EXPECT_EQ(m_Screen.m_Messages, std::vector<std::string>{"Blueprint completed!"});
}

TEST_F(BlueprintTest, ProgressIsTheMostCellsBuiltInOneTurn) {
    const Blueprint& corner = Grid().CreateBlueprint(BlueprintTemplate("Corner", kCorner));
    EXPECT_EQ(corner.GetMostCellsBuilt(), 0);
    PlaceAll({{{5, 5}, "A"}, {{0, 0}, "C"}});
    EXPECT_EQ(corner.GetMostCellsBuilt(), 1);
    // C above A, turned: the pattern's (0, 1) turned three times is (1, 0).
    PlaceAll({{{6, 5}, "C"}});
    EXPECT_EQ(corner.GetMostCellsBuilt(), 2);
    EXPECT_EQ(IslandText::DescribeBlueprints(Grid()),
              std::vector<std::string>{"blueprint Corner: 2 of 3 cells"});
}

// ---- Rewards ----

// The crystal's tile cannot be taken; a tile of another class is not of the kind.
TEST_F(BlueprintTest, DestroyingLeavesTheCrystalAndOtherClasses) {
    Named("T", Tile::Class::TileArchive);
    Blueprint& plan = BlueprintTemplate("Triple", {{{0, 0}, "A"}, {{1, 0}, "A"}, {{2, 0}, "T"}},
                                        BlueprintReward::Class::BlueprintRewardDestroyTiles);
    plan.m_Reward.m_TilesToDestroy = &Named("A");
    Grid().CreateBlueprint(plan);
    AddLane({3, 3}, {0, 1});
    PlaceAll({{{3, 3}, "A"}, {{4, 3}, "A"}});
    Grid().CheckForBlueprints(PlaceAll({{{5, 3}, "T"}}));
    EXPECT_TRUE(Grid().m_Blueprints.empty());
    EXPECT_EQ(NameOn({3, 3}), "A");
    EXPECT_EQ(NameOn({4, 3}), "");
    EXPECT_EQ(NameOn({5, 3}), "T");
}

struct AtPositionCase {
    const char* m_Name;
    // The pattern A (0, 0), A (1, 0), B (0, 1) with its origin on (5, 5), turned.
    std::vector<NamedCell> m_Built;
    GridPosition m_Replaced;
};

class BlueprintAtPositionTest : public BlueprintTest,
                                public ::testing::WithParamInterface<AtPositionCase> {};

// a_Position (1, 0) is a cell of the pattern as authored: the tile replaced is the one on that
// cell turned as the match was, and it alone.
TEST_P(BlueprintAtPositionTest, ReplacesTheTileOnTheTurnedCell) {
    const AtPositionCase& param = GetParam();
    Blueprint& plan =
        BlueprintTemplate("Hook", {{{0, 0}, "A"}, {{1, 0}, "A"}, {{0, 1}, "B"}},
                          BlueprintReward::Class::BlueprintRewardReplaceTileAtPosition);
    plan.m_Reward.m_TileToBeReplaced = &Named("A");
    plan.m_Reward.m_TileTemplate = &Named("Z");
    plan.m_Reward.a_Position = {1, 0};
    Grid().CreateBlueprint(plan);
    Grid().CheckForBlueprints(PlaceAll(param.m_Built));
    ASSERT_TRUE(Grid().m_Blueprints.empty());
    for (const NamedCell& cell : param.m_Built) {
        EXPECT_EQ(NameOn(cell.m_Cell), cell.m_Cell == param.m_Replaced ? "Z" : cell.m_Tile)
            << cell.m_Cell.x << "," << cell.m_Cell.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlueprintAtPositionTest,
    ::testing::Values(
        AtPositionCase{"AsAuthored", {{{5, 5}, "A"}, {{6, 5}, "A"}, {{5, 6}, "B"}}, {6, 5}},
        AtPositionCase{"TurnedOnce", {{{5, 5}, "A"}, {{5, 6}, "A"}, {{4, 5}, "B"}}, {5, 6}},
        AtPositionCase{"TurnedTwice", {{{5, 5}, "A"}, {{4, 5}, "A"}, {{5, 4}, "B"}}, {4, 5}},
        AtPositionCase{"TurnedThrice", {{{5, 5}, "A"}, {{5, 4}, "A"}, {{6, 5}, "B"}}, {5, 4}}),
    [](const auto& a_Info) { return std::string(a_Info.param.m_Name); });

// A tile taken while the reward works is passed over, not replaced from beyond the grid.
TEST_F(BlueprintTest, ReplacingPassesOverATileAlreadyGone) {
    Blueprint& plan = BlueprintTemplate("Pair of A", {{{0, 0}, "A"}, {{1, 0}, "A"}},
                                        BlueprintReward::Class::BlueprintRewardReplaceTile);
    plan.m_Reward.m_TileToBeReplaced = &Named("A");
    plan.m_Reward.m_TileTemplate = &Named("Z");
    plan.m_Reward.m_ReplaceAllOfSameType = true;
    Grid().CreateBlueprint(plan);
    // The first replacement (the last matched tile, on (6, 5)) takes the tile on (5, 5).
    TileTaker::s_Cell = {5, 5};
    ASSERT_NE(GameManager::Instance().EquipArtifact(TileTaker("Taker"), false), nullptr);
    Grid().CheckForBlueprints(PlaceAll({{{5, 5}, "A"}, {{6, 5}, "A"}}));
    EXPECT_EQ(NameOn({6, 5}), "Z");
    EXPECT_EQ(NameOn({5, 5}), "");
}

// The encounter reward stops after its first replacement, and still asks for its encounter.
TEST_F(BlueprintTest, TheEncounterRewardReplacesOnceAndRequestsItsEncounter) {
    const Encounter cache("Cache");
    Blueprint& plan = BlueprintTemplate("Pair of A", {{{0, 0}, "A"}, {{1, 0}, "A"}},
                                        BlueprintReward::Class::BlueprintRewardEncounter);
    plan.m_Reward.m_SockpileEncounterTemplate = &cache;
    plan.m_Reward.m_ReplaceTile = true;
    plan.m_Reward.m_TileToReplace = &Named("A");
    plan.m_Reward.m_TileToReplaceWith = &Named("Z");
    Grid().CreateBlueprint(plan);
    Grid().CheckForBlueprints(PlaceAll({{{5, 5}, "A"}, {{6, 5}, "A"}}));
    EXPECT_EQ(NameOn({5, 5}), "A");
    EXPECT_EQ(NameOn({6, 5}), "Z");
    EXPECT_EQ(GameManager::Instance().m_RequestedEncounters, std::vector<const Encounter*>{&cache});
}

// ---- The turn loop ----

// The player's placement goes through the grid's hooks: the blueprint a reward opened is checked
// against the group just placed.
TEST_F(BlueprintTest, APlacedGroupCompletesABlueprintOpenedThroughTheHooks) {
    RunServices::Get().m_Grid = std::make_shared<GridRunHooks>();
    RunServices::Get().m_Grid->CreateBlueprint(BlueprintTemplate("Pair", kPair));
    ASSERT_EQ(Grid().m_Blueprints.size(), 1u);
    // Groups go down next to what stands.
    PlaceAll({{{1, 2}, "X"}});
    TileGroup& group = Hold({{&Named("A"), {0, 0}}, {&Named("B"), {1, 0}}}, {2, 2});
    GameManager& game = GameManager::Instance();
    game.EnableTileGroupToBePlaced(&group);
    game.PlaceCurrentTileGroup();
    EXPECT_EQ(NameOn({3, 2}), "B");
    EXPECT_TRUE(Grid().m_Blueprints.empty());
    EXPECT_EQ(Coins(), 6);
}

}  // namespace
