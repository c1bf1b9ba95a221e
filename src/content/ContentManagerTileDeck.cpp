/*
 * Deals the tile group deck and serves the upcoming stack that is copied from it. Each deck slot
 * passes three stages: a category from the category bag, a rarity from that category's rarity bag,
 * and a group from that category's tile bag. A bag is refilled when a draw finds it empty, and the
 * bags are members, so leftovers carry over into the next deal. The stack methods at the end work
 * on m_UpcomingTileGroups and leave the deck as it was dealt. Templates and rarities must be
 * loaded before a deal.
 */
#include <algorithm>
#include <string>

#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "content/ForwardSwapShuffle.h"
#include "content/IEnumerableExtensions.h"
#include "platform/Random.h"

namespace {

using Category = TileGroup::Category;

std::string NameOf(Category a_Category) {
    return std::string(GetEnumName(a_Category));
}

bool Contains(const std::vector<Category>& a_List, Category a_Category) {
    return std::find(a_List.begin(), a_List.end(), a_Category) != a_List.end();
}

// An index past the end of the stack appends the whole deck, once.
void AppendDeckWhenBeyond(std::vector<const TileGroup*>& a_Stack,
                          const std::vector<const TileGroup*>& a_Deck, int a_Index) {
    // With 2 entries on the stack and a deck of 5, index 6 grows the stack to 7 and names its last
    // entry. Index 8 also grows it to 7, yet still names none.
    if (a_Index >= static_cast<int>(a_Stack.size())) {
        a_Stack.insert(a_Stack.end(), a_Deck.begin(), a_Deck.end());
    }
}

// The entry an index names once the deck has been appended as needed; null when none does.
const TileGroup** EntryAt(std::vector<const TileGroup*>& a_Stack, int a_Index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. The
    // returned pointer leads into the vector, so it is valid only until the stack next grows or
    // loses an entry.
    return a_Index >= 0 && a_Index < static_cast<int>(a_Stack.size())
               ? &a_Stack[static_cast<std::size_t>(a_Index)]
               : nullptr;
}

}  // namespace

// Appends kDeckSize groups to whatever the deck already holds. The order of draws, category,
// rarity, group, has to stay as it is for a seed to give the same deck.
void ContentManager::FillTileGroupDeck(int a_Seed) {
    if (a_Seed != -1) {
        platform::Random::Global().SetSeed(a_Seed);
    }
    for (int i = 0; i < kDeckSize; ++i) {
        const Category category = DrawTileGroupCategoryFromBag();
        const Rarity rarity = DrawRarityFromBag(category);
        const TileGroup* group =
            GetTileGroupFromBagByRarity(GetBagOfCategory(category), rarity, category);
        // Null here means that even a refill found no template of this category and rarity; the
        // category's fallback then takes the slot.
        if (!group) {
            group = GetFallbackOfCategory(category);
        }
        if (!group) {
            throw DealError("no " + NameOf(category) + " tile group of rarity " +
                            std::string(GetEnumName(rarity)) +
                            " is enabled and the category has no fallback tile group");
        }
        m_DeckTileGroups.push_back(group);
    }
}

Category ContentManager::DrawTileGroupCategoryFromBag() {
    if (m_TileGroupCategoriesBag.empty()) {
        FillTileGroupCategoriesBag();
    }
    // The bag is not shuffled: categories come out in the order in which the tile shuffle lists
    // them.
    const Category category = m_TileGroupCategoriesBag.front();
    m_TileGroupCategoriesBag.erase(m_TileGroupCategoriesBag.begin());
    return category;
}

void ContentManager::FillTileGroupCategoriesBag() {
    using IEnumerableExtensions::GetRandomElement;
    const Guild* guild = m_RunContext.m_Guild;
    const bool useOverride = guild && guild->m_UseTileShuffleOverride;
    // Every pick is drawn, also when a later one replaces it.
    const DescriptionTileShuffle* shuffle = GetRandomElement(m_TileShuffleDescriptions);
    const char* source = "m_TileShuffleDescriptions";
    // The last assignment wins, so first-hand lists beat the general ones and a guild's override
    // beats the list it stands beside. In wave 0 with an override four picks are made and the
    // fourth counts; in a later wave without one there is a single pick. The source text moves
    // along with the pick so that the error names the right list.
    if (useOverride) {
        shuffle = GetRandomElement(guild->m_TileShuffleOverrides);
        source = "the guild's m_TileShuffleOverrides";
    }
    if (GetWave() == 0) {
        shuffle = GetRandomElement(m_TileShuffleDescriptionsFirstHand);
        source = "m_TileShuffleDescriptionsFirstHand";
        if (useOverride) {
            shuffle = GetRandomElement(guild->m_TileShuffleOverridesFirstHand);
            source = "the guild's m_TileShuffleOverridesFirstHand";
        }
    }
    // Only the list whose pick counts has to have entries; an empty one that was overruled does no
    // harm.
    if (!shuffle) {
        throw DealError(std::string(source) + " is empty, so the category bag cannot be refilled");
    }
    for (Category category : shuffle->m_Category) {
        if (!guild || !Contains(guild->m_ExcludedTileGroupCategories, category)) {
            m_TileGroupCategoriesBag.push_back(category);
        }
    }
    // The caller reads the front of the bag right after this, so a bag emptied by the exclusions
    // must end in an error.
    if (m_TileGroupCategoriesBag.empty()) {
        throw DealError("tile shuffle \"" + shuffle->GetName() +
                        "\" leaves no category once the guild's exclusions are taken out, so the "
                        "category bag cannot be refilled");
    }
}

Rarity ContentManager::DrawRarityFromBag(Category a_Category) {
    // Indexing creates a missing bag, so each listed category owns one after the first call,
    // whichever was asked for.
    for (Category category :
         {Category::Flag, Category::Other, Category::Road, Category::Tower, Category::Trap}) {
        m_RarityBags[category];
    }
    std::vector<Rarity>& bag = m_RarityBags[a_Category];
    if (bag.empty()) {
        // Copies of 3, 2 and 1 make a bag of six, so six draws give exactly that mix in shuffled
        // order before the next refill. The number of copies alone decides here; m_Chance plays no
        // part.
        for (const DescriptionRarity* description : m_Rarities) {
            for (int i = 0; i < description->m_NumCopiesPerBag; ++i) {
                bag.push_back(description->m_Rarity);
            }
        }
        ForwardSwapShuffle(bag);
    }
    if (bag.empty()) {
        throw DealError(m_Rarities.empty()
                            ? "no rarity is given, so no tile group can be dealt"
                            : "no rarity puts a copy into the rarity bags (m_NumCopiesPerBag), so "
                              "no tile group can be dealt");
    }
    const Rarity rarity = bag.front();
    bag.erase(bag.begin());
    return rarity;
}

const TileGroup* ContentManager::GetTileGroupFromBagByRarity(TileBag& a_Bag, Rarity a_Rarity,
                                                             Category a_Category) {
    // This indexing also creates the rarity's list when it is missing. The refill walks only lists
    // that exist, so without it a rarity met for the first time would stay empty.
    if (a_Bag[a_Rarity].empty()) {
        FillTileGroupDictionary(a_Bag, a_Category);
    }
    std::vector<const TileGroup*>& list = a_Bag[a_Rarity];
    if (list.empty()) {
        return nullptr;
    }
    const TileGroup* group = IEnumerableExtensions::GetRandomElement(list);
    // Takes out a single copy; the group's other copies stay in the list and can still be drawn.
    list.erase(std::find(list.begin(), list.end(), group));
    return group;
}

void ContentManager::FillTileGroupDictionary(TileBag& a_Bag, Category a_Category) {
    const std::vector<const TileGroup*> groups = GetTileGroupsByCategory(a_Category);
    for (auto& [rarity, list] : a_Bag) {
        // Lists that still hold copies are left alone, so groups already drawn from them do not
        // come back early. Other rarities that have run empty are refilled along the way. Two
        // matching groups give 2 x kCopiesPerTileGroup entries.
        if (!list.empty()) {
            continue;
        }
        for (const TileGroup* group : groups) {
            if (group->m_Rarity == rarity) {
                list.insert(list.end(), kCopiesPerTileGroup, group);
            }
        }
    }
}

std::vector<const TileGroup*> ContentManager::GetTileGroupsByCategory(Category a_Category) const {
    std::vector<const TileGroup*> groups;
    for (const TileGroup* group : m_TileGroupTemplates) {
        if (group->m_Category == a_Category) {
            groups.push_back(group);
        }
    }
    return groups;
}

// Returns a reference so that draws and refills change the member bag itself. Road uses
// m_BagPaths, and whatever the cases do not return ends at m_BagOther.
ContentManager::TileBag& ContentManager::GetBagOfCategory(Category a_Category) {
    switch (a_Category) {
        case Category::Tower:
            return m_BagTowers;
        case Category::Road:
            return m_BagPaths;
        case Category::Flag:
            return m_BagFlags;
        case Category::Trap:
            return m_BagTraps;
        case Category::Other:
            break;
    }
    return m_BagOther;
}

// Can be null when the category was given no fallback; FillTileGroupDeck turns that into a
// DealError.
const TileGroup* ContentManager::GetFallbackOfCategory(Category a_Category) const {
    switch (a_Category) {
        case Category::Tower:
            return m_FallbackTileTowers;
        case Category::Road:
            return m_FallbackTilePaths;
        case Category::Flag:
            return m_FallbackTileFlags;
        case Category::Trap:
            return m_FallbackTileTraps;
        case Category::Other:
            break;
    }
    return m_FallbackTileOther;
}

// Looking without removing still refills an empty stack, so a following call with removal takes
// the same group. Null comes back only when the deck is empty as well, or when the front entry
// itself is null.
const TileGroup* ContentManager::GetNextTileGroupFromUpcomingStack(bool a_RemoveFromStack) {
    if (m_UpcomingTileGroups.empty()) {
        m_UpcomingTileGroups = m_DeckTileGroups;
    }
    if (m_UpcomingTileGroups.empty()) {
        return nullptr;
    }
    const TileGroup* group = m_UpcomingTileGroups.front();
    if (a_RemoveFromStack) {
        m_UpcomingTileGroups.erase(m_UpcomingTileGroups.begin());
    }
    return group;
}

const TileGroup* ContentManager::GetTileGroupInUpcomingStackAtIndex(int a_Index) {
    AppendDeckWhenBeyond(m_UpcomingTileGroups, m_DeckTileGroups, a_Index);
    const TileGroup** entry = EntryAt(m_UpcomingTileGroups, a_Index);
    return entry ? *entry : nullptr;
}

void ContentManager::ReplaceTileGroupInUpcomingStackAtIndex(int a_Index,
                                                            const TileGroup* a_Replacement) {
    AppendDeckWhenBeyond(m_UpcomingTileGroups, m_DeckTileGroups, a_Index);
    // Changes the stack only, so the next copy of the deck brings the original group again. An
    // index that names no entry changes nothing.
    if (const TileGroup** entry = EntryAt(m_UpcomingTileGroups, a_Index)) {
        *entry = a_Replacement;
    }
}

void ContentManager::RemoveTileGroupFromUpcomingStackAtIndex(int a_Index) {
    // Unlike the two methods above, this one does not append the deck first: an index beyond the
    // present end removes nothing. Entries behind the removed one move down by one index.
    if (EntryAt(m_UpcomingTileGroups, a_Index)) {
        m_UpcomingTileGroups.erase(m_UpcomingTileGroups.begin() + a_Index);
    }
}
