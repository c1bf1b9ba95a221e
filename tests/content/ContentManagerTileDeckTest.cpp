/*
 * Tests how the tile group deck is dealt and how the upcoming stack hands it out. A deal picks a
 * shuffle for the order of categories, draws a rarity from the bag of each category, then draws a
 * group from that category's bag for the rarity, with a fallback when there is none. The result is
 * a fixed deck of 600 groups, copied into the upcoming stack whenever that runs short. Catalogue
 * and guild must be set up before Deal, which loads the enabled content first and then fills the
 * deck. Further tests pin the number of random draws and the errors for content that cannot be
 * dealt.
 */
#include <cmath>
#include <functional>

#include "ContentManagerTest.h"

namespace content_test {
namespace {

class ContentManagerTileDeckTest : public ContentManagerTest {
protected:
    // The dealable catalogue, enabled and dealt.
    void Deal(int a_Seed = 7) {
        // Loading comes first because the group bags are filled from the enabled templates, so
        // changes to the catalogue or the guild must be made before this call.
        Content().LoadContent();
        Content().FillTileGroupDeck(a_Seed);
    }
    // Dereferences each deck entry, so it expects a deck without null entries.
    int CountInDeck(const std::function<bool(const TileGroup&)>& a_Test) const {
        return static_cast<int>(
            std::count_if(Content().m_DeckTileGroups.begin(), Content().m_DeckTileGroups.end(),
                          [&](const TileGroup* a_Group) { return a_Test(*a_Group); }));
    }
};

// Follows the stack through one whole deck and one step further. The stack starts empty and is
// filled from the deck by the first request, even when that request only peeks.
TEST_F(ContentManagerTileDeckTest, TheUpcomingStackCyclesTheDealtDeck) {
    MakeDealableCatalogue();
    Deal();
    ContentManager& content = Content();
    ASSERT_EQ(content.m_DeckTileGroups.size(), 600u);

    const TileGroup* first = content.GetNextTileGroupFromUpcomingStack(false);
    EXPECT_EQ(first, content.m_DeckTileGroups[0]);
    EXPECT_EQ(content.GetNextTileGroupFromUpcomingStack(true), first) << "peeking removes nothing";
    // Starts at 1 because the removing call above already took entry 0. After the pass through 599
    // the stack is empty, so the next request copies the deck again. ASSERT stops at the first
    // wrong entry instead of reporting every later one.
    for (int i = 1; i < 600; ++i) {
        ASSERT_EQ(content.GetNextTileGroupFromUpcomingStack(true), content.m_DeckTileGroups[i]);
    }
    EXPECT_EQ(content.GetNextTileGroupFromUpcomingStack(true), first) << "the 601st is the 1st";
}

// A replacement changes the upcoming stack and never the deck behind it, so it lasts for one pass
// only.
TEST_F(ContentManagerTileDeckTest, AReplacementIsGoneOnceTheStackIsRefilled) {
    MakeDealableCatalogue();
    Deal();
    ContentManager& content = Content();
    const TileGroup& replacement = MakeTileGroup("Replacement", Category::Tower);
    // The stack is still empty here, so index 0 lies past its end. The deck is appended first and
    // then slot 0 is overwritten.
    content.ReplaceTileGroupInUpcomingStackAtIndex(0, &replacement);
    ASSERT_EQ(content.m_UpcomingTileGroups.size(), 600u) << "index 0 of an empty stack appends";
    EXPECT_EQ(content.GetTileGroupInUpcomingStackAtIndex(0), &replacement);

    // Takes out all 600 entries, the replacement among them, so the peek below has to refill from
    // the unchanged deck.
    for (int i = 0; i < 600; ++i) {
        content.GetNextTileGroupFromUpcomingStack(true);
    }
    EXPECT_EQ(content.GetNextTileGroupFromUpcomingStack(false), content.m_DeckTileGroups[0]);
    EXPECT_EQ(std::count(content.m_UpcomingTileGroups.begin(), content.m_UpcomingTileGroups.end(),
                         &replacement),
              0);
}

// Reading or replacing past the end appends one whole deck and then tries the index again.
// Removing never appends, and a negative index changes nothing.
TEST_F(ContentManagerTileDeckTest, AnIndexPastTheEndAppendsTheDeckOnce) {
    MakeDealableCatalogue();
    Deal();
    ContentManager& content = Content();
    const auto& deck = content.m_DeckTileGroups;

    EXPECT_EQ(content.GetTileGroupInUpcomingStackAtIndex(5), deck[5]);
    EXPECT_EQ(content.m_UpcomingTileGroups.size(), 600u);
    EXPECT_EQ(content.GetTileGroupInUpcomingStackAtIndex(599), deck[599]);
    EXPECT_EQ(content.m_UpcomingTileGroups.size(), 600u) << "inside the stack nothing is added";
    // The stack holds 600, so index 650 brings in a second copy of the deck and lands on its entry
    // 650 - 600 = 50.
    EXPECT_EQ(content.GetTileGroupInUpcomingStackAtIndex(650), deck[50]);
    EXPECT_EQ(content.m_UpcomingTileGroups.size(), 1200u);

    // Past even the appended deck: once, and nothing is read beyond it.
    EXPECT_EQ(content.GetTileGroupInUpcomingStackAtIndex(5000), nullptr);
    EXPECT_EQ(content.m_UpcomingTileGroups.size(), 1800u);
    // The replacement has no slot to write to, yet the stack still grows by one deck, from 1800 to
    // 2400.
    content.ReplaceTileGroupInUpcomingStackAtIndex(9000, deck[0]);
    EXPECT_EQ(content.m_UpcomingTileGroups.size(), 2400u);
    // Neither removal has an entry to take, and the size check below shows that they did not
    // append a deck either.
    content.RemoveTileGroupFromUpcomingStackAtIndex(9000);
    content.RemoveTileGroupFromUpcomingStackAtIndex(-1);
    EXPECT_EQ(content.GetTileGroupInUpcomingStackAtIndex(-1), nullptr);
    EXPECT_EQ(content.m_UpcomingTileGroups.size(), 2400u);
    // Removing the front entry moves the rest up by one, so the second entry of the deck now
    // leads.
    content.RemoveTileGroupFromUpcomingStackAtIndex(0);
    EXPECT_EQ(content.m_UpcomingTileGroups.front(), deck[1]);
}

// With no deck to copy, appending adds nothing, so each call has to cope with a stack that is
// still empty.
TEST_F(ContentManagerTileDeckTest, NothingDealtGivesNoTileGroup) {
    ContentManager& content = Content();
    EXPECT_EQ(content.GetNextTileGroupFromUpcomingStack(true), nullptr);
    EXPECT_EQ(content.GetTileGroupInUpcomingStackAtIndex(0), nullptr);
    content.ReplaceTileGroupInUpcomingStackAtIndex(0, nullptr);
    content.RemoveTileGroupFromUpcomingStackAtIndex(0);
    EXPECT_TRUE(content.m_UpcomingTileGroups.empty());
}

// A deal must depend on its seed and the content alone, not on what was drawn earlier or on what a
// previous deal left in the bags.
TEST_F(ContentManagerTileDeckTest, TheSameSeedDealsTheSameDeck) {
    Campaign& base = MakeDealableCatalogue();
    // The base catalogue has one Common group per category. These extras, alternating Common and
    // Rare over the categories, give the bags different groups to shuffle, so that two seeds can
    // lead to different decks.
    for (int i = 0; i < 6; ++i) {
        base.m_ContentTileGroups.push_back(
            &MakeTileGroup("Extra " + std::to_string(i), static_cast<Category>(i % 5),
                           i % 2 == 0 ? Rarity::Common : Rarity::Rare));
    }
    Deal(42);
    const std::vector<const TileGroup*> first = Content().m_DeckTileGroups;
    // Leftover bags would shift the second deal, so they are emptied. The catalogue itself
    // survives the reset and can be loaded again.
    Content().Reset();
    platform::Random::Global().SetSeed(999);  // whatever was drawn before
    Deal(42);
    EXPECT_EQ(Content().m_DeckTileGroups, first);
    Content().Reset();
    Deal(43);
    EXPECT_NE(Content().m_DeckTileGroups, first);
}

// Epic has a chance above zero and enabled groups in three categories, so its zero copies per bag
// are the one thing that keeps it out.
TEST_F(ContentManagerTileDeckTest, ARarityWithoutCopiesNeverComesOut) {
    Campaign& base = MakeDealableCatalogue();
    AddRarity(Rarity::Epic, 1.0f, 0);
    for (Category category : {Category::Tower, Category::Road, Category::Other}) {
        base.m_ContentTileGroups.push_back(&MakeTileGroup("Epic", category, Rarity::Epic));
    }
    Deal();
    EXPECT_EQ(
        CountInDeck([](const TileGroup& a_Group) { return a_Group.m_Rarity == Rarity::Epic; }), 0);
    // Looks into the leftover bags too: a copy waiting there would come out in a longer deal even
    // if this deck had none.
    for (const auto& [category, bag] : Content().m_RarityBags) {
        EXPECT_EQ(std::count(bag.begin(), bag.end(), Rarity::Epic), 0);
    }
}

// The shuffle names five categories and the guild removes Trap, so the 600 slots are shared by
// four: 600 / 4 = 150 for Road.
TEST_F(ContentManagerTileDeckTest, AGuildThatExcludesACategoryNeverGetsIt) {
    MakeDealableCatalogue();
    Guild& guild = Make<Guild>("Cannoneers");
    guild.m_ExcludedTileGroupCategories = {Category::Trap};
    Content().m_RunContext.m_Guild = &guild;
    Deal();
    EXPECT_EQ(
        CountInDeck([](const TileGroup& a_Group) { return a_Group.m_Category == Category::Trap; }),
        0);
    EXPECT_EQ(
        CountInDeck([](const TileGroup& a_Group) { return a_Group.m_Category == Category::Road; }),
        150);
}

// The order inside a shuffle is kept and not randomised. The regular list still names all five
// categories, so the strict alternation also shows that the whole deck was dealt from the
// first-hand list.
TEST_F(ContentManagerTileDeckTest, CategoriesComeOutInTheShuffleOrder) {
    MakeDealableCatalogue();
    Content().m_TileShuffleDescriptionsFirstHand = {MakeShuffle({Category::Road, Category::Tower})};
    Deal();
    for (int i = 0; i < 600; ++i) {
        ASSERT_EQ(Content().m_DeckTileGroups[i]->m_Category,
                  i % 2 == 0 ? Category::Road : Category::Tower)
            << i;
    }
}

// A group bag holds three copies of each enabled group of the category and rarity, here 5 * 3 =
// 15, and is refilled only once it is empty.
TEST_F(ContentManagerTileDeckTest, FiveCommonRoadsMakeABagOfFifteen) {
    ContentManager& content = Content();
    AddRarity(Rarity::Common, 1.0f, 1);
    std::vector<const TileGroup*> roads;
    for (int i = 0; i < 5; ++i) {
        roads.push_back(&MakeTileGroup("Road " + std::to_string(i), Category::Road));
    }
    content.m_TileGroupTemplates = roads;

    std::map<const TileGroup*, int> handedOut;
    for (int i = 0; i < 15; ++i) {
        handedOut[content.GetTileGroupFromBagByRarity(content.m_BagPaths, Rarity::Common,
                                                      Category::Road)]++;
        // The first draw fills the bag with 15 and takes one, leaving 14, and each later draw
        // leaves one fewer until the fifteenth leaves 0.
        EXPECT_EQ(content.m_BagPaths[Rarity::Common].size(), 14u - i);
    }
    // One full pass hands out each road exactly three times, whatever order the shuffle gave.
    for (const TileGroup* road : roads) {
        EXPECT_EQ(handedOut[road], 3) << road->GetName();
    }
    // The sixteenth draw meets an empty bag: 15 copies go in and one comes out.
    content.GetTileGroupFromBagByRarity(content.m_BagPaths, Rarity::Common, Category::Road);
    EXPECT_EQ(content.m_BagPaths[Rarity::Common].size(), 14u) << "refilled when empty";
}

// A refill covers the rarities of the category that already have an entry and are empty, not just
// the one asked for.
TEST_F(ContentManagerTileDeckTest, ARefillAlsoRefillsTheOtherEmptyRaritiesOfTheCategory) {
    ContentManager& content = Content();
    const TileGroup& common = MakeTileGroup("Common", Category::Tower, Rarity::Common);
    const TileGroup& rare = MakeTileGroup("Rare", Category::Tower, Rarity::Rare);
    content.m_TileGroupTemplates = {&common, &rare, &MakeTileGroup("Road", Category::Road)};
    // Reading the key creates an empty Rare entry ahead of Common. That makes it part of the
    // coming refill and puts it first in the order of keys.
    content.m_BagTowers[Rarity::Rare];
    content.GetTileGroupFromBagByRarity(content.m_BagTowers, Rarity::Common, Category::Tower);
    // One tower gives three copies, of which one was just drawn. Rare keeps all three, as nothing
    // was taken from it.
    EXPECT_EQ(content.m_BagTowers[Rarity::Common].size(), 2u);
    EXPECT_EQ(*content.m_BagTowers.Find(Rarity::Rare),
              (std::vector<const TileGroup*>{&rare, &rare, &rare}));
    EXPECT_EQ(content.m_BagTowers.begin()->first, Rarity::Rare) << "keys keep their order";
}

// The 600 slots give each of the five categories 120 draws. A rarity bag holds two Common and one
// Rare, so 120 / 3 = 40 draws per category are Rare and need the fallback, 5 * 40 = 200 in all.
TEST_F(ContentManagerTileDeckTest, ARarityWithoutEnabledGroupsGivesTheFallback) {
    MakeDealableCatalogue();
    Deal();
    // Every third rarity of a category's bag is Rare, and no category has a Rare group.
    const int fallbacks = CountInDeck(
        [](const TileGroup& a_Group) { return a_Group.GetName().rfind("Fallback", 0) == 0; });
    EXPECT_EQ(fallbacks, 200);
    EXPECT_EQ(Content().m_DeckTileGroups.size(), 600u);
    // Asked directly, the bag answers with null. Putting in the fallback is a later step of the
    // deal, not the work of this method.
    EXPECT_EQ(Content().GetTileGroupFromBagByRarity(Content().m_BagFlags, Rarity::Legendary,
                                                    Category::Flag),
              nullptr);
}

// The draw counts are what keeps a daily run the same for everyone.
TEST_F(ContentManagerTileDeckTest, EveryShufflePickIsDrawnAndARarityBagTakesOneDrawPerCopy) {
    MakeDealableCatalogue();
    ContentManager& content = Content();
    Guild& guild = Make<Guild>("Pathfinders");
    // The first-hand override holds two shuffles and the regular one a single shuffle, each of one
    // category, so the content of the bag tells which list was used.
    guild.m_UseTileShuffleOverride = true;
    guild.m_TileShuffleOverrides = {MakeShuffle({Category::Tower})};
    guild.m_TileShuffleOverridesFirstHand = {MakeShuffle({Category::Road}),
                                             MakeShuffle({Category::Flag})};
    content.m_RunContext.m_Guild = &guild;

    platform::Random::Global().SetSeed(5);
    // Has to be computed before the fill, because it starts from the generator's present state.
    // Four draws are expected although a single shuffle ends up in the bag.
    platform::Random::State expected = StateAfterIntegerDraws(4);
    content.FillTileGroupCategoriesBag();
    EXPECT_EQ(platform::Random::Global().GetState(), expected);
    // A size of 1 rules out the base shuffles with their five categories, so what remains is Road
    // or Flag from the guild's first-hand list.
    ASSERT_EQ(content.m_TileGroupCategoriesBag.size(), 1u);
    EXPECT_NE(content.m_TileGroupCategoriesBag[0], Category::Tower) << "the first-hand list wins";

    // Past the first wave: one pick from the base list, one from the override.
    content.m_TileGroupCategoriesBag.clear();
    content.m_RunContext.m_GetWave = []() { return 3; };
    expected = StateAfterIntegerDraws(2);
    content.FillTileGroupCategoriesBag();
    EXPECT_EQ(platform::Random::Global().GetState(), expected);
    EXPECT_EQ(content.m_TileGroupCategoriesBag, std::vector<Category>{Category::Tower});

    // Common 2 copies and Rare 1: three draws, the forward swap's last one included.
    expected = StateAfterIntegerDraws(3);
    // The draw needs a new bag for Road: two Common and one Rare are put in and shuffled, and one
    // is handed out, which leaves two.
    content.DrawRarityFromBag(Category::Road);
    EXPECT_EQ(platform::Random::Global().GetState(), expected);
    // Each of the five categories has an entry after this one call, not just the one that was
    // asked for.
    EXPECT_EQ(content.m_RarityBags.size(), 5u);
    EXPECT_EQ(content.m_RarityBags.begin()->first, Category::Flag);
    EXPECT_EQ(content.m_RarityBags[Category::Road].size(), 2u);
}

// One way to make a deal impossible. m_Break is applied to a fresh dealable catalogue before it is
// loaded, m_Message is a part of the expected error text, and m_What names the case in a failure
// report.
struct DealFault {
    const char* m_What;
    std::function<void(ContentManager&, Guild&)> m_Break;
    const char* m_Message;
};

// Each case breaks one thing in a catalogue that would otherwise deal, and the error must name
// that cause instead of leaving a short deck or null entries.
TEST_F(ContentManagerTileDeckTest, ContentThatLeavesADrawEmptyFailsClearly) {
    const DealFault faults[] = {
        {"no first-hand shuffle",
         [](ContentManager& a_Content, Guild&) {
             a_Content.m_TileShuffleDescriptionsFirstHand.clear();
         },
         "m_TileShuffleDescriptionsFirstHand is empty"},
        {"an empty guild override list",
         [](ContentManager&, Guild& a_Guild) { a_Guild.m_UseTileShuffleOverride = true; },
         "the guild's m_TileShuffleOverridesFirstHand is empty"},
        {"every category excluded",
         [](ContentManager&, Guild& a_Guild) {
             a_Guild.m_ExcludedTileGroupCategories = {
                 Category::Tower, Category::Road, Category::Flag, Category::Trap, Category::Other};
         },
         "leaves no category"},
        {"no rarity with copies",
         [](ContentManager& a_Content, Guild&) {
             for (const DescriptionRarity* rarity : a_Content.m_Rarities) {
                 // The list stores const pointers, but AddRarity made the objects non-const, so
                 // writing through the cast is allowed.
                 const_cast<DescriptionRarity*>(rarity)->m_NumCopiesPerBag = 0;
             }
         },
         "no rarity puts a copy into the rarity bags"},
        {"no rarities", [](ContentManager& a_Content, Guild&) { a_Content.m_Rarities.clear(); },
         "no rarity is given"},
        {"no group and no fallback",
         [](ContentManager& a_Content, Guild&) {
             // Both sources have to go: without a base game no tower is enabled, and without the
             // fallback nothing can take its place. Road comes first in the shuffle and still has
             // its own fallback, so Tower is the one reported.
             a_Content.m_FallbackTileTowers = nullptr;
             a_Content.m_BaseGameTemplate = nullptr;
         },
         "no Tower tile group of rarity"},
    };
    for (const DealFault& fault : faults) {
        SCOPED_TRACE(fault.m_What);
        // Builds a new catalogue for each case, so one fault cannot hide or cause the next.
        platform::ResetEngine();
        MakeDealableCatalogue();
        Guild& guild = Make<Guild>("Guild");
        Content().m_RunContext.m_Guild = &guild;
        fault.m_Break(Content(), guild);
        Content().LoadContent();
        // A plain try block is used because the text of the error is checked as well as its type.
        // A deal that succeeds is recorded as a failure and the remaining cases still run.
        try {
            Content().FillTileGroupDeck(1);
            ADD_FAILURE() << "the deal went through";
        } catch (const ContentManager::DealError& a_Error) {
            EXPECT_NE(std::string(a_Error.what()).find(fault.m_Message), std::string::npos)
                << a_Error.what();
        }
    }
}

}  // namespace
}  // namespace content_test
