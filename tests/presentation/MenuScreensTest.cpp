/*
 * Checks what MenuScreens hands to the menus: guild and campaign buttons, mode locks and totals,
 * and the daily countdown and best score. The tests put progress or a time in place, set the game
 * mode where it matters and then read the result, which is worked out from the current state at
 * each call. The fixture supplies the guilds, campaigns and texts that the expected strings rely
 * on, and guild choices go in through MenuController.
 */
#include "presentation/MenuScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryFixture.h"
#include "platform/Localisation.h"
#include "presentation/MenuController.h"
#include "presentation/ViewManager.h"

namespace persistence_test {
namespace {

using G = Guild::Type;
using C = Campaign::Type;
using Mode = DescriptionGameMode::Type;
using Lanes = DescriptionGameMode::Lanes;

// Five guilds in the order each opens the next, the students apart, four campaigns of the
// catalogue, the English texts, and the player on the guild selection of a mode.
class MenuScreensTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        AddGuilds();
        AddCampaigns();
        Inventory().OnCreated();
        platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
        // Guild progress in campaign mode is read for the active campaign, so the tests store
        // theirs under C::Archery to match.
        Content().SetActiveCampaign(C::Archery);
    }

    static void OpenGuildSelection(Mode a_Mode) {
        GameFlowManager::Instance().SetGameMode(a_Mode, Lanes::Multi);
        GameFlowManager::Instance().ShowGuildSelection();
    }

    static std::vector<G> Offered() {
        std::vector<G> guilds;
        for (const GuildButton& button : MenuScreens::GetGuildButtons()) {
            guilds.push_back(button.m_Guild);
        }
        return guilds;
    }

    // The static vector keeps the buttons alive after the return, since the pointer leads into it.
    // Every call refills it, so a pointer from an earlier call must not be used after the next
    // one. Gives nullptr when the screen does not offer the guild.
    static const GuildButton* FindButton(G a_Guild) {
        static std::vector<GuildButton> s_Buttons;
        s_Buttons = MenuScreens::GetGuildButtons();
        for (const GuildButton& button : s_Buttons) {
            if (button.m_Guild == a_Guild) {
                return &button;
            }
        }
        return nullptr;
    }
};

TEST_F(MenuScreensTest, TheGuildSelectionRules) {
    struct Case {
        const char* m_Name;
        Mode m_Mode;
        // The founders' best wave in the Longbow Coast (40 completes it).
        int m_FoundersProgress;
        G m_SelectedBefore;
        G m_SelectedAfterOpening;
        std::vector<G> m_Offered;
        bool m_PlayShown;
    };
    // Campaign mode lists locked guilds too: with the founders at 0 all five are still offered.
    const std::vector<G> selectable = {G::Founders, G::Architects, G::Cannoneers, G::Merchants,
                                       G::Pathfinders};
    // The progress values sit on both sides of two limits. At 29 the Architects are locked and the
    // selection falls back to the Founders; at 30 it stays. At 39 the gauntlet offers nobody; at
    // 40 it offers the Founders. In the last row 40 also opens the Architects, so they stay
    // selected, but they completed nothing themselves and Play is hidden.
    const std::vector<Case> cases = {
        {"the students become the founders", Mode::Campaign, 0, G::Students, G::Founders,
         selectable, true},
        {"a locked guild becomes the founders", Mode::Campaign, 29, G::Architects, G::Founders,
         selectable, true},
        {"an open guild stays", Mode::Campaign, 30, G::Architects, G::Architects, selectable, true},
        {"no gauntlet before a completed campaign",
         Mode::Gauntlet,
         39,
         G::Founders,
         G::Founders,
         {},
         false},
        {"the gauntlet offers who completed one",
         Mode::Gauntlet,
         40,
         G::Founders,
         G::Founders,
         {G::Founders},
         true},
        {"an open guild that completed nothing has no play",
         Mode::Endless,
         40,
         G::Architects,
         G::Architects,
         {G::Founders},
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        Inventory().m_SaveData = SaveData{};
        Inventory().SetCampaignProgress(G::Founders, C::Archery, test.m_FoundersProgress);
        // Written straight to the inventory, since SelectGuild would refuse a locked guild or the
        // students, and before the screen opens, because opening is what corrects the choice.
        Inventory().SaveGuildSelection(test.m_SelectedBefore);
        OpenGuildSelection(test.m_Mode);
        EXPECT_EQ(Inventory().m_SaveData.m_SelectedGuild, test.m_SelectedAfterOpening);
        EXPECT_EQ(Offered(), test.m_Offered);
        EXPECT_EQ(MenuScreens::IsGuildPlayButtonShown(), test.m_PlayShown);
    }
}

// A choice is stored at once; one the screen does not offer, or a locked one, is refused.
TEST_F(MenuScreensTest, ChoosingAGuildStoresItAtOnce) {
    Inventory().SetCampaignProgress(G::Founders, C::Archery, 40);
    OpenGuildSelection(Mode::Campaign);
    MenuController::SelectGuild(G::Architects);
    EXPECT_EQ(Restart().m_SaveData.m_SelectedGuild, G::Architects);
    // The Cannoneers wait for wave 30 with the Architects, who have no progress here, and the
    // students are not offered at all; both must leave the Architects selected.
    MenuController::SelectGuild(G::Cannoneers);
    MenuController::SelectGuild(G::Students);
    EXPECT_EQ(Inventory().m_SaveData.m_SelectedGuild, G::Architects);

    OpenGuildSelection(Mode::Gauntlet);
    MenuController::SelectGuild(G::Founders);
    // The Architects are unlocked but completed no campaign, so the gauntlet refuses them although
    // campaign mode took them.
    MenuController::SelectGuild(G::Architects);
    EXPECT_EQ(Inventory().m_SaveData.m_SelectedGuild, G::Founders);
}

// The four values stored for the Founders all differ, so a button reading the wrong mode or lanes
// would show a wrong number.
TEST_F(MenuScreensTest, GuildButtonsShowTheModesProgressAndWhatUnlocksTheRest) {
    Inventory().SetCampaignProgress(G::Founders, C::Archery, 45);
    Inventory().SetCampaignProgress(G::Architects, C::Archery, 12);
    Inventory().SetChallengeModeLevel(G::Founders, 3);
    Inventory().SetEndlessLevelReached(G::Founders, 27, Lanes::Multi);
    Inventory().SetEndlessLevelReached(G::Founders, 8, Lanes::Single);

    OpenGuildSelection(Mode::Campaign);
    // At most the wave count.
    EXPECT_EQ(FindButton(G::Founders)->m_Progress, "<sprite=2>40/40");
    EXPECT_EQ(FindButton(G::Architects)->m_Progress, "<sprite=2>12/40");
    EXPECT_TRUE(FindButton(G::Architects)->m_IsUnlocked);
    const GuildButton* locked = FindButton(G::Cannoneers);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->m_IsUnlocked);
    EXPECT_EQ(locked->m_Description, "Reach wave 30 with the Architects to unlock");

    OpenGuildSelection(Mode::Gauntlet);
    EXPECT_EQ(FindButton(G::Founders)->m_Progress, "<sprite=6> 3");
    // Buttons are built anew from the current mode, so changing it is enough, without opening the
    // screen again.
    GameFlowManager::Instance().SetGameMode(Mode::Endless, Lanes::Multi);
    EXPECT_EQ(FindButton(G::Founders)->m_Progress, "<sprite=2>27");
    GameFlowManager::Instance().SetLaneMode(Lanes::Single);
    EXPECT_EQ(FindButton(G::Founders)->m_Progress, "<sprite=2>8");
}

TEST_F(MenuScreensTest, CampaignButtonsShowProgressLocksAndWhoCompletedThem) {
    Inventory().SetCampaignProgress(G::Founders, C::Archery, 40);
    Inventory().SetCampaignProgress(G::Cannoneers, C::Archery, 50);
    Inventory().SetCampaignProgress(G::Architects, C::Arboretum, 10);
    Inventory().SetCampaignProgress(G::Students, C::TrainingGrounds, 30);
    const std::vector<CampaignButton> buttons = MenuScreens::GetCampaignButtons();
    ASSERT_EQ(buttons.size(), 4u);

    EXPECT_EQ(buttons[0].m_Name, "Longbow Coast");
    EXPECT_EQ(buttons[0].m_Progress, 1.0f);
    // One flag per guild in the order they open each other: the Founders with 40 and the
    // Cannoneers with 50 completed it, which sets the first and the third.
    EXPECT_EQ(buttons[0].m_CompletedFlags, (std::vector<bool>{true, false, true, false, false}));
    EXPECT_TRUE(buttons[1].m_IsUnlocked);
    EXPECT_FLOAT_EQ(buttons[1].m_Progress, 0.25f);
    EXPECT_TRUE(buttons[1].m_CompletedFlags.empty());
    EXPECT_FALSE(buttons[2].m_IsUnlocked);
    EXPECT_EQ(buttons[2].m_LockLabel, "Reach wave 35 in Greenwater to unlock");
    // The training grounds carry a single flag, and the students' 30 waves are enough to set it.
    EXPECT_EQ(buttons[3].m_CompletedFlags, (std::vector<bool>{true}));
}

TEST_F(MenuScreensTest, TheModeScreenShowsLocksPercentagesAndEndlessTotals) {
    ModeSelectionScreen modes = MenuScreens::GetModeSelection();
    EXPECT_FALSE(modes.m_IsGauntletUnlocked);
    EXPECT_EQ(modes.m_GauntletLockLabel, "Complete the Longbow Coast campaign to unlock");
    EXPECT_EQ(modes.m_CampaignPercentage, 0);
    EXPECT_EQ(modes.m_GauntletPercentage, 0);

    Inventory().SetCampaignProgress(G::Founders, C::Archery, 40);
    Inventory().SetEndlessLevelReached(G::Founders, 27, Lanes::Multi);
    Inventory().SetEndlessLevelReached(G::Merchants, 5, Lanes::Single);
    modes = MenuScreens::GetModeSelection();
    EXPECT_TRUE(modes.m_IsGauntletUnlocked);
    EXPECT_TRUE(modes.m_GauntletLockLabel.empty());
    // 27 and 5 add up to 32 across guilds and lanes, while the lanes screen below keeps them
    // apart.
    EXPECT_EQ(modes.m_EndlessTotal, 32);
    const EndlessLanesScreen lanes = MenuScreens::GetEndlessLanes();
    EXPECT_EQ(lanes.m_MultiLaneTotal, 27);
    EXPECT_EQ(lanes.m_SingleLaneTotal, 5);
}

// The time left is 24 hours minus the time of day, so 09:00 gives 15:00:00. Midnight itself gives
// the full 24:00:00 of the new day, not zero.
TEST_F(MenuScreensTest, TheDailyCountdownRunsToMidnightUtc) {
    struct Case {
        hours m_Hour;
        minutes m_Minute;
        seconds m_Second;
        const char* m_Left;
    };
    for (const Case& test : {Case{9h, 0min, 0s, "15:00:00"}, Case{23h, 59min, 59s, "00:00:01"},
                             Case{0h, 0min, 0s, "24:00:00"}}) {
        SetTime(sys_days{2025y / March / 14} + test.m_Hour + test.m_Minute + test.m_Second);
        EXPECT_EQ(MenuScreens::GetDailyDetails().m_TimeLeft, test.m_Left);
    }
    // A negative rest is held at zero.
    EXPECT_EQ(MenuScreens::FormatCountdown(-5), "00:00:00");
}

// Today's best is the day's own: a better score of another day shows as 0.
TEST_F(MenuScreensTest, TheDailyDetailsShowTodaysBestOnly) {
    SetTime(sys_days{2025y / March / 13} + 20h);
    Inventory().SaveDailyModeStats(400, 12);
    // Only twelve hours later but on a new date, so what counts is the date and not a span of 24
    // hours.
    SetTime(sys_days{2025y / March / 14} + 8h);
    EXPECT_EQ(MenuScreens::GetDailyDetails().m_TodaysBestScore, 0);
    Inventory().SaveDailyModeStats(150, 7);
    EXPECT_EQ(MenuScreens::GetDailyDetails().m_TodaysBestScore, 150);
}

}  // namespace
}  // namespace persistence_test
