/*
 * Tests which content is enabled for a run and how templates, campaigns and looks are found.
 * Progress, game mode, current campaign, guild and mode exclusions together decide what
 * LoadContent copies from the campaigns into the run's lists. Tests therefore change these inputs
 * first and load afterwards, though some queries work the answer out afresh without a load.
 * Template names carry campaign and level, as in "Group Coast 5", so that a list of names shows
 * which rule let an entry in. Results are compared in order, since the order of campaigns and
 * types is part of what is checked.
 */
#include "ContentManagerTest.h"
#include "grid/Blueprint.h"

namespace content_test {
namespace {

// A base game and two campaigns, each with one tile group, reward, encounter, relic and enemy
// open from the start and one of each that opens at level 5.
class ContentManagerUnlockableTest : public ContentManagerTest {
protected:
    void SetUp() override {
        // Must run first, because it resets the engine and would otherwise throw away the
        // templates made below.
        ContentManagerTest::SetUp();
        m_Base = &MakeBaseGame();
        m_Coast = &AddCampaign("Coast", Campaign::Type::Archery);
        m_Embers = &AddCampaign("Embers", Campaign::Type::BurningEmbers);
        m_Training = &AddCampaign("Training", Campaign::Type::TrainingGrounds);
        // Training is left without content. It serves the campaign queries, where it is sometimes
        // left out of the results.
        for (Campaign* campaign : {m_Base, m_Coast, m_Embers}) {
            Fill(*campaign);
        }
        // The manager gets a pointer to the stub, so tests can change m_Progress afterwards
        // without registering it again.
        Content().m_RunContext.m_Progress = &m_Progress;
    }

    // Level 0 is added before level 5, so index 0 of each list that has levels is the open entry
    // and index 1 the locked one. Tests rely on these indexes.
    static void Fill(Campaign& a_Campaign) {
        const std::string name = a_Campaign.GetName();
        for (int level : {0, 5}) {
            // Gives for example " Coast 5", which makes each name unique and shows the level
            // needed to open it.
            const std::string suffix = " " + name + " " + std::to_string(level);
            a_Campaign.m_ContentTileGroups.push_back(
                &MakeTileGroup("Group" + suffix, Category::Road, Rarity::Common, level));
            a_Campaign.m_ContentBonusRewards.push_back(
                &MakeReward("Reward" + suffix, Rarity::Common, false, level));
            Encounter& encounter = Make<Encounter>("Encounter" + suffix);
            // The class matters: an encounter of a class that cannot be run is left out of the
            // enabled list.
            encounter.m_Class = Encounter::Class::EncounterShopFromList;
            encounter.m_ExpansionUnlockAtLevel = level;
            a_Campaign.m_ContentEncounters.push_back(&encounter);
            Reward& relic = MakeReward("Relic" + suffix, Rarity::Common, false, level);
            relic.m_IsRelic = true;
            a_Campaign.m_ContentRelics.push_back(&relic);
        }
        // The enemy gets no level and is named after its campaign alone, so enemy lists differ
        // only by the campaigns they draw on.
        a_Campaign.m_ContentEnemies.push_back(&Make<Enemy>("Enemy " + name));
    }

    // Asks the manager directly instead of reading a loaded list, so it follows a change of
    // progress without a call to LoadContent.
    std::vector<std::string> EnabledGroups() const {
        return NamesOf(Content().GetAllEnabledUnlockablesOfType<TileGroup>(
            ExpansionUnlockable::Type::TileGroup, false));
    }

    Campaign* m_Base = nullptr;
    Campaign* m_Coast = nullptr;
    Campaign* m_Embers = nullptr;
    Campaign* m_Training = nullptr;
    StubProgress m_Progress;
};

using Names = std::vector<std::string>;

// Content opens when the campaign's own progress reaches the level: 5 opens "Group Coast 5", while
// 4 in the base game does not open "Group Base 5". Embers is neither the base game nor current, so
// it adds nothing.
TEST_F(ContentManagerUnlockableTest, ProgressOpensTheContentOfEachCampaign) {
    Content().m_CurrentCampaign = m_Coast;
    EXPECT_EQ(EnabledGroups(), (Names{"Group Base 0", "Group Coast 0"}));
    m_Progress.m_Levels[Campaign::Type::Archery] = 5;
    EXPECT_EQ(EnabledGroups(), (Names{"Group Base 0", "Group Coast 0", "Group Coast 5"}));
    m_Progress.m_Levels[Campaign::Type::BaseGame] = 4;
    EXPECT_EQ(EnabledGroups(), (Names{"Group Base 0", "Group Coast 0", "Group Coast 5"}));
}

// Embers has no progress here, yet its level 5 content is enabled. The base game gets no such
// favour and still follows the player's progress. Enemies are narrower again and come from the
// base game alone.
TEST_F(ContentManagerUnlockableTest, DailyEnablesTheLockedContentOfTheDailyCampaignOnly) {
    Content().m_RunContext.m_GameMode = Mode::Daily;
    Content().m_CurrentCampaign = m_Embers;
    Content().LoadContent();
    EXPECT_EQ(NamesOf(Content().m_TileGroupTemplates),
              (Names{"Group Base 0", "Group Embers 0", "Group Embers 5"}));
    EXPECT_EQ(NamesOf(Content().m_RelicTemplates),
              (Names{"Relic Base 0", "Relic Embers 0", "Relic Embers 5"}));
    EXPECT_EQ(NamesOf(Content().m_EnemyTemplates), (Names{"Enemy Base"}));

    // The lists are snapshots, so the new level takes effect only with another load. That load
    // replaces the old entries, as the four names without repeats show.
    m_Progress.m_Levels[Campaign::Type::BaseGame] = 5;
    Content().LoadContent();
    EXPECT_EQ(NamesOf(Content().m_PossibleBonusRewards),
              (Names{"Reward Base 0", "Reward Base 5", "Reward Embers 0", "Reward Embers 5"}));
}

// Being current does not help a campaign in these modes. Coast is current and completed but not
// unlocked, so it supplies enemies and no encounters, while Embers is unlocked but not completed
// and does the reverse.
TEST_F(ContentManagerUnlockableTest, GauntletAndEndlessTakeEveryUnlockedCampaign) {
    m_Progress.m_Unlocked = {Campaign::Type::BurningEmbers};
    m_Progress.m_Completed = {Campaign::Type::Archery};
    m_Progress.m_Levels[Campaign::Type::BurningEmbers] = 5;
    for (Mode mode : {Mode::Gauntlet, Mode::Endless}) {
        Content().m_RunContext.m_GameMode = mode;
        Content().m_CurrentCampaign = m_Coast;
        Content().LoadContent();
        EXPECT_EQ(NamesOf(Content().m_EncounterTemplates),
                  (Names{"Encounter Base 0", "Encounter Embers 0", "Encounter Embers 5"}));
        // Enemies come from completed campaigns, not unlocked ones.
        EXPECT_EQ(NamesOf(Content().m_EnemyTemplates), (Names{"Enemy Base", "Enemy Coast"}));
    }
}

// Campaign mode adds the current campaign's enemies, Gauntlet and Endless add those of completed
// campaigns, and the other two modes keep to the base game. Coast is current and Embers completed,
// so each rule shows a different name.
TEST_F(ContentManagerUnlockableTest, EnemiesOfEachMode) {
    m_Progress.m_Completed = {Campaign::Type::BurningEmbers};
    Content().m_CurrentCampaign = m_Coast;
    const std::pair<Mode, Names> cases[] = {
        {Mode::Campaign, {"Enemy Base", "Enemy Coast"}},
        {Mode::Gauntlet, {"Enemy Base", "Enemy Embers"}},
        {Mode::Endless, {"Enemy Base", "Enemy Embers"}},
        {Mode::Daily, {"Enemy Base"}},
        {Mode::EndlessSingleLane, {"Enemy Base"}},
    };
    for (const auto& [mode, expected] : cases) {
        Content().m_RunContext.m_GameMode = mode;
        EXPECT_EQ(NamesOf(Content().GetAllAvailableEnemies()), expected) << static_cast<int>(mode);
    }
}

// Blueprints follow the same table as enemies except in Daily, which also takes those of the
// current campaign.
TEST_F(ContentManagerUnlockableTest, BlueprintsOfEachMode) {
    // Fill adds no blueprints, so they are made here, one per campaign and without a level.
    for (Campaign* campaign : {m_Base, m_Coast, m_Embers}) {
        campaign->m_ContentBlueprints.push_back(
            &Make<Blueprint>("Blueprint " + campaign->GetName()));
    }
    m_Progress.m_Completed = {Campaign::Type::BurningEmbers};
    Content().m_CurrentCampaign = m_Coast;
    const std::pair<Mode, Names> cases[] = {
        {Mode::Campaign, {"Blueprint Base", "Blueprint Coast"}},
        {Mode::Daily, {"Blueprint Base", "Blueprint Coast"}},
        {Mode::Gauntlet, {"Blueprint Base", "Blueprint Embers"}},
        {Mode::Endless, {"Blueprint Base", "Blueprint Embers"}},
        {Mode::EndlessSingleLane, {"Blueprint Base"}},
    };
    for (const auto& [mode, expected] : cases) {
        Content().m_RunContext.m_GameMode = mode;
        // Needed on each pass, because the blueprint list is rebuilt from the mode only when
        // content is loaded.
        Content().LoadContent();
        EXPECT_EQ(NamesOf(Content().m_BlueprintTemplates), expected) << static_cast<int>(mode);
    }
    // Shares its name with the blueprint of Coast. The loop ended in EndlessSingleLane, where only
    // the base game's blueprint is enabled, so the name is not found there and the search goes on
    // to the global list.
    const Blueprint& global = Make<Blueprint>("Blueprint Coast");
    Content().m_GlobalBlueprintTemplates = {&global};
    EXPECT_EQ(Content().GetBlueprintTemplateByName("Blueprint Base"),
              m_Base->m_ContentBlueprints[0]);
    EXPECT_EQ(Content().GetBlueprintTemplateByName("Blueprint Coast"), &global)
        << "not enabled in an endless run, but found among all blueprints";
}

// When the base game is also the current campaign it fills two roles, and its content must still
// be listed once.
TEST_F(ContentManagerUnlockableTest, TheBaseGameAsCampaignIsNotEnabledTwice) {
    // The base game is kept in m_BaseGameTemplate and not among the campaign templates, but it can
    // be chosen by its type all the same.
    Content().SetActiveCampaign(Campaign::Type::BaseGame);
    ASSERT_EQ(Content().m_CurrentCampaign, m_Base);
    Content().LoadContent();
    EXPECT_EQ(NamesOf(Content().m_RelicTemplates), (Names{"Relic Base 0"}));
    EXPECT_EQ(NamesOf(Content().m_EnemyTemplates), (Names{"Enemy Base"}));
}

TEST_F(ContentManagerUnlockableTest, NoCampaignChosenEnablesTheBaseGameAlone) {
    Content().LoadContent();
    EXPECT_EQ(NamesOf(Content().m_TileGroupTemplates), (Names{"Group Base 0"}));
    // Even without a base game the load goes through, and it leaves the list empty instead of
    // keeping the entries of the load before.
    Content().m_BaseGameTemplate = nullptr;
    Content().LoadContent();
    EXPECT_TRUE(Content().m_TileGroupTemplates.empty());
}

// Guild and mode exclusions add up. With the base game at level 5 both entries of each kind are
// open, so what is missing at the end was taken out by an exclusion.
TEST_F(ContentManagerUnlockableTest, TheGuildAndTheModeLeaveTheirExclusionsOut) {
    m_Progress.m_Levels[Campaign::Type::BaseGame] = 5;
    Guild& guild = Make<Guild>("Guild");
    // Rewards are left out by name, whatever template carries it.
    guild.m_ExcludedStockpileRewards = {&MakeReward("Reward Base 0"), &MakeReward("Relic Base 5")};
    guild.m_ExcludedEncounters = {m_Base->m_ContentEncounters[1]};
    guild.m_ExcludedHandTileGroups = {m_Base->m_ContentTileGroups[0]};
    DescriptionGameMode& mode = Make<DescriptionGameMode>("Campaign");
    // The mode takes out "Reward Base 5" and "Relic Base 0", the two that the guild left in, so
    // both lists end up empty.
    mode.m_ExcludedRewards = {m_Base->m_ContentBonusRewards[1], m_Base->m_ContentRelics[0]};
    Content().m_RunContext.m_Guild = &guild;
    Content().m_RunContext.m_ActiveGameMode = &mode;
    Content().LoadContent();
    EXPECT_TRUE(Content().m_PossibleBonusRewards.empty());
    EXPECT_TRUE(Content().m_RelicTemplates.empty());
    EXPECT_EQ(NamesOf(Content().m_EncounterTemplates), (Names{"Encounter Base 0"}));
    // Index 0 was excluded from the tile groups, so level 5 remains, whereas for encounters index
    // 1 was excluded and level 0 remains.
    EXPECT_EQ(NamesOf(Content().m_TileGroupTemplates), (Names{"Group Base 5"}));
}

// At level 0 the changed encounter is the only open one of the base game, so leaving it out
// empties the list.
TEST_F(ContentManagerUnlockableTest, AnEncounterNoClassCanRunYetIsNotDrawn) {
    // Drawn for an event slot, it would hold the run there for ever.
    const_cast<Encounter*>(m_Base->m_ContentEncounters[0])->m_Class =
        Encounter::Class::EncounterWildfire;
    Content().LoadContent();
    EXPECT_TRUE(Content().m_EncounterTemplates.empty());
}

// The first flag sorts by opening level and the second lets locked entries in. Without sorting,
// the order is rewards, tile groups, encounters, relics, each in the order of the campaign's own
// list.
TEST_F(ContentManagerUnlockableTest, UnlockablesOfACampaignInMenuOrder) {
    Reward& early = MakeReward("Reward Coast 1", Rarity::Common, false, 1);
    // Added last, behind the level 5 reward, so that catalogue order and level order give
    // different results.
    m_Coast->m_ContentBonusRewards.push_back(&early);
    const Names all = NamesOf(Content().GetAllUnlockablesByExpansion(*m_Coast, false, true));
    EXPECT_EQ(all, (Names{"Reward Coast 0", "Reward Coast 5", "Reward Coast 1", "Group Coast 0",
                          "Group Coast 5", "Encounter Coast 0", "Encounter Coast 5",
                          "Relic Coast 0", "Relic Coast 5"}));
    // At level 1 the new reward is open and level 5 is not. Sorting by level moves "Reward Coast
    // 1" behind all level 0 entries, which keep their order by type among themselves.
    m_Progress.m_Levels[Campaign::Type::Archery] = 1;
    const Names byLevel = NamesOf(Content().GetAllUnlockablesByExpansion(*m_Coast, true, false));
    EXPECT_EQ(byLevel, (Names{"Reward Coast 0", "Group Coast 0", "Encounter Coast 0",
                              "Relic Coast 0", "Reward Coast 1"}));
    // With locked entries let in, "Reward Coast 5" comes back although progress is only 1, and
    // sorting places it last.
    EXPECT_EQ(NamesOf(Content().GetUnlockablesOfTypeByExpansion(
                  *m_Coast, true, ExpansionUnlockable::Type::BonusReward, true)),
              (Names{"Reward Coast 0", "Reward Coast 1", "Reward Coast 5"}));
}

TEST_F(ContentManagerUnlockableTest, CampaignQueries) {
    ContentManager& content = Content();
    content.SetActiveCampaign(Campaign::Type::Archery);
    EXPECT_EQ(content.m_CurrentCampaign, m_Coast);
    // No template has this type. Setting it leaves the current campaign alone, while looking it up
    // a few lines below falls back to the base game.
    content.SetActiveCampaign(Campaign::Type::Progress);
    EXPECT_EQ(content.m_CurrentCampaign, m_Coast) << "an unknown campaign keeps the current one";
    EXPECT_EQ(content.GetCampaignByType(Campaign::Type::BurningEmbers), m_Embers);
    EXPECT_EQ(content.GetCampaignByType(Campaign::Type::Progress), m_Base);
    // Training is in the campaign templates too, but this form of the query leaves it out.
    EXPECT_EQ(NamesOf(content.GetAllCampaigns(false)), (Names{"Coast", "Embers"}));
    EXPECT_EQ(content.GetAllCampaigns(true).size(), 3u);

    // Coast stays current throughout. Only Campaign and Daily report it as active, and the other
    // modes answer with the base game.
    const std::pair<Mode, const Campaign*> active[] = {{Mode::Campaign, m_Coast},
                                                       {Mode::Daily, m_Coast},
                                                       {Mode::Gauntlet, m_Base},
                                                       {Mode::Endless, m_Base},
                                                       {Mode::EndlessSingleLane, m_Base}};
    for (const auto& [mode, expected] : active) {
        content.m_RunContext.m_GameMode = mode;
        EXPECT_EQ(content.GetActiveCampaign(), expected) << static_cast<int>(mode);
    }

    // Training is entered before Embers on purpose: the result follows the order of the catalogue
    // with the base game first, not the order of completion. With both flags off, the base game
    // and Training drop out.
    m_Progress.m_Completed = {Campaign::Type::BaseGame, Campaign::Type::TrainingGrounds,
                              Campaign::Type::BurningEmbers};
    EXPECT_EQ(NamesOf(content.GetCompletedCampaigns(true, true)),
              (Names{"Base", "Embers", "Training"}));
    EXPECT_EQ(NamesOf(content.GetCompletedCampaigns(false, false)), (Names{"Embers"}));
}

// Separates the look that belongs to the active mode from the look last applied.
// SetCampaignGraphics takes the campaign it is given unless a run is in progress and the mode has
// a look of its own.
TEST_F(ContentManagerUnlockableTest, AModeLooksItsOwnWayOnlyDuringARun) {
    ContentManager& content = Content();
    Campaign& gauntletLook = Make<Campaign>("Gauntlet Look");
    content.m_GauntletModeGraphicsTemplate = &gauntletLook;
    content.m_CurrentCampaign = m_Coast;
    content.m_RunContext.m_GameMode = Mode::Gauntlet;
    EXPECT_EQ(content.GetActiveCampaignGraphics(), &gauntletLook);
    content.SetCampaignGraphics(m_Embers);
    EXPECT_EQ(content.GetAppliedCampaignGraphics(), m_Embers) << "in the menus";
    content.m_RunContext.m_IsInGameScene = true;
    // The same call as in the menus now gives a different result, because the run is on and
    // Gauntlet has its own template.
    content.SetCampaignGraphics(m_Embers);
    EXPECT_EQ(content.GetAppliedCampaignGraphics(), &gauntletLook);
    // Still inside the run, but no template was set for Daily, so the campaign passed in is
    // applied.
    content.m_RunContext.m_GameMode = Mode::Daily;
    content.SetCampaignGraphics(m_Embers);
    EXPECT_EQ(content.GetAppliedCampaignGraphics(), m_Embers) << "no daily look is given";
    // In Campaign mode the active look is that of the current campaign, yet applying another one
    // still works, as the base game shows.
    content.m_RunContext.m_GameMode = Mode::Campaign;
    EXPECT_EQ(content.GetActiveCampaignGraphics(), m_Coast);
    content.SetCampaignGraphics(m_Base);
    EXPECT_EQ(content.GetAppliedCampaignGraphics(), m_Base);
}

// A lookup goes through its lists in a fixed order and returns the first entry whose name is the
// same.
TEST_F(ContentManagerUnlockableTest, LookupsByNameSearchTheirListsInOrder) {
    ContentManager& content = Content();
    // Opens the level 5 entries before the load, since the reward lookups below ask for them.
    m_Progress.m_Levels[Campaign::Type::BaseGame] = 5;
    content.LoadContent();
    // Has the same name as an enabled encounter, so the lookup can show that the enabled list is
    // searched before the generic one. "Wave" exists in the generic list only.
    Encounter& generic = Make<Encounter>("Encounter Base 0");
    Encounter& wave = Make<Encounter>("Wave");
    content.m_GenericEncounterTemplates = {&generic, &wave};
    EXPECT_EQ(content.GetEncounterTemplateByName("Encounter Base 0"),
              m_Base->m_ContentEncounters[0]);
    EXPECT_EQ(content.GetEncounterTemplateByName("Wave"), &wave);
    // One lookup covers both kinds: this name is found among the relics and the next one among the
    // bonus rewards.
    EXPECT_EQ(content.GetRewardTemplateByName("Relic Base 5"), m_Base->m_ContentRelics[1]);
    EXPECT_EQ(content.GetRewardTemplateByName("Reward Base 5"), m_Base->m_ContentBonusRewards[1]);
    EXPECT_EQ(content.GetTileGroupTemplateByName("Group Base 0"), m_Base->m_ContentTileGroups[0]);
    EXPECT_EQ(content.GetEnemyTemplateByName("Enemy Base"), m_Base->m_ContentEnemies[0]);
    // Names must match exactly: "Wave" is found above, but neither another case nor a trailing
    // space will do. "Group Coast 0" does exist in the catalogue, but Coast was not enabled by the
    // load.
    for (const char* name : {"", "wave", "Wave ", "Group Coast 0"}) {
        EXPECT_EQ(content.GetEncounterTemplateByName(name), nullptr) << name;
        EXPECT_EQ(content.GetTileGroupTemplateByName(name), nullptr) << name;
        EXPECT_EQ(content.GetRewardTemplateByName(name), nullptr) << name;
        EXPECT_EQ(content.GetChallengeTemplateByName(name), nullptr) << name;
        EXPECT_EQ(content.GetSlotTemplateByName(name), nullptr) << name;
        EXPECT_EQ(content.GetTileTemplateByName(name), nullptr) << name;
        EXPECT_EQ(content.GetTrapTemplateByName(name), nullptr) << name;
    }
}

// With no descriptions at all the answer is null, so callers can count on a description only once
// a rarity has been added.
TEST_F(ContentManagerUnlockableTest, ARarityWithoutDescriptionGetsTheFirst) {
    EXPECT_EQ(Content().GetDescriptionByRarity(Rarity::Rare), nullptr);
    const DescriptionRarity* common = AddRarity(Rarity::Common, 1.0f, 1);
    const DescriptionRarity* rare = AddRarity(Rarity::Rare, 1.0f, 1);
    // A second description for Rare, which must not win over the one added before it.
    AddRarity(Rarity::Rare, 2.0f, 1);
    EXPECT_EQ(Content().GetDescriptionByRarity(Rarity::Rare), rare);
    // Legendary has no entry, so the first description in the list, Common, is returned instead.
    EXPECT_EQ(Content().GetDescriptionByRarity(Rarity::Legendary), common);
}

// Fills the run's state by dealing, drawing and setting it by hand, then checks that Reset drops
// it while the catalogue remains.
TEST_F(ContentManagerUnlockableTest, ResetEmptiesEveryRunList) {
    // This installs a new base game in place of the one from SetUp, so the last check compares
    // with this pointer and not with m_Base.
    const Campaign* base = &MakeDealableCatalogue();
    ContentManager& content = Content();
    Guild& guild = Make<Guild>("Guild");
    content.m_RunContext.m_Guild = &guild;
    content.LoadContent();
    content.FillTileGroupDeck(1);
    content.FillRewardDeck(1);
    content.FillRelicStack(1);
    // Taking one entry fills the upcoming stack and leaves 599 in it, so Reset has something to
    // clear there.
    content.GetNextTileGroupFromUpcomingStack(true);
    content.GetNextRewardFromUpcomingStack();
    // Set by hand, because the rewards made here are not unique and dealing them would record
    // nothing.
    content.m_CollectedUniqueRewards = {"Crown"};
    content.Reset();
    EXPECT_TRUE(content.m_PossibleBonusRewards.empty() && content.m_TileGroupTemplates.empty() &&
                content.m_CollectedUniqueRewards.empty() && content.m_EncounterTemplates.empty() &&
                content.m_EnemyTemplates.empty() && content.m_RelicTemplates.empty());
    EXPECT_TRUE(content.m_TileGroupCategoriesBag.empty() && content.m_RarityBags.empty() &&
                content.m_UpcomingTileGroups.empty() && content.m_DeckTileGroups.empty() &&
                content.m_RewardsUpcoming.empty() && content.m_RewardsDeck.empty() &&
                content.m_RelicStack.empty());
    for (const auto* bag : {&content.m_BagPaths, &content.m_BagTowers, &content.m_BagFlags,
                            &content.m_BagTraps, &content.m_BagOther}) {
        EXPECT_TRUE(bag->empty());
    }
    // The guild belongs to the run and not to the catalogue, so the pointer is cleared although
    // the template itself was never part of the run's lists.
    EXPECT_EQ(content.m_RunContext.m_Guild, nullptr);
    EXPECT_EQ(content.m_BaseGameTemplate, base) << "the catalogue stays";
}

}  // namespace
}  // namespace content_test
