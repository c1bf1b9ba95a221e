/*
 * Checks the player's preferences: the ranges their setters and loading keep, when a change is
 * written, and who is told of it. A setter changes m_PreferencesSaveData, which goes as JSON text
 * into one entry of the preference store, and Restart reads that entry back. The tests compare the
 * held record with the stored one, and replace the manager's callbacks with lambdas that count or
 * record calls.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "InventoryFixture.h"
#include "platform/Localisation.h"
#include "platform/PreferenceStore.h"

namespace persistence_test {
namespace {

using Setting = InventoryManager::MobileGraphicsSetting;

class InventoryPreferencesTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // OnCreated comes before the counters are set, since a first start writes its own defaults
        // and those writes must not be counted.
        Inventory().OnCreated();
        Inventory().m_ApplyPreferences = [this](const PreferencesSaveData&) { ++m_Applied; };
        m_Writes = 0;
    }

    // Reads the entry straight from the store, past the manager, so a test can compare what was
    // written with what is held. Text that does not parse fails the test but does not stop it.
    static PreferencesSaveData Stored() {
        PreferencesSaveData stored;
        EXPECT_TRUE(platform::FromJsonText(
            platform::PreferenceStore::Get().GetString(InventoryManager::kPreferencesKey), stored));
        return stored;
    }

    int m_Applied = 0;
};

TEST_F(InventoryPreferencesTest, LevelsStayInTheirRanges) {
    using Operation = std::function<void(InventoryManager&)>;
    // One operation on default preferences, and the one field to look at afterwards. The getters
    // turn each field into an int, so levels, indices and the graphics enum share a table.
    struct Case {
        const char* m_Name;
        Operation m_Operation;
        std::function<int(const PreferencesSaveData&)> m_Value;
        int m_Expected;
    };
    const auto ambiance = [](const PreferencesSaveData& a_P) { return a_P.m_AmbianceLevel; };
    const auto effects = [](const PreferencesSaveData& a_P) { return a_P.m_EffectsLevel; };
    const auto graphics = [](const PreferencesSaveData& a_P) {
        return static_cast<int>(a_P.m_MobileGraphicsSetting);
    };
    const auto antiAliasing = [](const PreferencesSaveData& a_P) {
        return a_P.m_AntiAliasingLevel;
    };
    const auto shadows = [](const PreferencesSaveData& a_P) { return a_P.m_ShadowQualityLevel; };
    const auto resolution = [](const PreferencesSaveData& a_P) {
        return a_P.m_ScreenResolutionIndex;
    };
    // The numbers follow from the defaults: ambiance and effects 10, graphics 1, anti-aliasing 0,
    // shadows 2. So ambiance 10 - 3 gives 7 and 10 - 15 stops at 0, while shadows 2 + 9 stops at
    // 4. A change of the graphics setting reaches anti-aliasing as well: going up to 2 sets it to
    // 1, staying at 1 leaves it 0.
    const Case cases[] = {
        {"ambiance up", [](auto& a_I) { a_I.ChangeAmbianceLevel(5); }, ambiance, 10},
        {"ambiance down", [](auto& a_I) { a_I.ChangeAmbianceLevel(-3); }, ambiance, 7},
        {"ambiance far down", [](auto& a_I) { a_I.ChangeAmbianceLevel(-15); }, ambiance, 0},
        {"effects far down", [](auto& a_I) { a_I.ChangeEffectsLevel(-11); }, effects, 0},
        {"graphics up", [](auto& a_I) { a_I.ChangeMobileGraphicsSetting(1); }, graphics, 2},
        {"graphics far up", [](auto& a_I) { a_I.ChangeMobileGraphicsSetting(5); }, graphics, 2},
        {"graphics far down", [](auto& a_I) { a_I.ChangeMobileGraphicsSetting(-5); }, graphics, 0},
        {"high smooths edges", [](auto& a_I) { a_I.ChangeMobileGraphicsSetting(1); }, antiAliasing,
         1},
        {"medium does not", [](auto& a_I) { a_I.ChangeMobileGraphicsSetting(0); }, antiAliasing, 0},
        {"anti-aliasing set", [](auto& a_I) { a_I.SetAntiAliasingLevel(2); }, antiAliasing, 2},
        {"anti-aliasing too high", [](auto& a_I) { a_I.SetAntiAliasingLevel(7); }, antiAliasing, 3},
        {"anti-aliasing below", [](auto& a_I) { a_I.ChangeAntiAliasingLevel(-1); }, antiAliasing,
         0},
        {"shadows up", [](auto& a_I) { a_I.ChangeShadowQuality(1); }, shadows, 3},
        {"shadows far up", [](auto& a_I) { a_I.ChangeShadowQuality(9); }, shadows, 4},
        {"shadows off", [](auto& a_I) { a_I.ChangeShadowQuality(-9); }, shadows, 0},
        {"no resolutions", [](auto& a_I) { a_I.SetScreenResolution(2); }, resolution, 0},
        {"resolution",
         [](auto& a_I) {
             // Set inside the operation, because the loop puts the count back to 0 before each
             // case. With 3 resolutions the valid indices are 0 to 2, so 5 becomes 2 and -1
             // becomes 0.
             a_I.m_NumScreenResolutions = 3;
             a_I.SetScreenResolution(1);
         },
         resolution, 1},
        {"resolution too high",
         [](auto& a_I) {
             a_I.m_NumScreenResolutions = 3;
             a_I.SetScreenResolution(5);
         },
         resolution, 2},
        {"resolution below",
         [](auto& a_I) {
             a_I.m_NumScreenResolutions = 3;
             a_I.SetScreenResolution(-1);
         },
         resolution, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Stored too: an operation that changes nothing writes nothing, so the entry must not
        // hold the case before.
        Inventory().m_PreferencesSaveData = {};
        ASSERT_TRUE(Inventory().SavePreferencesData());
        // Clears the count a resolution case before may have left; with no resolutions known, any
        // index asked for ends as 0.
        Inventory().m_NumScreenResolutions = 0;
        c.m_Operation(Inventory());
        EXPECT_EQ(c.m_Value(Inventory().m_PreferencesSaveData), c.m_Expected);
        // This must hold as well for an operation that changed nothing, where the entry is the one
        // saved just above.
        EXPECT_EQ(Stored(), Inventory().m_PreferencesSaveData);
    }
}

TEST_F(InventoryPreferencesTest, WritesOnlyWhatChangesButAppliesEveryTime) {
    // None of these four calls alters the record: two add 0, effects are already at their top of
    // 10, and no resolution is known. So there is no write, yet three of the calls still reach
    // m_ApplyPreferences.
    Inventory().ChangeAmbianceLevel(0);
    Inventory().ChangeEffectsLevel(1);
    Inventory().ChangeMobileGraphicsSetting(0);
    Inventory().SetScreenResolution(3);
    EXPECT_EQ(m_Writes, 0);
    EXPECT_EQ(m_Applied, 3);

    // Each of these eight calls moves a setting away from its default, so each makes one write.
    Inventory().ToggleFullScreen();
    Inventory().SetVSync(true);
    Inventory().SetScreenShake(false);
    Inventory().SetCloudsEnabled(false);
    Inventory().SetFastForwardEnabled(true);
    Inventory().SetTutorialEnabled(false);
    Inventory().SetKeyboardInputEnabled(false);
    Inventory().SaveLocale("fr");
    EXPECT_EQ(m_Writes, 8);

    // The values are given by position, so they must follow the declaration order of the struct.
    // The first six are still the defaults, as the calls at the top changed nothing.
    const PreferencesSaveData expected = {
        10, 10, Setting::Medium, 0, 2, 0, false, true, false, true, false, false, false, "fr"};
    EXPECT_EQ(Inventory().m_PreferencesSaveData, expected);
    EXPECT_EQ(Restart().m_PreferencesSaveData, expected);
}

TEST_F(InventoryPreferencesTest, LoadedValuesOutOfRangeAreBroughtBack) {
    // Written past the setters, so it is loading itself that must bring the values back: 99 to 10,
    // -4 to 0, 7 to High, 12 to 3 and -1 to 0.
    platform::PreferenceStore::Get().SetString(
        "Preferences",
        R"({"m_AmbianceLevel": 99, "m_EffectsLevel": -4, "m_MobileGraphicsSetting": 7,
            "m_AntiAliasingLevel": 12, "m_ShadowQualityLevel": -1})");
    const PreferencesSaveData& loaded = Restart().m_PreferencesSaveData;
    EXPECT_EQ(loaded.m_AmbianceLevel, 10);
    EXPECT_EQ(loaded.m_EffectsLevel, 0);
    EXPECT_EQ(loaded.m_MobileGraphicsSetting, Setting::High);
    EXPECT_EQ(loaded.m_AntiAliasingLevel, 3);
    EXPECT_EQ(loaded.m_ShadowQualityLevel, 0);
    // The derived values must come from the corrected levels: level 3 gives 8 samples, and effects
    // level 0 gives silence.
    EXPECT_EQ(Inventory().GetAntiAliasingSampleCount(), 8);
    EXPECT_EQ(Inventory().GetEffectsVolume(), 0.0f);
}

// The sound settings keep their level when muted; whatever plays sound hears the volume after
// every change, and the default speed stays one of the speed steps, stored and loaded.
TEST_F(InventoryPreferencesTest, SoundAndSpeedSettingsAreStoredAndTheVolumesHeard) {
    std::vector<std::pair<float, float>> heard;
    Inventory().m_ApplyAudioVolumes = [&heard](float a_Effects, float a_Ambiance) {
        heard.emplace_back(a_Effects, a_Ambiance);
    };
    Inventory().ChangeEffectsLevel(-3);
    Inventory().SetEffectsMuted(true);
    Inventory().ChangeAmbianceLevel(-5);
    Inventory().SetAmbianceMuted(true);
    Inventory().SetAmbianceMuted(false);
    Inventory().SetDefaultSpeedStep(7);
    // Six calls give six entries, the speed step included, though it changes no volume. Effects go
    // from 10 to 7 and are heard as 0.7, then as 0 once muted. Ambiance goes to 5, heard as 0.5,
    // then 0 while muted, and 0.5 again because muting left the level alone. The floats are
    // compared exactly.
    const std::vector<std::pair<float, float>> expected{{0.7f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.5f},
                                                        {0.0f, 0.0f}, {0.0f, 0.5f}, {0.0f, 0.5f}};
    EXPECT_EQ(heard, expected);
    const PreferencesSaveData& restarted = Restart().m_PreferencesSaveData;
    // Level and mute are stored apart: 7 is kept although the effects were silent when the manager
    // went.
    EXPECT_EQ(restarted.m_EffectsLevel, 7);
    EXPECT_TRUE(restarted.m_EffectsMuted);
    EXPECT_FALSE(restarted.m_AmbianceMuted);
    EXPECT_EQ(restarted.m_DefaultSpeedStep, PreferencesSaveData::kMaxSpeedStep);

    // The setter brought 7 down to the highest step; a stored -2 shows that loading keeps the
    // lower end too.
    platform::PreferenceStore::Get().SetString("Preferences", R"({"m_DefaultSpeedStep": -2})");
    EXPECT_EQ(Restart().m_PreferencesSaveData.m_DefaultSpeedStep, 0);
}

TEST_F(InventoryPreferencesTest, StoredLanguageIsSelectedWhenAvailable) {
    platform::Localisation& localisation = platform::Localisation::Get();
    localisation.Load(SHOREGUARD_DATA_DIR "/strings");
    // The selected language belongs to the localisation and not to the manager, so it is
    // remembered here and put back at the end.
    const std::string before = localisation.GetSelectedLanguage();

    // An unknown code can be saved, but loading it must leave the selection as it was.
    Inventory().SaveLocale("xx-unknown");
    Inventory().LoadLoacale();
    EXPECT_EQ(localisation.GetSelectedLanguage(), before);

    for (const std::string& code : localisation.GetAvailableLanguages()) {
        Inventory().SaveLocale(code);
        Inventory().LoadLoacale();
        EXPECT_EQ(localisation.GetSelectedLanguage(), code);
    }
    localisation.SelectLanguage(before);
}

}  // namespace
}  // namespace persistence_test
