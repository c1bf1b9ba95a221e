
/*
 * Follows content from a loaded catalogue into ContentManager and on to the decks of a run. The
 * first test loads the small fixture, hands it to the manager, compares the manager's lists with
 * the catalogue and then deals. The others run the sim tool's deal command and check its output,
 * its exit code and its messages: for the same and for another seed, for unknown names, and for a
 * data folder that does not load.
 */
#include <memory>
#include <string>

#include "ContentFixture.h"
#include "ContentManagerTest.h"
#include "content/ContentCatalogue.h"
#include "platform/DataFolder.h"
#include "tools/SimRunner.h"

namespace content_test {
namespace {

class ContentManagerCatalogueTest : public ContentManagerTest {
protected:
    // Writes the content without the string tables, as they are not checked here. Load errors are
    // noted with EXPECT, since a function that returns a value cannot use ASSERT; the catalogue is
    // returned either way.
    static std::shared_ptr<const ContentCatalogue> Load(const ContentFixture& a_Fixture) {
        platform::ScopedDataFolder folder;
        a_Fixture.WriteTo(folder.GetPath());
        auto catalogue = std::make_shared<ContentCatalogue>();
        ContentErrors errors;
        catalogue->Load(folder.GetPath(), errors);
        EXPECT_TRUE(errors.empty());
        return catalogue;
    }
};

TEST_F(ContentManagerCatalogueTest, TheLoadedContentFillsTheCatalogueLists) {
    const std::shared_ptr<const ContentCatalogue> catalogue = Load(ContentFixture());
    ContentManager& content = Content();
    content.SetCatalogue(catalogue);
    ASSERT_NE(content.m_BaseGameTemplate, nullptr);
    EXPECT_EQ(content.m_BaseGameTemplate->GetName(), "Home");
    // The base game has its own member and is not among the campaigns, so of the fixture's two
    // just Coast is listed.
    EXPECT_EQ(NamesOf(content.m_CampaignTemplates), (std::vector<std::string>{"Coast"}));
    EXPECT_EQ(content.m_GuildTemplates.size(), 1u);
    EXPECT_EQ(content.m_Rarities.size(), 2u);
    EXPECT_EQ(content.m_SlotTemplates.size(), 1u);
    // Pointers are compared, not names: the manager must hand out the catalogue's own objects and
    // not copies of them.
    EXPECT_EQ(content.GetChallengeTemplateByName("Fog"), catalogue->m_Challenges.Find("Fog"));
    EXPECT_EQ(content.GetEncounterTemplateByName("Crate"), catalogue->m_Encounters.Find("Crate"))
        << "found before any content is enabled";
    EXPECT_EQ(content.m_FallbackTileTraps, catalogue->m_TileGroups.Find("Pit"));
    // Calls front(), which is undefined on an empty list, hence the ASSERT_FALSE before each use.
    const auto firstOf = [](const auto& a_Family) { return a_Family.GetTemplates().front().get(); };
    ASSERT_FALSE(catalogue->m_Tiles.GetTemplates().empty());
    EXPECT_EQ(content.GetTileTemplateByName(firstOf(catalogue->m_Tiles)->GetName()),
              firstOf(catalogue->m_Tiles));
    ASSERT_FALSE(catalogue->m_Traps.GetTemplates().empty());
    EXPECT_EQ(content.GetTrapTemplateByName(firstOf(catalogue->m_Traps)->GetName()),
              firstOf(catalogue->m_Traps));
    ASSERT_FALSE(catalogue->m_Projectiles.GetTemplates().empty());
    EXPECT_EQ(
        content.GetTowerProjectileTemplateByName(firstOf(catalogue->m_Projectiles)->GetName()),
        firstOf(catalogue->m_Projectiles));
    EXPECT_EQ(content.m_FallbackBonusReward, catalogue->m_Rewards.Find("Purse"));
    EXPECT_EQ(NamesOf(content.GetAllDailyModifiersOfType(Challenge::Type::Positive)),
              (std::vector<std::string>{"Winds"}));

    // The manager keeps the content alive on its own.
    const Guild* guild = content.m_GuildTemplates[0];
    // Two owners: the pointer in this test and the one the manager holds.
    EXPECT_EQ(catalogue.use_count(), 2);
    // Guild and campaign are set before LoadContent, and the decks are filled after it, since they
    // are dealt from the content it enables.
    content.m_RunContext.m_Guild = guild;
    content.SetActiveCampaign(Campaign::Type::Archery);
    content.LoadContent();
    content.FillTileGroupDeck(3);
    content.FillRewardDeck(3);
    content.FillRelicStack(3);
    // The decks have a fixed size however little content there is, so five tile groups and one
    // reward are repeated to fill them. The relic stack is different: it holds each relic once,
    // here just Bell.
    EXPECT_EQ(content.m_DeckTileGroups.size(), 600u);
    EXPECT_EQ(content.m_RewardsDeck.size(), 300u);
    EXPECT_EQ(NamesOf(content.m_RelicStack), (std::vector<std::string>{"Bell"}));
}

// The tool prints what a run would be dealt; its output is the reference for determinism.
SimResult RunSimDeal(const std::string& a_Arguments) {
    return RunSim("deal " + a_Arguments);
}

TEST(ContentManagerSimDealTest, TheSameArgumentsDealTheSameRunFromTheShippedContent) {
    const std::string arguments = "--mode Daily --guild Cannoneers --campaign Archery --seed ";
    const SimResult first = RunSimDeal(arguments + "20250314");
    // Checked first, because two failed runs would also print the same thing and make the
    // comparison below pass for nothing.
    ASSERT_EQ(first.m_ExitCode, 0) << first.m_Err;
    EXPECT_EQ(RunSimDeal(arguments + "20250314").m_Out, first.m_Out);
    EXPECT_NE(RunSimDeal(arguments + "20250315").m_Out, first.m_Out);

    EXPECT_NE(first.m_Out.find("\ntile deck: 600\n"), std::string::npos);
    // The newline ties the match to the start of a line, so the 600 in the heading above does not
    // count. The 100 further down works the same way: 300 rewards make 100 triples.
    EXPECT_NE(first.m_Out.find("\n 600 "), std::string::npos);
    EXPECT_NE(first.m_Out.find("\nreward deck: 300 in triples\n"), std::string::npos);
    EXPECT_NE(first.m_Out.find("\n 100 "), std::string::npos);
    EXPECT_EQ(first.m_Out.find(" Trap "), std::string::npos) << "the guild takes no traps";
}

TEST(ContentManagerSimDealTest, NamesTheContentDoesNotHaveAreRefused) {
    // Each row has one name that is refused beside names that are accepted, so the message can be
    // about that name alone. A refused name ends with exit code 2 and prints nothing to the normal
    // output.
    const std::pair<const char*, const char*> cases[] = {
        {"--mode Sandbox --guild Founders --campaign Archery", "unknown game mode \"Sandbox\""},
        {"--mode EndlessSingleLane --guild Founders --campaign Archery", "unknown game mode"},
        {"--mode Campaign --guild Pirates --campaign Archery", "unknown guild \"Pirates\""},
        {"--mode Campaign --guild Founders --campaign Atlantis", "unknown campaign \"Atlantis\""},
    };
    for (const auto& [arguments, message] : cases) {
        const SimResult run = RunSimDeal(std::string("--seed 1 ") + arguments);
        EXPECT_EQ(run.m_ExitCode, 2) << arguments;
        EXPECT_EQ(run.m_Out, "") << arguments;
        EXPECT_NE(run.m_Err.find(message), std::string::npos) << run.m_Err;
    }
}

TEST(ContentManagerSimDealTest, ContentThatDoesNotLoadIsNotDealtFrom) {
    platform::ScopedDataFolder empty;
    const SimResult run = RunSimDeal(
        "--seed 1 --mode Campaign --guild Founders --campaign Archery "
        "--data '" +
        empty.GetPath() + "'");
    // Differs from the 2 given for unknown names. The guild and campaign asked for here are
    // accepted in the tests above, so the failure comes from the empty data folder.
    EXPECT_EQ(run.m_ExitCode, 1);
    EXPECT_EQ(run.m_Out, "");
    EXPECT_NE(run.m_Err.find("has errors; nothing is dealt"), std::string::npos) << run.m_Err;
}

}  // namespace
}  // namespace content_test
