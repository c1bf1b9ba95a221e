/*
 * Checks the volumes, fades, mute switches and clip choice of AudioManager by reading what a
 * silent backend recorded. Tests write preferences, call the manager, and move the Clock in frames
 * of 0.05 s so that fades and delayed sounds progress. Loops are checked by their clip, volume and
 * paused state, single sounds by the list of played clips. The fixture puts a new manager template
 * and the backend in place before each test, and detaches the backend before the base fixture
 * tears down.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "persistence/InventoryManager.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/EngineTest.h"
#include "platform/Random.h"
#include "platform/SilentAudioBackend.h"
#include "presentation/AudioManager.h"

namespace {

using platform::AudioLoop;

// A fresh manager on the silent backend, with its own preferences.
class AudioManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioManager::SetTemplate(std::make_unique<AudioManager>());
        AudioManager::SetSoundFolder("");
        AudioManager::SetBackend(m_Backend);
    }
    void TearDown() override {
        AudioManager::SetBackend(nullptr);
        EngineTest::TearDown();
    }

    // Writes just the saved preference; the level test then calls SetAmbienceLevel on the manager
    // to have it applied.
    static void SetAmbianceLevel(int a_Level) {
        InventoryManager::Instance().m_PreferencesSaveData.m_AmbianceLevel = a_Level;
    }
    static void Step(float a_Seconds) {
        // Adding 0.5 rounds to the nearest frame. A plain cast could lose one when the division
        // lands just under a whole number, and some checks below hinge on a single frame.
        const int frames = static_cast<int>(a_Seconds / 0.05f + 0.5f);
        platform::Clock::Get().RunFrames(frames, 0.05f);
    }
    std::size_t NumPlayed() const { return m_Backend->GetPlayedClips().size(); }

    platform::ScopedDataFolder m_Folder;
    // Shared with the manager, so the recorded clips can still be read after the backend has been
    // detached.
    std::shared_ptr<platform::SilentAudioBackend> m_Backend =
        std::make_shared<platform::SilentAudioBackend>();
};

TEST_F(AudioManagerTest, TheAmbienceAndDrumsFollowTheAmbienceLevel) {
    struct Case {
        int m_Level;
        float m_Ambience;
        float m_Drums;
    };
    // The level is clamped to 0 to 10 and taken as tenths: 5 gives drums at 0.5 and ambience at
    // 0.5 * 0.3 = 0.15, 14 counts as 10 and -2 as 0.
    for (const Case& test : {Case{10, 0.3f, 1.0f}, Case{5, 0.15f, 0.5f}, Case{0, 0.0f, 0.0f},
                             Case{14, 0.3f, 1.0f}, Case{-2, 0.0f, 0.0f}}) {
        SCOPED_TRACE(test.m_Level);
        SetAmbianceLevel(test.m_Level);
        AudioManager& audio = AudioManager::Get();
        audio.SetAmbienceLevel();
        EXPECT_FLOAT_EQ(audio.GetAmbienceLevel(), test.m_Ambience);
        // Level 5 takes one clip and the other levels take the second, so the first three rounds
        // change the clip and the last two ask for the one already chosen.
        audio.CrossFadeAmbience(test.m_Level % 2 == 0 ? "a.wav" : "b.wav");
        audio.SetDrumLoopEnabled(true);
        // Longer than the drums' fade of 1.5 s, so the volume has settled.
        Step(2.0f);
        EXPECT_FLOAT_EQ(audio.GetDrumVolume(), test.m_Drums);
        EXPECT_FLOAT_EQ(m_Backend->GetLoop(AudioLoop::Drums).m_Volume, test.m_Drums);
        audio.SetDrumLoopEnabled(false);
        Step(2.0f);
    }
}

TEST_F(AudioManagerTest, TheDrumsWaitPausedAndFadeInAndOutOverOneAndAHalfSeconds) {
    SetAmbianceLevel(10);
    AudioManager& audio = AudioManager::Get();
    EXPECT_EQ(m_Backend->GetLoop(AudioLoop::Drums).m_Clip, "drum_loop.wav");
    EXPECT_TRUE(m_Backend->GetLoop(AudioLoop::Drums).m_Paused);

    audio.SetDrumLoopEnabled(true);
    EXPECT_FALSE(m_Backend->GetLoop(AudioLoop::Drums).m_Paused);
    EXPECT_FLOAT_EQ(audio.GetDrumVolume(), 0.0f);
    // 15 of the fade's 30 frames, so the volume is halfway.
    Step(0.75f);
    EXPECT_NEAR(audio.GetDrumVolume(), 0.5f, 1e-4f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(audio.GetDrumVolume(), 1.0f);

    // Disabling starts from the full volume whatever the fade had reached, and pauses at the end.
    audio.SetDrumLoopEnabled(false);
    // 29 of 30 frames: the drums are still faintly audible and must not be paused yet. The last
    // frame brings both the silence and the pause.
    Step(1.45f);
    EXPECT_GT(audio.GetDrumVolume(), 0.0f);
    EXPECT_FALSE(m_Backend->GetLoop(AudioLoop::Drums).m_Paused);
    Step(0.05f);
    EXPECT_FLOAT_EQ(audio.GetDrumVolume(), 0.0f);
    EXPECT_TRUE(m_Backend->GetLoop(AudioLoop::Drums).m_Paused);

    // A wave starting during the fade out restarts the fade in from silence.
    audio.SetDrumLoopEnabled(true);
    Step(0.5f);
    // No frame passes between the two calls, so the fade out never reaches its end, and the pause
    // it would have brought must not happen.
    audio.SetDrumLoopEnabled(false);
    audio.SetDrumLoopEnabled(true);
    EXPECT_FLOAT_EQ(audio.GetDrumVolume(), 0.0f);
    EXPECT_FALSE(m_Backend->GetLoop(AudioLoop::Drums).m_Paused);
}

TEST_F(AudioManagerTest, TheAmbienceCrossFadesToANewClipOnly) {
    SetAmbianceLevel(10);
    AudioManager& audio = AudioManager::Get();
    audio.SetAmbienceLevel();
    audio.CrossFadeAmbience("menu.wav");
    Step(1.4f);
    EXPECT_EQ(m_Backend->GetLoop(AudioLoop::AmbienceB).m_Clip, "menu.wav");
    EXPECT_FLOAT_EQ(m_Backend->GetLoop(AudioLoop::AmbienceB).m_Volume, 0.3f);

    audio.CrossFadeAmbience("island.wav");
    // Half of a 1.4 s fade: the new clip has risen to 0.15 on loop A while the old one has sunk
    // from 0.3 to 0.15 on loop B.
    Step(0.7f);
    EXPECT_NEAR(m_Backend->GetLoop(AudioLoop::AmbienceA).m_Volume, 0.15f, 1e-4f);
    EXPECT_NEAR(m_Backend->GetLoop(AudioLoop::AmbienceB).m_Volume, 0.15f, 1e-4f);
    // The same clip again changes nothing.
    audio.CrossFadeAmbience("island.wav");
    // Finishes the fade begun before the repeated call. Had that call started it again, both loops
    // would still be halfway.
    Step(0.7f);
    EXPECT_EQ(m_Backend->GetLoop(AudioLoop::AmbienceB).m_Clip, "");
    EXPECT_EQ(m_Backend->GetLoop(AudioLoop::AmbienceA).m_Clip, "island.wav");
    EXPECT_FLOAT_EQ(m_Backend->GetLoop(AudioLoop::AmbienceA).m_Volume, 0.3f);

    // Muting the ambience silences both loops; the level stays what the preferences say.
    audio.SetDrumLoopEnabled(true);
    Step(1.5f);
    // Takes effect at once, without a frame in between.
    audio.SetMuteAmbience(true);
    EXPECT_FLOAT_EQ(m_Backend->GetLoop(AudioLoop::AmbienceA).m_Volume, 0.0f);
    EXPECT_FLOAT_EQ(m_Backend->GetLoop(AudioLoop::Drums).m_Volume, 0.0f);
    EXPECT_FLOAT_EQ(audio.GetAmbienceLevel(), 0.3f);
}

TEST_F(AudioManagerTest, ASoundPicksOneClipOfItsKindUniformlyFromItsOwnGenerator) {
    InventoryManager::Instance().m_PreferencesSaveData.m_EffectsLevel = 5;
    AudioManager& audio = AudioManager::Get();
    // Both states are saved before the first sound and compared after the last, so a single draw
    // from either generator would show.
    const platform::Random::State global = platform::Random::Global().GetState();
    const platform::Random::State cosmetic = platform::Random::Cosmetic().GetState();
    constexpr int kPlays = 3000;
    std::array<int, kSoundVariants> counts{};
    for (int i = 0; i < kPlays; ++i) {
        audio.PlaySound(SoundKind::CoinsGained);
    }
    ASSERT_EQ(NumPlayed(), static_cast<std::size_t>(kPlays));
    for (const platform::SilentAudioBackend::Clip& clip : m_Backend->GetPlayedClips()) {
        ASSERT_EQ(clip.m_Clip.rfind("coins_gained_", 0), 0u) << clip.m_Clip;
        // The prefix "coins_gained_" has 13 characters, so index 13 is the variant's digit. With
        // at(), a digit beyond the number of variants throws instead of writing outside the array.
        counts.at(static_cast<std::size_t>(clip.m_Clip[13] - '0')) += 1;
        EXPECT_FLOAT_EQ(clip.m_Volume, 0.5f);
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, kPlays / kSoundVariants, 100);
    }
    // Sound never moves a generator the game or its decorations draw from.
    EXPECT_EQ(platform::Random::Global().GetState(), global);
    EXPECT_EQ(platform::Random::Cosmetic().GetState(), cosmetic);
}

TEST_F(AudioManagerTest, MutedOrHeadlessASoundPlaysNothingAndDrawsNothing) {
    AudioManager& audio = AudioManager::Get();
    audio.SetMuteSounds(true);
    EXPECT_TRUE(InventoryManager::Instance().m_PreferencesSaveData.m_EffectsMuted);
    audio.PlaySound(SoundKind::Hit);
    audio.PlaySound(SoundKind::Hit, 0.1f);
    audio.PlayClip("hit_0.wav");
    // Long enough for the sound delayed by 0.1 s to have played, had it been accepted.
    Step(0.5f);
    EXPECT_EQ(NumPlayed(), 0u);

    // The next sound unmuted is the first the generator would have given.
    audio.SetMuteSounds(false);
    audio.PlaySound(SoundKind::Hit);
    // Must have the same seed as the manager's own generator. Its first draw then names the
    // expected clip, and a draw made by one of the muted calls would have shifted the result.
    platform::Random fresh(0x50d5);
    ASSERT_EQ(NumPlayed(), 1u);
    EXPECT_EQ(m_Backend->GetPlayedClips()[0].m_Clip,
              "hit_" + std::to_string(fresh.Range(0, 3)) + ".wav");

    // Without a backend the calls must still be accepted; the count stays at 1 on the detached
    // one.
    AudioManager::SetBackend(nullptr);
    audio.PlaySound(SoundKind::Hit);
    audio.SetDrumLoopEnabled(true);
    audio.CrossFadeAmbience("menu.wav");
    Step(2.0f);
    EXPECT_EQ(NumPlayed(), 1u);
}

// The settings screen's switches are the ones the sound obeys.
TEST_F(AudioManagerTest, TheMuteSwitchesComeFromTheSettings) {
    InventoryManager& inventory = InventoryManager::Instance();
    inventory.SetEffectsMuted(true);
    inventory.SetAmbianceMuted(false);
    AudioManager& audio = AudioManager::Get();
    // Carries the switches from the settings into the manager; SetMuteAmbience below goes the
    // other way and writes to the preferences.
    audio.LoadPreferences();
    EXPECT_TRUE(audio.m_MuteSounds);
    EXPECT_FALSE(audio.m_MuteAmbience);
    audio.SetMuteAmbience(true);
    EXPECT_TRUE(inventory.m_PreferencesSaveData.m_AmbianceMuted);
}

TEST_F(AudioManagerTest, ADelayedSoundPlaysOnceItsTimeHasPassed) {
    AudioManager& audio = AudioManager::Get();
    audio.PlaySound(SoundKind::WaveComplete, 0.5f);
    // Nine of the ten frames that make up 0.5 s; the tenth plays the sound.
    Step(0.45f);
    EXPECT_EQ(NumPlayed(), 0u);
    Step(0.05f);
    ASSERT_EQ(NumPlayed(), 1u);
    EXPECT_EQ(m_Backend->GetPlayedClips()[0].m_Clip.rfind("wave_complete_", 0), 0u);

    // Muted while it waits: it never plays.
    audio.PlaySound(SoundKind::WaveComplete, 0.5f);
    // Muting throws away the waiting sound. If the switch were looked at just when the sound is
    // due, it would play, because it is off again by then.
    audio.SetMuteSounds(true);
    audio.SetMuteSounds(false);
    Step(1.0f);
    EXPECT_EQ(NumPlayed(), 1u);
}

}  // namespace
