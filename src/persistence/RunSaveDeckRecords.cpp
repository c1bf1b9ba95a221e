/*
 * Saves the draw piles held by ContentManager and puts them back when a run is resumed. Templates
 * are written by name, since their addresses mean nothing in another session, and are looked up
 * again on the way in. SaveDecks fills a SavedDecks from the live piles; RestoreDecks builds new
 * piles in local variables and replaces the live ones only at the end. AddDeckRecords registers
 * the pair as one record.
 */
#include "persistence/RunSaveDeckRecords.h"

#include <string>
#include <utility>
#include <vector>

#include "content/ContentManager.h"

namespace {

using Names = std::vector<std::string>;

// Keeps order and duplicates, since both matter in a draw pile: a group that is in the deck twice
// is written twice.
template <class T>
Names SaveNames(const std::vector<const T*>& a_List) {
    Names names;
    for (const T* entry : a_List) {
        // A null entry is written as an empty name and not dropped, so the names after it keep
        // their positions.
        names.push_back(entry ? entry->GetName() : std::string());
    }
    return names;
}

// T appears only in the return type, so callers have to name it, as in RestoreNames<Reward>.
// a_Kind serves the error text when a name has no template.
template <class T, class Find>
std::vector<const T*> RestoreNames(const Names& a_Names, const std::string& a_Kind,
                                   const Find& a_Find) {
    std::vector<const T*> list;
    for (const std::string& name : a_Names) {
        list.push_back(&RequireTemplate(a_Find(name), a_Kind, name));
    }
    return list;
}

std::vector<const TileGroup*> RestoreTileGroups(const Names& a_Names) {
    const ContentManager& content = ContentManager::Instance();
    return RestoreNames<TileGroup>(a_Names, "tile group", [&content](const std::string& a_Name) {
        return content.GetAnyTileGroupTemplateByName(a_Name);
    });
}

std::vector<const Reward*> RestoreRewards(const Names& a_Names) {
    const ContentManager& content = ContentManager::Instance();
    return RestoreNames<Reward>(a_Names, "reward", [&content](const std::string& a_Name) {
        return content.GetAnyRewardTemplateByName(a_Name);
    });
}

// One rarity's groups of a bag.
struct SavedBagEntry {
    Rarity m_Rarity = Rarity::Common;
    Names m_TileGroups;
    PLATFORM_JSON_FIELDS(SavedBagEntry, m_Rarity, m_TileGroups)
};

// One entry of the rarity map, with its key kept as a field beside the value.
struct SavedRarityBag {
    TileGroup::Category m_Category = TileGroup::Category::Tower;
    std::vector<Rarity> m_Rarities;
    PLATFORM_JSON_FIELDS(SavedRarityBag, m_Category, m_Rarities)
};

struct SavedDecks {
    std::vector<TileGroup::Category> m_Categories;
    std::vector<SavedRarityBag> m_RarityBags;
    // The outer list has one element for each bag in the order of GetTileBags; no bag is named in
    // the save, so the position alone tells them apart.
    std::vector<std::vector<SavedBagEntry>> m_TileBags;
    Names m_Upcoming;
    Names m_Deck;
    Names m_RewardsUpcoming;
    Names m_RewardsDeck;
    Names m_Relics;
    // ContentManager keeps these as names already, so they are copied both ways without a lookup.
    Names m_CollectedUniqueRewards;
    PLATFORM_JSON_FIELDS(SavedDecks, m_Categories, m_RarityBags, m_TileBags, m_Upcoming, m_Deck,
                         m_RewardsUpcoming, m_RewardsDeck, m_Relics, m_CollectedUniqueRewards)
};

// This order is part of the save format. Swapping the first two would load the path groups of an
// existing save into the tower bag, so a new bag belongs at the end.
std::vector<ContentManager::TileBag*> GetTileBags(ContentManager& a_Content) {
    return {&a_Content.m_BagPaths, &a_Content.m_BagTowers, &a_Content.m_BagFlags,
            &a_Content.m_BagTraps, &a_Content.m_BagOther};
}

platform::Json SaveDecks() {
    ContentManager& content = ContentManager::Instance();
    SavedDecks saved;
    saved.m_Categories = content.m_TileGroupCategoriesBag;
    for (const auto& [category, rarities] : content.m_RarityBags) {
        saved.m_RarityBags.push_back({category, rarities});
    }
    for (const ContentManager::TileBag* bag : GetTileBags(content)) {
        // Added even for an empty bag, so that the bags after it keep their index.
        std::vector<SavedBagEntry>& entries = saved.m_TileBags.emplace_back();
        for (const auto& [rarity, groups] : *bag) {
            entries.push_back({rarity, SaveNames(groups)});
        }
    }
    saved.m_Upcoming = SaveNames(content.m_UpcomingTileGroups);
    saved.m_Deck = SaveNames(content.m_DeckTileGroups);
    saved.m_RewardsUpcoming = SaveNames(content.m_RewardsUpcoming);
    saved.m_RewardsDeck = SaveNames(content.m_RewardsDeck);
    saved.m_Relics = SaveNames(content.m_RelicStack);
    saved.m_CollectedUniqueRewards = content.m_CollectedUniqueRewards;
    return platform::ToJson(saved);
}

void RestoreDecks(const platform::Json& a_Json, RunSaveStep a_Step) {
    const SavedDecks saved = ReadRunSaveValue<SavedDecks>(a_Json, "decks");
    ContentManager& content = ContentManager::Instance();
    // Everything is looked up first: a missing name leaves the deal as it was.
    ContentManager::RarityBags rarityBags;
    for (const SavedRarityBag& bag : saved.m_RarityBags) {
        // Should a category appear twice in the save, the later entry replaces the earlier one.
        rarityBags[bag.m_Category] = bag.m_Rarities;
    }
    std::vector<ContentManager::TileBag> tileBags;
    for (const std::vector<SavedBagEntry>& entries : saved.m_TileBags) {
        ContentManager::TileBag& bag = tileBags.emplace_back();
        for (const SavedBagEntry& entry : entries) {
            bag[entry.m_Rarity] = RestoreTileGroups(entry.m_TileGroups);
        }
    }
    std::vector<const TileGroup*> upcoming = RestoreTileGroups(saved.m_Upcoming);
    std::vector<const TileGroup*> deck = RestoreTileGroups(saved.m_Deck);
    std::vector<const Reward*> rewardsUpcoming = RestoreRewards(saved.m_RewardsUpcoming);
    std::vector<const Reward*> rewardsDeck = RestoreRewards(saved.m_RewardsDeck);
    std::vector<const Reward*> relics = RestoreRewards(saved.m_Relics);
    // A check ends here, having read the record and looked up each template name without changing
    // the live piles. No lookup may move below this point.
    if (a_Step == RunSaveStep::Check) {
        return;
    }

    content.m_TileGroupCategoriesBag = saved.m_Categories;
    content.m_RarityBags = std::move(rarityBags);
    const std::vector<ContentManager::TileBag*> bags = GetTileBags(content);
    // Stops at the shorter list: a save with 4 bags fills the first 4 and leaves the fifth as it
    // is, and surplus saved bags are ignored.
    for (std::size_t i = 0; i < bags.size() && i < tileBags.size(); ++i) {
        *bags[i] = std::move(tileBags[i]);
    }
    content.m_UpcomingTileGroups = std::move(upcoming);
    content.m_DeckTileGroups = std::move(deck);
    content.m_RewardsUpcoming = std::move(rewardsUpcoming);
    content.m_RewardsDeck = std::move(rewardsDeck);
    content.m_RelicStack = std::move(relics);
    content.m_CollectedUniqueRewards = saved.m_CollectedUniqueRewards;
}

}  // namespace

// The last member stays empty because the piles need no settling afterwards, unlike the ground in
// the grid records.
void AddDeckRecords(RunSaveRegistry& a_Registry) {
    a_Registry.Add({"Decks", SaveDecks, RestoreDecks, {}});
}
