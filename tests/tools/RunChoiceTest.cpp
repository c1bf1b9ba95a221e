#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "RunSetup.h"
#include "TestDate.h"
#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryManager.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/WallClock.h"
#include "presentation/MenuController.h"
#include "presentation/ViewManager.h"

namespace {

using Mode = DescriptionGameMode::Type;

class RunChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { StartOnTheDay(test_date::GetDate()); }
    void TearDown() override {
        platform::ResetEngine();
        RunServices::Get().Reset();
        platform::WallClock::Set({});
    }

    // A fresh game on the content of the source tree, its clock on noon of a_Date.
    void StartOnTheDay(const std::string& a_Date) {
        platform::ResetEngine();
        LoadSimContent(GetDefaultContentFolder());
        SetSimDate(a_Date);
        GameFlowManager::Instance().OnCreated();
    }

    // What a run would be played with.
    static std::pair<Guild::Type, Campaign::Type> Chosen() {
        const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
        return {InventoryManager::Instance().m_SaveData.m_SelectedGuild,
                campaign ? campaign->m_Type : Campaign::Type::BaseGame};
    }

    const platform::ScopedDataFolder m_Profile;
};

// The daily's guild and campaign are the day's whatever the player or the command line picked,
// and the menus' play button and `sim --mode Daily --date` pick the same ones on every day.
TEST_F(RunChoiceTest, TheDailyPlaysTheDaysGuildAndCampaignFromTheMenusAndFromTheSim) {
    for (const std::string& date :
         {test_date::GetDate(), std::string("2024-02-29"), std::string("2025-12-31")}) {
        SCOPED_TRACE(date);
        StartOnTheDay(date);
        const ContentManager& content = ContentManager::Instance();
        const Guild* dayGuild = content.GetDailyGuild();
        const Campaign* dayCampaign = content.GetDailyCampaign();
        ASSERT_NE(dayGuild, nullptr);
        ASSERT_NE(dayCampaign, nullptr);
        const std::pair<Guild::Type, Campaign::Type> day{dayGuild->m_GuildType,
                                                         dayCampaign->m_Type};
        // Picks that are not the day's, so taking the day's shows.
        const Guild::Type picked =
            day.first == Guild::Type::Founders ? Guild::Type::Merchants : Guild::Type::Founders;
        const Campaign::Type pickedCampaign = day.second == Campaign::Type::Archery
                                                  ? Campaign::Type::Arboretum
                                                  : Campaign::Type::Archery;

        InventoryManager::Instance().SaveGuildSelection(picked);
        ContentManager::Instance().SetActiveCampaign(pickedCampaign);
        GameFlowManager::Instance().SetGameMode(Mode::Daily, DescriptionGameMode::Lanes::Multi);
        ViewManager::Instance().Show(ViewManager::Screen::DailyModeDetails);
        MenuController::Press(MenuController::Button::Play);
        const std::pair<Guild::Type, Campaign::Type> menus = Chosen();

        StartOnTheDay(date);
        NamedRunChoice named;
        named.m_Mode = "Daily";
        named.m_Guild = std::string(GetEnumName(picked));
        named.m_Campaign = std::string(GetEnumName(pickedCampaign));
        named.m_Date = date;
        ChooseRun(named);
        const std::pair<Guild::Type, Campaign::Type> sim = Chosen();

        EXPECT_EQ(menus, day);
        EXPECT_EQ(sim, day);
        EXPECT_EQ(GameFlowManager::Instance().m_GameMode, Mode::Daily);
    }
}

}  // namespace
