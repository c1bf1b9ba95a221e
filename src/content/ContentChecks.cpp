/*
 * Tests a loaded catalogue for faults that show only when entries or whole families are compared.
 * CheckCatalogue at the bottom is the way in: it runs the checks of this namespace and then passes
 * the same catalogue and error list to the board and combat checks. The catalogue is read only,
 * and the error list is the one thing the checks share and change. A check that finds a fault
 * appends it and lets the next check run, so one pass can report faults from several families. An
 * error names a file, an entry, a field and a problem, and the entry or field stays blank when the
 * fault belongs to the file as a whole.
 */
#include "content/ContentChecks.h"

#include <algorithm>
#include <string>

#include "content/ContentCheckHelpers.h"
#include "content/ContentChecksBoard.h"
#include "content/ContentChecksCombat.h"
#include "content/ContentEnums.h"

namespace {

void CheckRarities(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& rarities = a_All.m_Rarities.GetTemplates();
    const std::string& file = a_All.m_Rarities.GetFile();
    // With no rarity, both any_of tests below would be false as well and add two more errors for
    // the same cause, so the check ends after one.
    if (rarities.empty()) {
        a_Errors.push_back({file, {}, {}, "no rarity is given, but every deal draws one"});
        return;
    }
    // The first entry of a rarity is kept and later ones are reported against it: three entries of
    // one rarity give two errors, both naming the first.
    CheckDistinctTypes(
        a_All.m_Rarities, "m_Rarity",
        [](const DescriptionRarity& a_Item) { return a_Item.m_Rarity; }, a_Errors);
    // One rarity with copies is enough. Counts of 0, 0 and 3 pass, while 0, 0 and 0 are reported.
    const bool anyCopies = std::any_of(rarities.begin(), rarities.end(), [](const auto& a_Item) {
        return a_Item->m_NumCopiesPerBag > 0;
    });
    if (!anyCopies) {
        a_Errors.push_back({file,
                            {},
                            "m_NumCopiesPerBag",
                            "no rarity puts a copy into the rarity bags, so no tile can be dealt"});
    }
    // Chance is tested apart from copies because rewards draw on one and tiles on the other. A
    // rarity with copies but no chance, next to one with a chance but no copies, passes both
    // tests.
    const bool anyChance = std::any_of(rarities.begin(), rarities.end(),
                                       [](const auto& a_Item) { return a_Item->m_Chance > 0.0f; });
    if (!anyChance) {
        a_Errors.push_back(
            {file, {}, "m_Chance", "no rarity has a positive chance, so no reward can be dealt"});
    }
}

void CheckCampaigns(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& campaigns = a_All.m_Campaigns.GetTemplates();
    CheckDistinctTypes(
        a_All.m_Campaigns, "m_Type", [](const Campaign& a_Item) { return a_Item.m_Type; },
        a_Errors);
    // Builds a predicate for one type. The inner lambda captures the type by value because it is
    // used after this call has returned, when a reference to the parameter would dangle.
    const auto isType = [](Campaign::Type a_Type) {
        return [a_Type](const auto& a_Item) { return a_Item->m_Type == a_Type; };
    };
    // none_of is true for an empty list, so a file without campaigns gets this error and the daily
    // one below.
    if (std::none_of(campaigns.begin(), campaigns.end(), isType(Campaign::Type::BaseGame))) {
        a_Errors.push_back({a_All.m_Campaigns.GetFile(),
                            {},
                            "m_Type",
                            "no campaign of type BaseGame: the base game is missing"});
    }
    // The daily run needs a campaign that is neither of the two types excluded here, so a file
    // with just BaseGame and TrainingGrounds fails.
    const bool anyDaily = std::any_of(campaigns.begin(), campaigns.end(), [](const auto& a_Item) {
        return a_Item->m_Type != Campaign::Type::BaseGame &&
               a_Item->m_Type != Campaign::Type::TrainingGrounds;
    });
    if (!anyDaily) {
        a_Errors.push_back({a_All.m_Campaigns.GetFile(),
                            {},
                            "m_Type",
                            "no campaign besides the base game and the training grounds, so "
                            "there is none for the daily run"});
    }
}

// True as soon as one category of the shuffle is not on the guild's excluded list. A shuffle of
// Tower and Road with Tower excluded still has Road and passes; with both excluded it fails. An
// empty shuffle also gives false, so the caller has to rule that out first.
bool LeavesACategory(const DescriptionTileShuffle& a_Shuffle, const Guild& a_Guild) {
    return std::any_of(a_Shuffle.m_Category.begin(), a_Shuffle.m_Category.end(),
                       [&](TileGroup::Category a_Category) {
                           return std::find(a_Guild.m_ExcludedTileGroupCategories.begin(),
                                            a_Guild.m_ExcludedTileGroupCategories.end(),
                                            a_Category) ==
                                  a_Guild.m_ExcludedTileGroupCategories.end();
                       });
}

void CheckGuilds(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& guilds = a_All.m_Guilds.GetTemplates();
    const std::string& file = a_All.m_Guilds.GetFile();
    CheckDistinctTypes(
        a_All.m_Guilds, "m_GuildType", [](const Guild& a_Item) { return a_Item.m_GuildType; },
        a_Errors);
    if (std::none_of(guilds.begin(), guilds.end(),
                     [](const auto& a_Item) { return a_Item->m_CanBeSelectedByPlayer; })) {
        a_Errors.push_back({file,
                            {},
                            "m_CanBeSelectedByPlayer",
                            "no guild can be selected, so there is none for the daily run"});
    }
    const CatalogueSettings& settings = a_All.m_Settings;
    for (const auto& guild : guilds) {
        const std::string entry = Quoted(guild->GetName());
        // Collects the shuffles this guild can meet, the override lists first and the base lists
        // after them. These are plain pointers into the catalogue and own nothing.
        std::vector<const DescriptionTileShuffle*> used;
        // An empty override list matters only while the flag is set; with the flag off neither
        // list is looked at.
        if (guild->m_UseTileShuffleOverride) {
            for (const char* field :
                 {"m_TileShuffleOverrides", "m_TileShuffleOverridesFirstHand"}) {
                // The name is made a std::string so that the text is compared; == on two char
                // pointers would compare addresses.
                const auto& list = std::string(field) == "m_TileShuffleOverrides"
                                       ? guild->m_TileShuffleOverrides
                                       : guild->m_TileShuffleOverridesFirstHand;
                if (list.empty()) {
                    a_Errors.push_back({file, entry, field,
                                        "the list is empty, but m_UseTileShuffleOverride is set "
                                        "and a pick is made from it"});
                }
                used.insert(used.end(), list.begin(), list.end());
            }
        }
        // The base lists are drawn from even when an override replaces the pick.
        used.insert(used.end(), settings.m_TileShuffleDescriptions.begin(),
                    settings.m_TileShuffleDescriptions.end());
        used.insert(used.end(), settings.m_TileShuffleDescriptionsFirstHand.begin(),
                    settings.m_TileShuffleDescriptionsFirstHand.end());
        for (const DescriptionTileShuffle* shuffle : used) {
            // An empty shuffle is reported with the shuffle itself.
            if (!shuffle->m_Category.empty() && !LeavesACategory(*shuffle, *guild)) {
                a_Errors.push_back({file, entry, "m_ExcludedTileGroupCategories",
                                    "leaves no category of tile shuffle " +
                                        Quoted(shuffle->GetName()) +
                                        ", so the category bag would stay empty"});
                // One error per guild is enough, since the cause is the same excluded list.
                // Overrides were added first, so a failing override is named before a failing base
                // shuffle.
                break;
            }
        }
    }
}

void CheckSettings(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const CatalogueSettings& settings = a_All.m_Settings;
    // This array and categories below are read with the same index, so their order must match:
    // m_FallbackTilePaths at index 1 is held against Road at index 1. A new fallback needs a line
    // in both.
    const std::pair<const char*, const TileGroup*> fallbacks[] = {
        {"m_FallbackTileTowers", settings.m_FallbackTileTowers},
        {"m_FallbackTilePaths", settings.m_FallbackTilePaths},
        {"m_FallbackTileFlags", settings.m_FallbackTileFlags},
        {"m_FallbackTileTraps", settings.m_FallbackTileTraps},
        {"m_FallbackTileOther", settings.m_FallbackTileOther}};
    const TileGroup::Category categories[] = {TileGroup::Category::Tower, TileGroup::Category::Road,
                                              TileGroup::Category::Flag, TileGroup::Category::Trap,
                                              TileGroup::Category::Other};
    for (std::size_t i = 0; i < std::size(fallbacks); ++i) {
        const TileGroup* fallback = fallbacks[i].second;
        // A fallback that is not set passes here; only one with the wrong category is reported.
        if (fallback && fallback->m_Category != categories[i]) {
            a_Errors.push_back({ContentCatalogue::kSettingsFile,
                                {},
                                fallbacks[i].first,
                                Quoted(fallback->GetName()) + " is a " +
                                    std::string(GetEnumName(fallback->m_Category)) +
                                    " tile group, but it stands in for the " +
                                    std::string(GetEnumName(categories[i])) + " category"});
        }
    }
    const auto& pool = settings.m_DailyModeModifierChallengeTemplates;
    // An empty pool is accepted. Without this return, none_of would be true for both types and
    // report each of them.
    if (pool.empty()) {
        return;
    }
    // Each type is looked for on its own: a pool of three Positive challenges gets one error, for
    // Negative.
    for (Challenge::Type type : {Challenge::Type::Positive, Challenge::Type::Negative}) {
        if (std::none_of(pool.begin(), pool.end(),
                         [type](const Challenge* a_Item) { return a_Item->m_Type == type; })) {
            a_Errors.push_back({ContentCatalogue::kSettingsFile,
                                {},
                                "m_DailyModeModifierChallengeTemplates",
                                "holds no " + std::string(GetEnumName(type)) +
                                    " challenge, but the daily pair takes one of each type"});
        }
    }
}

// A reward is named the same way from both files, so one name must mean one template.
void CheckRewardNames(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    for (const auto& relic : a_All.m_Relics.GetTemplates()) {
        // Unnamed relics are skipped, as there is no name to clash. The error is filed against the
        // relic, and its text points to the rewards file.
        if (!relic->GetName().empty() && a_All.m_Rewards.Find(relic->GetName())) {
            a_Errors.push_back(
                {a_All.m_Relics.GetFile(), Quoted(relic->GetName()), "name",
                 "a reward in " + a_All.m_Rewards.GetFile() + " already has this name"});
        }
    }
}

// A run starts from one record, so a second entry would never be played.
void CheckRunStats(const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    const auto& entries = a_All.m_RunStats.GetTemplates();
    const std::string& file = a_All.m_RunStats.GetFile();
    if (entries.empty()) {
        a_Errors.push_back({file, {}, {}, "no entry gives the values a run starts from"});
    }
    // Starts at 1 because the first entry is the one in use. With no entries the loop does not
    // run, so the error above stands alone.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        // An unnamed entry is shown by its position, counted from 0: the third one appears as
        // "[2]".
        const std::string& name = entries[i]->GetName();
        a_Errors.push_back({file,
                            name.empty() ? "[" + std::to_string(i) + "]" : Quoted(name),
                            {},
                            "a second start record; a run starts from one, the first"});
    }
}

}  // namespace

void CheckCatalogue(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors) {
    CheckRarities(a_Catalogue, a_Errors);
    CheckCampaigns(a_Catalogue, a_Errors);
    CheckGuilds(a_Catalogue, a_Errors);
    CheckSettings(a_Catalogue, a_Errors);
    CheckRewardNames(a_Catalogue, a_Errors);
    CheckRunStats(a_Catalogue, a_Errors);
    // Must get the same list that the reader filled, because the board checks search it for a
    // ground picture that was already refused.
    CheckBoard(a_Catalogue, a_Errors);
    CheckCombat(a_Catalogue, a_Errors);
}
