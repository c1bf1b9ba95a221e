/*
 * Checks that the guild, campaign and modifiers of a daily run follow from the date alone. SetUp
 * pins the wall clock and gives the manager a base game, four campaigns, four guilds and a pool of
 * six modifiers. The tests then disturb the global random generator, walk through the days, or
 * empty the lists, and look at what is picked.
 */
#include <chrono>
#include <set>

#include "ContentManagerTest.h"
#include "platform/WallClock.h"

namespace content_test {
namespace {

using namespace std::chrono;

class ContentManagerDailyTest : public ContentManagerTest {
protected:
    // The base class goes first, since the steps after it use the manager and the Make helpers
    // that it provides.
    void SetUp() override {
        ContentManagerTest::SetUp();
        SetDay(sys_days{2025y / March / 14});
        MakeBaseGame();
        for (Campaign::Type type : {Campaign::Type::Archery, Campaign::Type::TrainingGrounds,
                                    Campaign::Type::BurningEmbers, Campaign::Type::Arboretum}) {
            AddCampaign("Campaign " + std::to_string(static_cast<int>(type)), type);
        }
        for (Guild::Type type : {Guild::Type::Founders, Guild::Type::Students,
                                 Guild::Type::Architects, Guild::Type::Merchants}) {
            Guild& guild = Make<Guild>("Guild " + std::to_string(static_cast<int>(type)));
            guild.m_GuildType = type;
            // Students is the hidden guild, which leaves three of the four to be picked.
            guild.m_CanBeSelectedByPlayer = type != Guild::Type::Students;
            Content().m_GuildTemplates.push_back(&guild);
        }
        for (int i = 0; i < 6; ++i) {
            Challenge& challenge = Make<Challenge>("Modifier " + std::to_string(i));
            // Modifiers 0 and 3 become positive, and 1, 2, 4 and 5 negative.
            challenge.m_Type = i % 3 == 0 ? Challenge::Type::Positive : Challenge::Type::Negative;
            m_Pool.push_back(&challenge);
        }
        // The manager gets the address of m_Pool, not a copy, so a test that changes the pool
        // later changes what the manager picks from.
        Content().m_RunContext.m_DailyModeModifierChallengeTemplates = &m_Pool;
    }

    static void SetDay(sys_days a_Day) {
        // One minute before midnight, so a pick that rounded to the nearest day would land on the
        // wrong date. The day is captured by value because the clock calls the lambda after SetDay
        // has returned.
        platform::WallClock::Set([a_Day]() { return a_Day + 23h + 59min; });
    }

    std::vector<const Challenge*> m_Pool;
};

TEST_F(ContentManagerDailyTest, TheDayDecidesGuildCampaignAndModifiers) {
    ContentManager& content = Content();
    const Guild* guild = content.GetDailyGuild();
    const Campaign* campaign = content.GetDailyCampaign();
    const std::vector<const Challenge*> modifiers = content.GetDailyModifierChallenges();

    // Whatever was drawn in the menus before.
    platform::Random::Global().SetSeed(12345);
    EXPECT_EQ(content.GetDailyGuild(), guild);
    platform::Random::Global().Range(0, 10);
    EXPECT_EQ(content.GetDailyCampaign(), campaign);
    platform::Random::Global().Range(0, 10);
    EXPECT_EQ(content.GetDailyModifierChallenges(), modifiers);

    ASSERT_EQ(modifiers.size(), 2u);
    EXPECT_EQ(modifiers[0]->m_Type, Challenge::Type::Positive);
    EXPECT_EQ(modifiers[1]->m_Type, Challenge::Type::Negative);
}

TEST_F(ContentManagerDailyTest, NeverTheBaseGameTheTrainingGroundsOrAHiddenGuild) {
    ContentManager& content = Content();
    std::set<const Guild*> guilds;
    std::set<const Campaign*> campaigns;
    // Sixty days in a row, from January 1 to March 1, are enough for each allowed guild and
    // campaign to come up. The counts below therefore show two things: nothing forbidden is
    // picked, and nothing allowed is left out.
    for (int day = 0; day < 60; ++day) {
        SetDay(sys_days{2025y / January / 1} + days{day});
        guilds.insert(content.GetDailyGuild());
        campaigns.insert(content.GetDailyCampaign());
    }
    EXPECT_EQ(guilds.size(), 3u);
    EXPECT_EQ(guilds.count(content.GetGuildTemplateByType(Guild::Type::Students)), 0u);
    // Four campaigns were added and the training grounds are barred, which leaves three.
    EXPECT_EQ(campaigns.size(), 3u);
    EXPECT_EQ(campaigns.count(content.m_BaseGameTemplate), 0u);
    EXPECT_EQ(campaigns.count(content.GetCampaignByType(Campaign::Type::TrainingGrounds)), 0u);
}

TEST_F(ContentManagerDailyTest, ModifiersOfEachTypeInPoolOrder) {
    EXPECT_EQ(NamesOf(Content().GetAllDailyModifiersOfType(Challenge::Type::Positive)),
              (std::vector<std::string>{"Modifier 0", "Modifier 3"}));
    EXPECT_EQ(Content().GetAllDailyModifiersOfType(Challenge::Type::Negative).size(), 4u);
}

TEST_F(ContentManagerDailyTest, EmptyPoolsGiveNothingToPick) {
    ContentManager& content = Content();
    m_Pool.erase(m_Pool.begin());
    // After the first erase the pool starts at modifier 1, so index 2 is now modifier 3, the other
    // positive one. With both gone, the result holds one modifier and no empty place for the
    // positive one.
    m_Pool.erase(m_Pool.begin() + 2);
    const std::vector<const Challenge*> negativeOnly = content.GetDailyModifierChallenges();
    ASSERT_EQ(negativeOnly.size(), 1u);
    EXPECT_EQ(negativeOnly[0]->m_Type, Challenge::Type::Negative);

    content.m_RunContext.m_DailyModeModifierChallengeTemplates = nullptr;
    EXPECT_TRUE(content.GetDailyModifierChallenges().empty()) << "no catalogue loaded";
    content.m_GuildTemplates.clear();
    content.m_CampaignTemplates.clear();
    EXPECT_EQ(content.GetDailyGuild(), nullptr);
    EXPECT_EQ(content.GetDailyCampaign(), nullptr);
    EXPECT_EQ(content.GetGuildTemplateByType(Guild::Type::Founders), nullptr);
}

}  // namespace
}  // namespace content_test
