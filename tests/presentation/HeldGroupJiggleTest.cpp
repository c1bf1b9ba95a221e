#include "presentation/HeldGroupJiggle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <set>
#include <utility>

#include "grid/GridFixture.h"
#include "grid/TileGroup.h"
#include "platform/Random.h"
#include "presentation/GameStateHash.h"

namespace {

constexpr float kFullTilt = HeldGroupJiggle::kTiltDegrees * std::numbers::pi_v<float> / 180.0f;

// Ground beside a road; the sea around it refuses any tile.
class HeldGroupJiggleTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        Build({
            "───",
            "...",
        });
    }

    TileGroup& HoldTower() { return Hold({{&Template(Tile::Class::TileTower), {0, 0}}}, {1, 0}); }

    static bool IsRefused(const TileGroup& a_Group) {
        return a_Group.m_TilePlacementIndicators.front().m_Status ==
               TilePlacementIndicator::Status::Red;
    }

    HeldGroupJiggle m_Jiggle;
};

// Full tilt at once, past upright a little on the way back (the ease overshoots), then still.
TEST_F(HeldGroupJiggleTest, TiltsTwentyDegreesAndSettlesInAFewFrames) {
    m_Jiggle.Start(10.0);
    const float start = m_Jiggle.GetTilt(10.0).m_Radians;
    EXPECT_FLOAT_EQ(std::abs(start), kFullTilt);
    const float overshoot =
        m_Jiggle.GetTilt(10.0 + 0.8 * HeldGroupJiggle::kSettleSeconds).m_Radians;
    EXPECT_LT(overshoot * start, 0.0f);
    EXPECT_LT(std::abs(overshoot), 0.1f * kFullTilt);
    EXPECT_EQ(m_Jiggle.GetTilt(10.0 + HeldGroupJiggle::kSettleSeconds).m_Radians, 0.0f);
    EXPECT_EQ(m_Jiggle.GetTilt(9.9).m_Radians, 0.0f);
    EXPECT_EQ(HeldGroupJiggle().GetTilt(0.0).m_Radians, 0.0f);
}

// Only a move or a turn onto a refused spot jiggles: not taking a group up, not standing still
// over a refused spot, not a move onto a good one.
TEST_F(HeldGroupJiggleTest, JigglesOnlyWhenMovedOrTurnedOntoARefusedSpot) {
    TileGroup& held = HoldTower();
    ASSERT_FALSE(IsRefused(held));
    // Whether the jiggle tilts the group in the frame at a_Now, after a_Step (if any).
    double now = 0.0;
    const auto tiltsAfter = [&](const std::function<void()>& a_Step) {
        now += 1.0;
        a_Step();
        m_Jiggle.Follow(&held, now);
        return m_Jiggle.GetTilt(now).m_Radians != 0.0f;
    };
    const auto stay = [] {};
    const auto moveTo = [&](GridPosition a_Cell) {
        return [&, a_Cell] { Grid().MoveTileGroup(held, a_Cell); };
    };

    EXPECT_FALSE(tiltsAfter(stay));
    EXPECT_TRUE(tiltsAfter(moveTo({7, 7})));
    EXPECT_TRUE(IsRefused(held));
    EXPECT_FALSE(tiltsAfter(stay));
    EXPECT_TRUE(tiltsAfter([&] { Grid().RotateTileGroup(held); }));
    EXPECT_FALSE(tiltsAfter(moveTo({2, 0})));
    EXPECT_FALSE(IsRefused(held));

    // Put down and another taken up over the sea: a new group starts still.
    Grid().DestroyTileGroup(held);
    m_Jiggle.Follow(nullptr, 6.0);
    TileGroup& next = Hold({{&Template(Tile::Class::TileTower), {0, 0}}}, {7, 7});
    ASSERT_TRUE(IsRefused(next));
    m_Jiggle.Follow(&next, 6.0);
    EXPECT_EQ(m_Jiggle.GetTilt(6.0).m_Radians, 0.0f);
}

// Both axes and both ways come up, drawn from the jiggle's own generator: the game's streams and
// the run's state stay as they were.
TEST_F(HeldGroupJiggleTest, DrawsItsTiltFromItsOwnGeneratorAndLeavesTheRunAlone) {
    TileGroup& held = HoldTower();
    m_Jiggle.Follow(&held, 0.0);
    Grid().MoveTileGroup(held, {7, 7});
    const platform::Random::State global = platform::Random::Global().GetState();
    const platform::Random::State cosmetic = platform::Random::Cosmetic().GetState();
    const std::string state = GameStateHash::DescribeGameState();

    std::set<std::pair<HeldGroupJiggle::Axis, bool>> seen;
    for (int i = 0; i < 32; ++i) {
        const double now = 1.0 + i;
        Grid().MoveTileGroup(held, {8 - i % 2, 7});
        m_Jiggle.Follow(&held, now);
        const HeldGroupJiggle::Tilt tilt = m_Jiggle.GetTilt(now);
        ASSERT_FLOAT_EQ(std::abs(tilt.m_Radians), kFullTilt);
        seen.insert({tilt.m_Axis, tilt.m_Radians > 0.0f});
    }
    EXPECT_EQ(seen.size(), 4u);

    Grid().MoveTileGroup(held, {7, 7});
    EXPECT_EQ(platform::Random::Global().GetState(), global);
    EXPECT_EQ(platform::Random::Cosmetic().GetState(), cosmetic);
    EXPECT_EQ(GameStateHash::DescribeGameState(), state);
}

}  // namespace
