/*
 * Steps the settings through SettingsScreen's static functions, checks what Get shows after each
 * change, then restarts the fixture and checks that the values were kept. The rows are not
 * independent: each starts from the values the previous one left, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "persistence/InventoryFixture.h"
#include "presentation/SettingsScreen.h"

namespace persistence_test {
namespace {

class SettingsScreenTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        Inventory().OnCreated();
    }
};

// The settings' steps stop at their ends, what they show follows the stored preferences, and a
// new start reads them back.
TEST_F(SettingsScreenTest, StepsStopAtTheirEndsAndAreKept) {
    struct Case {
        const char* m_Name;
        void (*m_Change)(int);
        int m_Amount;
        // The lambdas below capture nothing, which lets them convert to this plain function
        // pointer.
        std::string (*m_Shown)(const SettingsView&);
        std::string m_Expected;
    };
    const auto size = [](const SettingsView& a_View) { return a_View.m_WindowSize; };
    const auto speed = [](const SettingsView& a_View) { return a_View.m_DefaultSpeed; };
    const auto effects = [](const SettingsView& a_View) {
        return std::to_string(a_View.m_EffectsLevel);
    };
    const std::vector<Case> cases{
        {"window size up past the largest", &SettingsScreen::ChangeWindowSize, 9, size,
         "2560 x 1440"},
        {"window size back to the smallest", &SettingsScreen::ChangeWindowSize, -9, size,
         "1280 x 720"},
        {"window size one up", &SettingsScreen::ChangeWindowSize, 1, size, "1600 x 900"},
        {"speed up past the fastest", &SettingsScreen::ChangeDefaultSpeed, 9, speed, "3\u00d7"},
        {"speed one down", &SettingsScreen::ChangeDefaultSpeed, -1, speed, "2\u00d7"},
        {"effects below nothing", &SettingsScreen::ChangeEffectsLevel, -11, effects, "0"},
    };
    // Nine steps up stop at 2560 x 1440, nine down stop at 1280 x 720, and one up gives 1600 x
    // 900, the size expected again after the restart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // One press per step, as the window's buttons give them.
        for (int step = 0; step < std::abs(c.m_Amount); ++step) {
            c.m_Change(c.m_Amount > 0 ? 1 : -1);
        }
        EXPECT_EQ(c.m_Shown(SettingsScreen::Get()), c.m_Expected);
    }
    // A toggle flips the stored value: full screen was on before and is off afterwards. Ambiance
    // is not touched and must stay unmuted.
    SettingsScreen::ToggleEffectsMuted();
    SettingsScreen::ToggleFullScreen();
    Restart();
    const SettingsView kept = SettingsScreen::Get();
    EXPECT_EQ(kept.m_WindowSize, "1600 x 900");
    EXPECT_EQ(kept.m_DefaultSpeed, "2\u00d7");
    EXPECT_EQ(kept.m_EffectsLevel, 0);
    EXPECT_TRUE(kept.m_EffectsMuted);
    EXPECT_FALSE(kept.m_AmbianceMuted);
    EXPECT_FALSE(kept.m_FullScreen);
}

}  // namespace
}  // namespace persistence_test
