/*
 * Checks the campaign details of the menu against a table of saves. The fixture hands a 35-wave
 * archery campaign to the content manager, and each case stores one guild's progress, makes a
 * campaign active and compares the best wave, wave count, share and guild flag of the screen built
 * from them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/RunFixture.h"
#include "presentation/MenuDetails.h"

namespace run_test {
namespace {

class MenuDetailsTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        auto coast = std::make_unique<Campaign>("Coast");
        coast->m_Type = Campaign::Type::Archery;
        coast->m_NumWaves = 35;
        // The content manager takes ownership, so the pointer has to come from what Own returns;
        // coast is empty after the move.
        m_Coast = &ContentManager::Instance().Own(std::move(coast));
        ContentManager::Instance().m_CampaignTemplates.push_back(m_Coast);
    }

    const Campaign* m_Coast = nullptr;
};

TEST_F(MenuDetailsTest, CampaignDetailsShowTheBestWaveAndWhoPlays) {
    struct Case {
        const char* m_Name;
        Campaign::Type m_Campaign;
        Guild::Type m_Guild;
        int m_Progress;
        int m_BestWave;
        int m_NumWaves;
        // Best wave over wave count: 7 of 35 gives 0.2, 10 of 40 gives 0.25, and 50 counts as 35
        // of 35, so 1.0.
        float m_Share;
        bool m_IsGuildChosen;
    };
    const Case cases[] = {
        {"part of the way", Campaign::Type::Archery, Guild::Type::Founders, 7, 7, 35, 0.2f, true},
        // Progress may run past the last wave (a run that went on); it reads as completed.
        {"past the end", Campaign::Type::Archery, Guild::Type::Merchants, 50, 35, 35, 1.0f, true},
        {"not begun", Campaign::Type::Archery, Guild::Type::Founders, 0, 0, 35, 0.0f, true},
        {"the students' training", Campaign::Type::TrainingGrounds, Guild::Type::Students, 10, 10,
         40, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Progress stored for another guild by the case before must not show up in this one.
        InventoryManager::Instance().m_SaveData.m_GuildSaveData.clear();
        InventoryManager::Instance().SetCampaignProgress(c.m_Guild, c.m_Campaign, c.m_Progress);
        ContentManager::Instance().SetActiveCampaign(c.m_Campaign);
        const CampaignDetailsScreen screen = MenuDetails::GetCampaignDetails();
        EXPECT_EQ(screen.m_BestWave, c.m_BestWave);
        EXPECT_EQ(screen.m_NumWaves, c.m_NumWaves);
        EXPECT_FLOAT_EQ(screen.m_Progress, c.m_Share);
        EXPECT_EQ(screen.m_IsGuildChosen, c.m_IsGuildChosen);
    }
}

}  // namespace
}  // namespace run_test
