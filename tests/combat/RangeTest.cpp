#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "combat/CombatFixture.h"
#include "combat/CombatLayers.h"
#include "combat/WaveManager.h"
#include "platform/Scene.h"

namespace {

// An enemy of the wave that stands where it is put: inactive, so it never walks, but with its
// collision volume, so ranges see it, and dying as wave enemies do.
Enemy& RangeTestStandingEnemy(float a_Health, GridPosition a_Cell = {}) {
    Enemy& enemy = platform::Scene::Get().Create<Enemy>("Enemy");
    enemy.OnCreated(0, 0.0f);
    WaveManager::Instance().m_Enemies.emplace_back(&enemy);
    enemy.m_IsActive = false;
    enemy.m_HealthCurrent = a_Health;
    enemy.SetPosition(GridManager::GridToWorldPosition(a_Cell));
    return enemy;
}

std::vector<std::string> RangeTestNames(const std::vector<Enemy*>& a_Enemies) {
    std::vector<std::string> names;
    for (const Enemy* enemy : a_Enemies) {
        names.push_back(enemy ? enemy->GetName() : "null");
    }
    return names;
}

using Mode = Range::TargetingMode;

struct RangeTargetingCase {
    std::string m_Name;
    // Health of each enemy, in order of entry; they are named E0, E1, ...
    std::vector<float> m_Healths;
    // Enemies destroyed inside the range (no end event).
    std::vector<int> m_Killed;
    int m_Amount = 1;
    Mode m_Mode = Mode::LowestHealth;
    // Best first; none for "nothing".
    std::optional<std::vector<std::string>> m_Expected;
};

// Failure messages name the case.
void PrintTo(const RangeTargetingCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class RangeTargetingTest : public CombatTest,
                           public ::testing::WithParamInterface<RangeTargetingCase> {};

TEST_P(RangeTargetingTest, PicksTheBestEnemiesInOrder) {
    const RangeTargetingCase& test = GetParam();
    Range range("Range");
    for (std::size_t i = 0; i < test.m_Healths.size(); ++i) {
        Enemy& enemy = RangeTestStandingEnemy(test.m_Healths[i]);
        enemy.SetName("E" + std::to_string(i));
        range.AddEnemyToRange(enemy);
    }
    const std::vector<Enemy*> entered = range.GetAllEnemiesInRange();
    for (const int killed : test.m_Killed) {
        platform::Scene::Get().Destroy(entered[static_cast<std::size_t>(killed)]);
    }

    const std::optional<std::vector<Enemy*>> best =
        range.GetBestEnemies(test.m_Amount, test.m_Mode);
    ASSERT_EQ(best.has_value(), test.m_Expected.has_value());
    if (!best) {
        return;
    }
    EXPECT_EQ(RangeTestNames(*best), *test.m_Expected);

    // The single-pick queries agree with the first of the list.
    if (test.m_Amount > 0) {
        const Enemy* single = test.m_Mode == Mode::LowestHealth ? range.GetLowestHealthEnemy()
                                                                : range.GetHighestHealthEnemy();
        EXPECT_EQ(single, best->empty() ? nullptr : best->front());
    }
}

const Mode kHighestHealth = Mode::HighestHealth;
const Mode kLowestHealth = Mode::LowestHealth;

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeTargetingTest,
    ::testing::Values(
        RangeTargetingCase{"HighestTwoOfThree", {5, 9, 7}, {}, 2, kHighestHealth, {{"E1", "E2"}}},
        RangeTargetingCase{"LowestTwoOfThree", {5, 9, 7}, {}, 2, kLowestHealth, {{"E0", "E2"}}},
        RangeTargetingCase{
            "AllThreeHighestFirst", {5, 9, 7}, {}, 3, kHighestHealth, {{"E1", "E2", "E0"}}},
        RangeTargetingCase{"TwoAskedTwoInside", {4, 6}, {}, 2, kLowestHealth, {{"E0", "E1"}}},
        RangeTargetingCase{"MoreAskedThanInside", {4, 6}, {}, 5, kHighestHealth, {{"E1", "E0"}}},
        RangeTargetingCase{
            "LowestTieGoesToFirstEntered", {8, 3, 3}, {}, 1, kLowestHealth, {{"E1"}}},
        RangeTargetingCase{
            "HighestTieGoesToFirstEntered", {3, 8, 8}, {}, 2, kHighestHealth, {{"E1", "E2"}}},
        RangeTargetingCase{"KilledLowestIsSkipped", {5, 9, 7}, {0}, 1, kLowestHealth, {{"E2"}}},
        RangeTargetingCase{"KilledHighestIsSkipped", {5, 9, 7}, {1}, 1, kHighestHealth, {{"E2"}}},
        RangeTargetingCase{
            "KilledNeverFillsAList", {5, 9, 7}, {1}, 3, kLowestHealth, {{"E0", "E2"}}},
        // Someone entered, so the answer is a list, even if nobody is left in it.
        RangeTargetingCase{
            "AllKilledGivesAnEmptyList", {5}, {0}, 1, kLowestHealth, std::vector<std::string>{}},
        RangeTargetingCase{"EmptyRangeGivesNothing", {}, {}, 1, kLowestHealth, std::nullopt},
        RangeTargetingCase{
            "EmptyRangeGivesNothingForAnyCount", {}, {}, 0, kHighestHealth, std::nullopt},
        RangeTargetingCase{
            "CountZeroGivesAnEmptyList", {5, 9}, {}, 0, kHighestHealth, std::vector<std::string>{}},
        RangeTargetingCase{"NegativeCountGivesAnEmptyList",
                           {5, 9},
                           {},
                           -1,
                           kLowestHealth,
                           std::vector<std::string>{}},
        RangeTargetingCase{
            "HighestNeverPicksNoHealth", {0, -2, 4}, {}, 3, kHighestHealth, {{"E2"}}},
        RangeTargetingCase{"HighestOfOnlyNoHealthIsNobody",
                           {0, -1},
                           {},
                           2,
                           kHighestHealth,
                           std::vector<std::string>{}},
        RangeTargetingCase{"LowestMayPickNoHealth", {4, 0}, {}, 2, kLowestHealth, {{"E1", "E0"}}},
        // Any mode other than lowest health counts as highest health.
        RangeTargetingCase{
            "UnknownModeIsHighest", {5, 9, 7}, {}, 1, static_cast<Mode>(2), {{"E1"}}}),
    [](const ::testing::TestParamInfo<RangeTargetingCase>& a_Info) { return a_Info.param.m_Name; });

class RangeTest : public CombatTest {
protected:
    // A tower on a cell of a plain island, with a range of the given class over the offsets.
    TileTower& RangeTower(std::vector<GridPosition> a_Cells, Range::Class a_Class,
                          GridPosition a_Cell = {3, 3}, int a_Rotation = 0) {
        Build({".......", ".......", ".......", ".......", ".......", ".......", "......."});
        const Range& range = RangeTemplate(std::move(a_Cells), a_Class);
        return PlaceTower(
            TowerTemplateOf(TowerTemplate::Class::TileTowerProjectile, TowerType::Arrow, range),
            a_Cell, a_Rotation);
    }

    // Moves an enemy and lets one physics pass see it.
    void MoveTo(Enemy& a_Enemy, platform::Vec3 a_Position) {
        a_Enemy.SetPosition(a_Position);
        Steps(1);
    }

    static std::vector<Enemy*> Listed(const TileTower& a_Tower) {
        return a_Tower.GetRange()->GetAllEnemiesInRange();
    }
};

// Overlap events fill the list in order of entry and the queries read it.
TEST_F(RangeTest, OverlapEventsFeedTheTargetQueries) {
    TileTower& tower = RangeTower({{1, 0}, {0, 1}, {-1, 0}}, Range::Class::Range);
    Enemy& weak = RangeTestStandingEnemy(5, {4, 3});
    Steps(1);
    Enemy& strong = RangeTestStandingEnemy(9, {3, 4});
    RangeTestStandingEnemy(7, {6, 6});  // outside
    Steps(1);
    EXPECT_EQ(Listed(tower), (std::vector<Enemy*>{&weak, &strong}));
    const std::optional<std::vector<Enemy*>> best =
        tower.GetRange()->GetBestEnemies(2, Mode::HighestHealth);
    ASSERT_TRUE(best);
    EXPECT_EQ(*best, (std::vector<Enemy*>{&strong, &weak}));

    // Killed inside: no end event, yet never listed again; the next best comes.
    strong.TakeDamage(100.0f);
    Steps(1);
    EXPECT_EQ(Listed(tower), std::vector<Enemy*>{&weak});
    EXPECT_EQ(tower.GetRange()->GetHighestHealthEnemy(), &weak);

    MoveTo(weak, GridManager::GridToWorldPosition({0, 0}));
    EXPECT_TRUE(Listed(tower).empty());
}

struct RangeCrossingCase {
    std::string m_Name;
    Range::Class m_Class;
    // Listed while it overlaps both volumes, then while it overlaps only the second.
    bool m_ListedAcrossBoth;
    bool m_ListedInSecondOnly;
};

// Failure messages name the case.
void PrintTo(const RangeCrossingCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class RangeCrossingTest : public RangeTest,
                          public ::testing::WithParamInterface<RangeCrossingCase> {};

// An enemy crossing from one volume into the next one of the same range.
TEST_P(RangeCrossingTest, ListsAnEnemyCrossingBetweenVolumes) {
    const RangeCrossingCase& test = GetParam();
    TileTower& tower = RangeTower({{1, 0}, {2, 0}}, test.m_Class);
    Enemy& enemy = RangeTestStandingEnemy(5, {4, 3});
    Steps(1);
    ASSERT_EQ(Listed(tower).size(), 1u);

    // On the border of the two cells it overlaps both volumes.
    MoveTo(enemy, GridManager::GridToWorldPosition({4, 3}) + platform::Vec3{0.5f, 0.0f, 0.0f});
    EXPECT_EQ(Listed(tower).size(), test.m_ListedAcrossBoth ? 1u : 0u);
    MoveTo(enemy, GridManager::GridToWorldPosition({5, 3}));
    EXPECT_EQ(Listed(tower).size(), test.m_ListedInSecondOnly ? 1u : 0u);

    MoveTo(enemy, GridManager::GridToWorldPosition({6, 0}));
    EXPECT_TRUE(Listed(tower).empty());
    // And back in, once, however many volumes it touches.
    MoveTo(enemy, GridManager::GridToWorldPosition({4, 3}) + platform::Vec3{0.5f, 0.0f, 0.0f});
    EXPECT_EQ(Listed(tower).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, RangeCrossingTest,
    ::testing::Values(RangeCrossingCase{"CompoundKeepsItUntilItLeftBoth",
                                        Range::Class::RangeCompound, true, true},
                      // The plain kind hears the first volume's end and drops the enemy, although
                      // it is still inside the second: the reason compound ranges exist.
                      RangeCrossingCase{"PlainDropsItOnTheFirstEnd", Range::Class::Range, true,
                                        false}),
    [](const ::testing::TestParamInfo<RangeCrossingCase>& a_Info) { return a_Info.param.m_Name; });

// An entry of a destroyed enemy must not resolve to the enemy that reuses its slot.
TEST_F(RangeTest, StaleEntryNeverNamesTheSlotsNextEnemy) {
    Range range("Range");
    Enemy& old = RangeTestStandingEnemy(5);
    const platform::ObjectId oldId = old.GetId();
    range.AddEnemyToRange(old);
    platform::Scene::Get().Destroy(&old);
    platform::Scene::Get().FlushDestroyed();
    Enemy& next = RangeTestStandingEnemy(9);
    ASSERT_EQ(next.GetId().m_Slot, oldId.m_Slot);

    EXPECT_TRUE(range.GetAllEnemiesInRange().empty());
    EXPECT_EQ(range.GetHighestHealthEnemy(), nullptr);
    const std::optional<std::vector<Enemy*>> best = range.GetBestEnemies(1, Mode::HighestHealth);
    ASSERT_TRUE(best);
    EXPECT_TRUE(best->empty());
    // Removing the newcomer is not removing the old entry, and adding it lists it once.
    range.RemoveEnemyFromRange(next);
    range.AddEnemyToRange(next);
    range.AddEnemyToRange(next);
    EXPECT_EQ(range.GetAllEnemiesInRange(), std::vector<Enemy*>{&next});
}

// The same through a compound range's counts: the newcomer starts at one volume, so leaving
// drops it.
TEST_F(RangeTest, CompoundCountsNeverCarryOverToTheSlotsNextEnemy) {
    TileTower& tower = RangeTower({{1, 0}, {2, 0}}, Range::Class::RangeCompound);
    const platform::Vec3 border =
        GridManager::GridToWorldPosition({4, 3}) + platform::Vec3{0.5f, 0.0f, 0.0f};
    Enemy& old = RangeTestStandingEnemy(5);
    MoveTo(old, border);
    ASSERT_EQ(Listed(tower).size(), 1u);
    const platform::ObjectId oldId = old.GetId();
    platform::Scene::Get().Destroy(&old);
    Steps(1);

    Enemy& next = RangeTestStandingEnemy(9, {4, 3});
    ASSERT_EQ(next.GetId().m_Slot, oldId.m_Slot);
    Steps(1);
    EXPECT_EQ(Listed(tower), std::vector<Enemy*>{&next});
    MoveTo(next, GridManager::GridToWorldPosition({0, 0}));
    EXPECT_TRUE(Listed(tower).empty());
}

struct RangeRotationCase {
    int m_Rotation;
    GridPosition m_Covered;  // relative to the tower, for the offset (1, 0)
};

class RangeRotationTest : public RangeTest,
                          public ::testing::WithParamInterface<RangeRotationCase> {};

// Each quarter turn maps (x, y) to (y, -x), in the cell list and in the volumes alike.
TEST_P(RangeRotationTest, TurnsTheCoveredCellWithTheTower) {
    const RangeRotationCase& test = GetParam();
    const GridPosition cell{3, 3};
    TileTower& tower = RangeTower({{1, 0}}, Range::Class::Range, cell, test.m_Rotation);
    const Range& range = *tower.GetRange();
    const GridPosition covered = cell + test.m_Covered;
    EXPECT_EQ(range.GetWorldSpaceRangePositions(tower), std::vector<GridPosition>{covered});
    EXPECT_TRUE(range.IsPositionWithinRange(covered));
    EXPECT_FALSE(range.IsPositionWithinRange(cell));
    if (test.m_Rotation % 4 != 0) {
        EXPECT_FALSE(range.IsPositionWithinRange(cell + GridPosition{1, 0}));
    }

    Enemy& enemy = RangeTestStandingEnemy(5, covered);
    Steps(1);
    EXPECT_EQ(Listed(tower), std::vector<Enemy*>{&enemy});
}

INSTANTIATE_TEST_SUITE_P(Turns, RangeRotationTest,
                         ::testing::Values(RangeRotationCase{0, {1, 0}},
                                           RangeRotationCase{1, {0, -1}},
                                           RangeRotationCase{2, {-1, 0}},
                                           RangeRotationCase{3, {0, 1}}),
                         [](const ::testing::TestParamInfo<RangeRotationCase>& a_Info) {
                             return "Rotation" + std::to_string(a_Info.param.m_Rotation);
                         });

// A turn made after placement moves the volumes too.
TEST_F(RangeTest, TurningAPlacedTowerMovesItsVolumes) {
    TileTower& tower = RangeTower({{1, 0}}, Range::Class::Range);
    tower.OnRotated();
    ASSERT_EQ(tower.m_Rotation, 1);
    EXPECT_TRUE(tower.GetRange()->IsPositionWithinRange({3, 2}));
    EXPECT_FALSE(tower.GetRange()->IsPositionWithinRange({4, 3}));
}

// So does a move: the volumes follow the tower to its new cell.
TEST_F(RangeTest, MovingATowerMovesItsVolumes) {
    TileTower& tower = RangeTower({{1, 0}}, Range::Class::Range);
    tower.SetPosition(GridManager::GridToWorldPosition({1, 5}));
    tower.OnMoved();
    ASSERT_EQ(tower.m_Position, (GridPosition{1, 5}));
    EXPECT_TRUE(tower.GetRange()->IsPositionWithinRange({2, 5}));
    EXPECT_FALSE(tower.GetRange()->IsPositionWithinRange({4, 3}));
    Enemy& enemy = RangeTestStandingEnemy(5, {2, 5});
    Steps(1);
    EXPECT_EQ(Listed(tower), std::vector<Enemy*>{&enemy});
}

// A compound range lays a run of cells in a row as one volume; turned, the row becomes a column
// of volumes. Either way it covers exactly its cells: the new volumes list an enemy on a cell the
// turn brought in, never one beside them.
TEST_F(RangeTest, CompoundRowsCoverTheirCellsBeforeAndAfterATurn) {
    TileTower& tower = RangeTower({{-1, 1}, {0, 1}, {1, 1}, {3, 1}}, Range::Class::RangeCompound);
    Range& range = *tower.GetRange();
    EXPECT_EQ(range.m_Colliders.size(), 2u);
    for (const GridPosition cell : {GridPosition{2, 4}, {3, 4}, {4, 4}, {6, 4}}) {
        EXPECT_TRUE(range.IsPositionWithinRange(cell)) << cell.x << "," << cell.y;
    }
    EXPECT_FALSE(range.IsPositionWithinRange({5, 4}));
    Enemy& inside = RangeTestStandingEnemy(5, {4, 2});
    RangeTestStandingEnemy(5, {5, 3});
    tower.OnRotated();
    EXPECT_EQ(range.m_Colliders.size(), 4u);
    for (const GridPosition cell : {GridPosition{4, 4}, {4, 3}, {4, 2}, {4, 0}}) {
        EXPECT_TRUE(range.IsPositionWithinRange(cell)) << cell.x << "," << cell.y;
    }
    EXPECT_FALSE(range.IsPositionWithinRange({3, 4}));
    Steps(1);
    EXPECT_EQ(Listed(tower), std::vector<Enemy*>{&inside});
}

// A replaced range starts empty and learns who is already inside from the next physics pass.
TEST_F(RangeTest, NewRangeLearnsTheEnemiesAlreadyInside) {
    TileTower& tower = RangeTower({{1, 0}}, Range::Class::Range);
    Enemy& inside = RangeTestStandingEnemy(5, {4, 3});
    RangeTestStandingEnemy(5, {5, 3});
    Steps(1);
    ASSERT_EQ(Listed(tower), std::vector<Enemy*>{&inside});
    tower.CreateRange(&RangeTemplate({{1, 0}, {0, 1}}, Range::Class::Range));
    EXPECT_TRUE(Listed(tower).empty());
    Steps(1);
    EXPECT_EQ(Listed(tower), std::vector<Enemy*>{&inside});
}

// Only enemies count, whatever else has a volume where the range is.
TEST_F(RangeTest, VolumesOfOtherObjectsAreIgnored) {
    TileTower& tower = RangeTower({{1, 0}}, Range::Class::Range);
    platform::Object& stranger = platform::Scene::Get().Create<platform::Object>("Stranger");
    stranger.SetPosition(GridManager::GridToWorldPosition({4, 3}));
    platform::OverlapWorld::Get().AddVolume(stranger, {}, CombatLayers::kEnemy);
    Projectile& shot = platform::Scene::Get().Create<Projectile>("Shot");
    shot.SetPosition(GridManager::GridToWorldPosition({4, 3}));
    shot.AddTriggerVolume({0.5f, 0.5f, 0.5f});
    Steps(1);
    EXPECT_TRUE(tower.GetRange()->m_TargetsInRange.empty());
}

// The preview marks the covered cells that hold roads, of any road kind.
TEST_F(RangeTest, PreviewMarksCoveredRoads) {
    TileTower& tower = RangeTower({{1, 0}, {2, 0}, {0, 1}, {0, -1}}, Range::Class::Range);
    PlaceRoad("─", {4, 3});
    Place(RoadTemplate("─", Tile::Class::TilePathBridge), {5, 3});
    Place(Template(Tile::Class::Tile, "Building"), {3, 4});
    tower.RefreshRangePreviews();
    EXPECT_EQ(tower.GetRange()->m_RoadPreviews, (std::vector<bool>{true, true, false, false}));
}

TEST_F(RangeTest, RangeWithoutVolumesContainsNothing) {
    TileTower& tower = RangeTower({}, Range::Class::Range);
    EXPECT_FALSE(tower.GetRange()->IsPositionWithinRange({3, 3}));
    RangeTestStandingEnemy(5, {3, 3});
    Steps(1);
    EXPECT_TRUE(Listed(tower).empty());
}

struct RangeClosestCase {
    std::string m_Name;
    std::vector<GridPosition> m_Offsets;
    int m_Rotation = 0;
    GridPosition m_Asked;
    GridPosition m_Expected;
};

// Failure messages name the case.
void PrintTo(const RangeClosestCase& a_Case, std::ostream* a_Out) {
    *a_Out << a_Case.m_Name;
}

class RangeClosestTest : public CombatTest,
                         public ::testing::WithParamInterface<RangeClosestCase> {};

TEST_P(RangeClosestTest, FindsTheNearestCoveredCell) {
    const RangeClosestCase& test = GetParam();
    Range range("Range");
    range.m_IncludedPositions = test.m_Offsets;
    const Tile towerTemplate("Tower");
    TileTower tower(towerTemplate);
    tower.m_Position = {10, 10};
    tower.m_Rotation = test.m_Rotation;
    EXPECT_EQ(range.GetClosestPositionInRange(test.m_Asked, tower), test.m_Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeClosestTest,
    ::testing::Values(
        RangeClosestCase{"InsideIsItself", {{1, 0}, {2, 0}}, 0, {12, 10}, {12, 10}},
        RangeClosestCase{"OutsideGivesTheNearest", {{1, 0}, {3, 0}}, 0, {13, 12}, {13, 10}},
        RangeClosestCase{"TieGoesToTheFirstListed", {{3, 0}, {1, 0}}, 0, {12, 10}, {13, 10}},
        // (12, 12) is nearer as the crow flies, (13, 10) in steps.
        RangeClosestCase{"DistanceIsManhattan", {{2, 2}, {3, 0}}, 0, {10, 10}, {13, 10}},
        RangeClosestCase{"TurnedCells", {{1, 0}}, 1, {10, 5}, {10, 9}},
        // The tower's own cell is not covered unless listed.
        RangeClosestCase{"TowerCellIsNotCovered", {{1, 0}}, 0, {10, 10}, {11, 10}},
        RangeClosestCase{"NoCellsGivesItself", {}, 0, {4, 4}, {4, 4}},
        RangeClosestCase{"NothingNearerThanAThousand", {{1, 0}}, 0, {1011, 10}, {1011, 10}},
        RangeClosestCase{"JustUnderAThousand", {{1, 0}}, 0, {1010, 10}, {11, 10}}),
    [](const ::testing::TestParamInfo<RangeClosestCase>& a_Info) { return a_Info.param.m_Name; });

}  // namespace
