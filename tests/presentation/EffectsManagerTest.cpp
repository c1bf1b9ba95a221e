/*
 * Plays the game's short-lived effects and checks what appears, where, and when it goes. The tests
 * play an effect on the one EffectsManager instance, move the clock on with Pass, then read the
 * manager's own lists of messages, bursts, pop-ups and sweeps. That instance is shared state, so
 * loops over cases that play effects clear it before each case. Timing is checked from two sides:
 * EffectTimings gives the exact look at a chosen age, while clock checks stop just short of an
 * effect's end and then just past it.
 */
#include "presentation/EffectsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/StatsManager.h"
#include "platform/Clock.h"
#include "platform/EngineTest.h"
#include "platform/Random.h"
#include "presentation/EffectTimings.h"

namespace {

class EffectsManagerTest : public EngineTest {
protected:
    static EffectsManager& Effects() { return EffectsManager::Instance(); }
    // Frame time in small frames, as a window would pass it.
    static void Pass(float a_Seconds) {
        // The loop stops half a frame early, so it advances by the nearest whole number of frames.
        // Pass(0.02f) gives two frames: 0.005 and 0.015 are below 0.02, 0.025 is not. The half
        // frame also absorbs the rounding that builds up in passed, which could otherwise add a
        // frame. Pass(0.0f) advances nothing.
        constexpr float kFrame = 0.01f;
        for (float passed = 0.0f; passed + kFrame * 0.5f < a_Seconds; passed += kFrame) {
            platform::Clock::Get().Advance(kFrame);
        }
    }
    // Returns the texts in the order of the manager's list, so comparing the result checks order
    // and repeats as well as content.
    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const EffectsManager::FloatingMessage& message : Effects().m_FloatingMessages) {
            texts.push_back(message.m_Text);
        }
        return texts;
    }
    // Writes the stat directly, so a test needs no modifier or wave to make the run invincible.
    static void SetInvincible(int a_Waves) {
        StatsManager::Instance().m_Stats.m_InvincibleForWaves = a_Waves;
    }
};

TEST_F(EffectsManagerTest, AMessageAlreadyShownIsNotRepeatedUnlessDuplicatesAreAllowed) {
    struct Case {
        const char* m_Name;
        const char* m_Second;
        bool m_AllowDuplicates;
        float m_SecondsBetween;
        std::vector<std::string> m_Shown;
    };
    // The first and last cases expect the same list for different reasons. In the first, the
    // second message is refused. In the last, 2.0 s is longer than the longest duration of 1.75 s,
    // so the first message has gone and the one left must be the second; had that been refused,
    // the list would be empty.
    const std::vector<Case> cases{
        {"the same text in the same frame", "Not enough gold", false, 0.0f, {"Not enough gold"}},
        {"the same text allowed twice",
         "Not enough gold",
         true,
         0.0f,
         {"Not enough gold", "Not enough gold"}},
        {"another text", "Wave complete", false, 0.0f, {"Not enough gold", "Wave complete"}},
        {"the same text once the first has gone",
         "Not enough gold",
         false,
         2.0f,
         {"Not enough gold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        Effects().Clear();
        Effects().PlayFloatingMessage("Not enough gold", false);
        Pass(c.m_SecondsBetween);
        Effects().PlayFloatingMessage(c.m_Second, c.m_AllowDuplicates);
        EXPECT_EQ(Texts(), c.m_Shown);
    }
}

TEST_F(EffectsManagerTest, MessagesStackBelowThoseOnScreenAndEachGoesAfterItsDuration) {
    for (const char* text : {"one", "two", "three"}) {
        Effects().PlayFloatingMessage(text, false);
    }
    const std::vector<EffectsManager::FloatingMessage> shown = Effects().m_FloatingMessages;
    ASSERT_EQ(shown.size(), 3u);
    // Messages start at height 2.5 and each one already showing puts the next 0.8 lower: 2.5, 1.7,
    // 0.9.
    EXPECT_FLOAT_EQ(shown[0].m_Position.y, 2.5f);
    EXPECT_FLOAT_EQ(shown[1].m_Position.y, 2.5f - 0.8f);
    // The third stands 1.6 below the first.
    EXPECT_FLOAT_EQ(shown[0].m_Position.y - shown[2].m_Position.y, 1.6f);
    EXPECT_FLOAT_EQ(shown[2].m_Position.z, -5.0f);
    for (const EffectsManager::FloatingMessage& message : shown) {
        // The duration is drawn per message, so only its range can be checked. The waits below are
        // chosen around that range.
        EXPECT_GE(message.m_Duration, 1.4f);
        EXPECT_LE(message.m_Duration, 1.75f);
    }

    // 1.35 s is under the shortest duration of 1.4, so nothing may have gone yet. The further 0.45
    // s makes 1.8, past the longest of 1.75, so nothing may be left.
    Pass(1.35f);
    EXPECT_EQ(Texts().size(), 3u);
    Pass(0.45f);
    EXPECT_TRUE(Effects().m_FloatingMessages.empty());

    // Each goes by its own duration, not with the others.
    Effects().PlayFloatingMessage("early", false);
    // When the second wait ends, "early" is 1.8 s old and past the longest duration, while "late"
    // is 0.8 s old and short of the shortest. The outcome is therefore the same whatever durations
    // were drawn.
    Pass(1.0f);
    Effects().PlayFloatingMessage("late", false);
    // "early" is still on screen, so "late" takes the second place: 2.5 - 0.8 = 1.7.
    EXPECT_FLOAT_EQ(Effects().m_FloatingMessages.back().m_Position.y, 1.7f);
    Pass(0.8f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"late"}));
    // Placed by how many are on screen: below the one still showing.
    Effects().PlayFloatingMessage("next", false);
    EXPECT_FLOAT_EQ(Effects().m_FloatingMessages.back().m_Position.y, 1.7f);
}

TEST_F(EffectsManagerTest, DestroyingAMessageRemovesOnlyThatOne) {
    Effects().PlayFloatingMessage("a", true);
    Effects().PlayFloatingMessage("a", true);
    // A copy, because destroying the message takes it out of the list and a reference into the
    // list would no longer be valid.
    const EffectsManager::FloatingMessage first = Effects().m_FloatingMessages.front();
    Effects().DestroyFloatingMessage(first);
    // The two messages have the same text, so only the id tells them apart. Destroying the first
    // again must find nothing; a match by text would remove the second here.
    Effects().DestroyFloatingMessage(first);
    ASSERT_EQ(Effects().m_FloatingMessages.size(), 1u);
    EXPECT_NE(Effects().m_FloatingMessages[0].m_Id, first.m_Id);
}

TEST_F(EffectsManagerTest, EachBurstEmitsItsCountAtItsPoint) {
    using Play = std::function<void(EffectsManager&)>;
    struct Case {
        const char* m_Name;
        Play m_Play;
        // The fewest and most particles a burst may have, counted by its velocities. They are
        // equal where the count is fixed and differ for ice and ballista, whose counts are drawn.
        int m_Least;
        int m_Most;
        float m_Height;
    };
    // The x and z match the cell {1, 2} used by the tile effects, so one position check serves
    // effects given a cell and effects given a point. Only the height differs: 0.2 or 0.02 for a
    // cell, the point's own 0.5 otherwise.
    const platform::Vec3 point{1.0f, 0.5f, 2.0f};
    const std::vector<Case> cases{
        {"tile drag",
         [](EffectsManager& a_E) {
             a_E.PlayTileDragEffect({1, 2});
         },
         1, 1, 0.2f},
        {"placement",
         [](EffectsManager& a_E) {
             a_E.PlayPlacementEffect({1, 2});
         },
         1, 1, 0.02f},
        {"destruction",
         [](EffectsManager& a_E) {
             a_E.PlayTileDestructionEffect({1, 2});
         },
         8, 8, 0.02f},
        {"sell-off",
         [](EffectsManager& a_E) {
             a_E.PlayTileSellOffEffect({1, 2});
         },
         6, 6, 0.02f},
        {"dust", [&](EffectsManager& a_E) { a_E.PlayPlacementDustEffect(point); }, 5, 5, 0.5f},
        {"hit", [&](EffectsManager& a_E) { a_E.PlayHitEffect(point); }, 1, 1, 0.5f},
        {"ice", [&](EffectsManager& a_E) { a_E.PlayIceEffect(point); }, 2, 3, 0.5f},
        {"ballista", [&](EffectsManager& a_E) { a_E.PlayBallistaImpactEffect(point); }, 3, 7, 0.5f},
        {"wave spawn", [&](EffectsManager& a_E) { a_E.PlayWaveSpawnEffect(point); }, 6, 6, 0.5f},
        {"enemy spawn", [&](EffectsManager& a_E) { a_E.PlayEnemySpawnEffect(point); }, 1, 1, 0.5f},
        {"shockwave", [&](EffectsManager& a_E) { a_E.PlayShockwaveEffect(point); }, 1, 1, 0.5f},
        {"life loss", [&](EffectsManager& a_E) { a_E.PlayLifeLossEffect(point); }, 1, 1, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Random counts are checked over many draws.
        for (int i = 0; i < 40; ++i) {
            // Cleared before each draw, so that m_Bursts[0] is the burst just played. The
            // reference taken below is good only until the next clear.
            Effects().Clear();
            c.m_Play(Effects());
            ASSERT_EQ(Effects().m_Bursts.size(), 1u);
            const EffectsManager::ParticleBurst& burst = Effects().m_Bursts[0];
            EXPECT_GE(static_cast<int>(burst.m_Velocities.size()), c.m_Least);
            EXPECT_LE(static_cast<int>(burst.m_Velocities.size()), c.m_Most);
            EXPECT_FLOAT_EQ(burst.m_Position.y, c.m_Height);
            EXPECT_FLOAT_EQ(burst.m_Position.x, 1.0f);
            EXPECT_FLOAT_EQ(burst.m_Position.z, 2.0f);
        }
    }
    Effects().Clear();
    const platform::Colour ghost{0.1f, 0.2f, 0.3f, 1.0f};
    // The two points are 4 apart on x and the three bursts stand at x = 0, 1 and 2, counted from
    // the second point towards the first. Nothing is placed beyond the middle.
    Effects().PlayBlinkEffect({4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, ghost);
    ASSERT_EQ(Effects().m_Bursts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(Effects().m_Bursts[i].m_Position.x, static_cast<float>(i));
        EXPECT_EQ(Effects().m_Bursts[i].m_Colour, ghost);
        EXPECT_EQ(Effects().m_Bursts[i].m_Velocities.size(), 1u);
    }
    // The extra 0.02 s is two of Pass's frames, so rounding cannot leave the bursts a moment short
    // of their end.
    Pass(EffectsManager::kParticleSeconds + 0.02f);
    EXPECT_TRUE(Effects().m_Bursts.empty());
}

TEST_F(EffectsManagerTest, AnInvincibleRunShowsNoCrystalBurstLifeLossOrVignette) {
    const platform::Vec3 crystal{2.0f, 0.0f, 0.0f};
    // The vulnerable round runs first, so the invincible round also depends on Clear removing its
    // bursts and hiding its vignette.
    for (const int invincible : {0, 1}) {
        SCOPED_TRACE(invincible);
        Effects().Clear();
        SetInvincible(invincible);
        Effects().PlayCrystalDamageEffect(crystal);
        Effects().PlayLifeLossEffect(crystal);
        Effects().PlayLifeLossVignetteEffect();
        if (invincible > 0) {
            EXPECT_TRUE(Effects().m_Bursts.empty());
            EXPECT_FALSE(Effects().IsVignetteShown());
            continue;
        }
        std::vector<std::string> kinds;
        for (const EffectsManager::ParticleBurst& burst : Effects().m_Bursts) {
            kinds.push_back(std::string(GetBurstKindName(burst.m_Kind)) + " " +
                            std::to_string(burst.m_Velocities.size()));
        }
        // The list follows the order of play. The first three bursts come from the one crystal
        // damage call, and the last from the life loss call.
        EXPECT_EQ(kinds, (std::vector<std::string>{"CrystalDamage 5", "CrystalDamageCentre 3",
                                                   "Shockwave 1", "LifeLoss 1"}));
        // The crystal stands at height 0, so its burst is raised by 0.3.
        EXPECT_FLOAT_EQ(Effects().m_Bursts[0].m_Position.y, 0.3f);
        EXPECT_TRUE(Effects().IsVignetteShown());
    }
}

TEST_F(EffectsManagerTest, TheVignetteFadesInHoldsAndFadesOutThenHides) {
    struct Case {
        float m_Age;
        float m_Opacity;
    };
    // Opacity climbs to 0.5 in 0.075 s, holds until 0.225 and falls to 0 over the next 0.4 s. Half
    // way up, at 0.0375, it is 0.25; half way down, at 0.225 + 0.2 = 0.425, it is 0.25 again.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.0375f, 0.25f}, Case{0.075f, 0.5f},
                          Case{0.225f, 0.5f}, Case{0.425f, 0.25f}, Case{0.625f, 0.0f}}) {
        SCOPED_TRACE(c.m_Age);
        EXPECT_NEAR(EffectTimings::GetVignetteOpacity(c.m_Age), c.m_Opacity, 1e-5f);
    }
    Effects().PlayLifeLossVignetteEffect();
    // 0.6 s is just inside the 0.625 s the vignette lasts, and the further 0.03 s takes it past.
    Pass(0.6f);
    EXPECT_TRUE(Effects().IsVignetteShown());
    Pass(0.03f);
    EXPECT_FALSE(Effects().IsVignetteShown());
}

TEST_F(EffectsManagerTest, AResourcePopUpRisesScalesOutAndGoesAfterItsDrawnTime) {
    Effects().PlayResourceCollectionEffect(Resource::Coins, 3, {1.0f, 0.0f, 1.0f});
    ASSERT_EQ(Effects().m_ResourcePopups.size(), 1u);
    const EffectsManager::ResourcePopup popup = Effects().m_ResourcePopups[0];
    // The amount comes first, then the sprite tag of the resource.
    EXPECT_EQ(popup.m_Text, "3<sprite=1>");
    EXPECT_GE(popup.m_ExtraSeconds, 0.0f);
    EXPECT_LE(popup.m_ExtraSeconds, 0.15f);
    EXPECT_GE(popup.m_Drift, -0.2f);
    EXPECT_LE(popup.m_Drift, 0.2f);

    // A fixed extra time in place of the drawn one, so the looks below have exact values. The
    // whole life is then 0.8 + 0.1 = 0.9 s.
    const float extra = 0.1f;
    using EffectTimings::GetResourcePopupLook;
    EXPECT_FLOAT_EQ(GetResourcePopupLook(0.15f, extra, 0.2f).m_Scale, 0.5f);
    EXPECT_FLOAT_EQ(GetResourcePopupLook(0.5f, extra, 0.2f).m_Scale, 1.0f);
    // Scaling out from 0.65 + r over 0.15 s.
    EXPECT_NEAR(GetResourcePopupLook(0.825f, extra, 0.2f).m_Scale, 0.5f, 1e-5f);
    // 0.45 s is half the 0.9 s life, so the drift has covered half of its 0.2.
    EXPECT_NEAR(GetResourcePopupLook(0.45f, extra, 0.2f).m_RiseY, 0.3f, 1e-5f);
    EXPECT_NEAR(GetResourcePopupLook(0.45f, extra, 0.2f).m_DriftX, 0.1f, 1e-5f);
    EXPECT_NEAR(GetResourcePopupLook(0.9f, extra, 0.2f).m_Scale, 0.0f, 1e-5f);

    // 0.79 s is just under the shortest life, which has no extra time at all.
    Pass(0.79f);
    EXPECT_EQ(Effects().m_ResourcePopups.size(), 1u);
    // Waits out the rest of this pop-up's own life. Pass may round that down by up to half a
    // frame, which the extra 0.02 s covers.
    Pass(0.8f + popup.m_ExtraSeconds - 0.79f + 0.02f);
    EXPECT_TRUE(Effects().m_ResourcePopups.empty());
}

TEST_F(EffectsManagerTest, APathSweepVisitsEachTileAndEachHalfwayPointThenGoes) {
    const std::vector<platform::Vec3> tiles{
        {0.0f, 0.0f, 0.0f}, {1.0f, 0.1f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    Effects().PlayPathEffect(tiles, {0.2f, 0.4f, 0.9f, 1.0f});
    // An empty path must add no sweep at all, so the count below stays at one.
    Effects().PlayPathEffect({}, {});
    ASSERT_EQ(Effects().m_PathSweeps.size(), 1u);
    const std::vector<platform::Vec3>& points = Effects().m_PathSweeps[0].m_Points;
    // Three tiles give three points and two halfway points. They are lifted by 0.05: the first is
    // at 0 + 0.05, the halfway point at (0 + 0.1) / 2 + 0.05 = 0.1, and the second tile at 0.1 +
    // 0.05 = 0.15.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_FLOAT_EQ(points[0].y, 0.05f);
    EXPECT_FLOAT_EQ(points[1].x, 0.5f);
    EXPECT_FLOAT_EQ(points[1].y, 0.1f);
    EXPECT_FLOAT_EQ(points[2].y, 0.15f);
    // Five emits 0.05 s apart, then half a second.
    Pass(0.74f);
    EXPECT_EQ(Effects().m_PathSweeps.size(), 1u);
    // Five steps of 0.05 and the half second make 0.75 s: the sweep is still there at 0.74 and
    // gone at 0.76.
    Pass(0.02f);
    EXPECT_TRUE(Effects().m_PathSweeps.empty());
}

// Effects draw only from their own generator: neither the game's nor the engine's cosmetic one,
// which steers some shots, moves when they play.
TEST_F(EffectsManagerTest, EffectsLeaveTheGameAndCosmeticGeneratorsAlone) {
    // The whole states are compared, not a next number, since drawing a number to compare would
    // itself move the generator.
    const platform::Random::State global = platform::Random::Global().GetState();
    const platform::Random::State cosmetic = platform::Random::Cosmetic().GetState();
    EffectsManager& effects = Effects();
    effects.PlayFloatingMessage("a", false);
    effects.PlayResourceCollectionEffect(Resource::Coins, 1, {});
    effects.PlayIceEffect({});
    effects.PlayBallistaImpactEffect({});
    effects.PlayTileDestructionEffect({0, 0});
    effects.PlayCrystalDamageEffect({});
    // Runs the effects on as well, so that a draw made while they play would be caught like one
    // made when they start.
    Pass(1.0f);
    EXPECT_EQ(platform::Random::Global().GetState(), global);
    EXPECT_EQ(platform::Random::Cosmetic().GetState(), cosmetic);
}

}  // namespace
