/*
 * Adds the "demo" subcommand, which fills the ContentManager singleton with a small built-in
 * catalogue, sets a seed and prints the first picks of several random streams. Enemies, slots and
 * encounters are drawn through the GenerationManager without a list being passed, while tile
 * groups are drawn from lists that FillDemoCatalogue returns. The catalogue and the seed therefore
 * both have to be in place before the first draw.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "NumberRange.h"
#include "combat/Enemy.h"
#include "content/ContentManager.h"
#include "content/DescriptionRarity.h"
#include "generation/GenerationManager.h"
#include "grid/Slot.h"
#include "grid/TileGroup.h"
#include "modifiers/Encounter.h"

namespace {

// A small stand-in catalogue until the content loader reads data/.
struct DemoCatalogue {
    // Plain pointers: the ContentManager owns the groups, and these lists only sort them by the
    // kind of draw they serve.
    std::vector<const TileGroup*> m_Towers;
    std::vector<const TileGroup*> m_Roads;
    std::vector<const TileGroup*> m_Buildings;
};

template <class T>
const T& AddTemplate(ContentManager& a_Content, const std::string& a_Name) {
    return a_Content.Own(std::make_unique<T>(a_Name));
}

// The fields are filled in before the object is handed to the manager, since the local pointer
// must not be used after the move. The result points at the object the manager now owns; the other
// Add helpers work the same way.
const DescriptionRarity* AddRarity(ContentManager& a_Content, const char* a_Name, Rarity a_Rarity,
                                   float a_Chance) {
    auto rarity = std::make_unique<DescriptionRarity>(a_Name);
    rarity->m_Rarity = a_Rarity;
    rarity->m_Chance = a_Chance;
    return &a_Content.Own(std::move(rarity));
}

const Enemy* AddEnemy(ContentManager& a_Content, const char* a_Name, int a_Cost, int a_MinWave) {
    auto enemy = std::make_unique<Enemy>(a_Name);
    enemy->m_WaveCost = a_Cost;
    enemy->m_MinWave = a_MinWave;
    return &a_Content.Own(std::move(enemy));
}

const Slot* AddSlot(ContentManager& a_Content, const char* a_Name, Slot::Type a_Type,
                    int a_Weight) {
    auto slot = std::make_unique<Slot>(a_Name);
    slot->m_Type = a_Type;
    slot->m_RandomWeight = a_Weight;
    return &a_Content.Own(std::move(slot));
}

const Encounter* AddEncounter(ContentManager& a_Content, const char* a_Name, float a_Chance) {
    auto encounter = std::make_unique<Encounter>(a_Name);
    encounter->m_ChanceToAppear = a_Chance;
    return &a_Content.Own(std::move(encounter));
}

const TileGroup* AddTileGroup(ContentManager& a_Content, const char* a_Name, Rarity a_Rarity) {
    auto group = std::make_unique<TileGroup>(a_Name);
    group->m_Rarity = a_Rarity;
    return &a_Content.Own(std::move(group));
}

DemoCatalogue FillDemoCatalogue(ContentManager& a_Content) {
    // The five chances add up to 100: 60 + 25 + 10 + 4 + 1. Changing one means adjusting another
    // to keep that total.
    a_Content.m_Rarities = {AddRarity(a_Content, "Common", Rarity::Common, 60.0f),
                            AddRarity(a_Content, "Uncommon", Rarity::Uncommon, 25.0f),
                            AddRarity(a_Content, "Rare", Rarity::Rare, 10.0f),
                            AddRarity(a_Content, "Epic", Rarity::Epic, 4.0f),
                            AddRarity(a_Content, "Legendary", Rarity::Legendary, 1.0f)};
    // The Sea Serpent costs 8, twice the budget of 4 that RunDemo asks with, and it alone has a
    // minimum wave above 0.
    a_Content.m_EnemyTemplates = {
        AddEnemy(a_Content, "Crab", 1, 0), AddEnemy(a_Content, "Deckhand", 2, 0),
        AddEnemy(a_Content, "Corsair", 3, 0), AddEnemy(a_Content, "Sea Serpent", 8, 5)};
    // These weights are whole numbers that add up to 7, not to 100 like the rarity chances.
    a_Content.m_SlotTemplates = {AddSlot(a_Content, "High Ground", Slot::Type::HighGround, 3),
                                 AddSlot(a_Content, "Dig Site", Slot::Type::DigSite, 2),
                                 AddSlot(a_Content, "Quicksand", Slot::Type::Quicksand, 1),
                                 AddSlot(a_Content, "Buried Wisdom", Slot::Type::BuriedWisdom, 1)};
    a_Content.m_EncounterTemplates = {AddEncounter(a_Content, "Storm", 1.0f),
                                      AddEncounter(a_Content, "Merchant Ship", 2.0f),
                                      AddEncounter(a_Content, "Shipwreck", 1.0f)};
    DemoCatalogue catalogue;
    // Returned to the caller instead of being stored in a template list of the manager, because
    // PrintTileGroups passes the list to each draw. The groups get no category here; the caller
    // names it along with the list.
    catalogue.m_Towers = {AddTileGroup(a_Content, "Archer Tower", Rarity::Common),
                          AddTileGroup(a_Content, "Cannon Tower", Rarity::Uncommon),
                          AddTileGroup(a_Content, "Mage Tower", Rarity::Rare)};
    catalogue.m_Roads = {AddTileGroup(a_Content, "Straight Road", Rarity::Common),
                         AddTileGroup(a_Content, "Corner Road", Rarity::Common),
                         AddTileGroup(a_Content, "Crossroads", Rarity::Uncommon)};
    catalogue.m_Buildings = {AddTileGroup(a_Content, "Windmill", Rarity::Uncommon),
                             AddTileGroup(a_Content, "Lighthouse", Rarity::Epic)};
    return catalogue;
}

// Without a default case, compilers that check switches over enums can warn when a new slot type
// has no name here. The question mark after the switch answers for a value that matches no case.
const char* SlotTypeName(Slot::Type a_Type) {
    switch (a_Type) {
        case Slot::Type::HighGround:
            return "high ground";
        case Slot::Type::DigSite:
            return "dig site";
        case Slot::Type::Quicksand:
            return "quicksand";
        case Slot::Type::BuriedWisdom:
            return "buried wisdom";
    }
    return "?";
}

// Draws four times from one list and prints the picks on one line, with "(none)" for a draw that
// gives null. The label is padded to 11 characters, one more than the longest, "buildings:", so
// the picks line up.
void PrintTileGroups(GenerationManager& a_Generation, const char* a_Label,
                     const std::vector<const TileGroup*>& a_List, TileGroup::Category a_Category) {
    std::printf("  %-11s", a_Label);
    for (int i = 0; i < 4; ++i) {
        const TileGroup* group = a_Generation.GetTileGroupFromList(a_List, a_Category);
        std::printf("%s%s", i == 0 ? "" : ", ", group ? group->GetName().c_str() : "(none)");
    }
    std::printf("\n");
}

void RunDemo(std::optional<int> a_Seed) {
    GenerationManager& generation = GenerationManager::Instance();
    ContentManager& content = ContentManager::Instance();
    const DemoCatalogue catalogue = FillDemoCatalogue(content);

    // Fetched even when a seed was given, because the header prints it either way.
    const int dailySeed = generation.ForceGetDailySeed();
    // Only a missing seed falls back to the daily one; an explicit 0 is kept.
    const int seed = a_Seed.value_or(dailySeed);
    // Comes before all the draws below, and before IsCurrentDailyGame is asked about the run.
    generation.SetSeed(seed);
    std::printf("Shoreguard - headless demo\n\n");
    std::printf("Today's daily seed (UTC): %d\n", dailySeed);
    std::printf("Run seed:                 %d%s\n\n", seed,
                generation.IsCurrentDailyGame() ? " (today's daily run)" : "");

    std::printf("Enemy stream, first picks for a budget of 4 on a new path:\n");
    for (int i = 0; i < 5; ++i) {
        const std::optional<EnemyPreset> preset = generation.GetRandomEnemyWithinBudget(4, 0);
        // A draw without a result ends the list, so fewer than five lines may appear.
        if (!preset) {
            break;
        }
        std::printf("  %-12s coin roll %.3f\n", preset->m_EnemyTemplate->GetName().c_str(),
                    static_cast<double>(preset->m_CoinDropRoll));
    }

    std::printf("\nSlot stream, layout of 4 x 4 chunks of 6 cells:\n");
    for (int i = 0; i < 4; ++i) {
        std::printf(" ");
        for (int j = 0; j < 4; ++j) {
            // The outer index is the chunk's first coordinate and the inner one its second, so a
            // printed row shares its first coordinate: row 0 holds chunks (0,0) to (0,3).
            const Slot::SpawnPoint point = generation.GetSlotSpawnPoint({i, j}, 6, 3);
            std::printf(" (%3d,%3d) %-13s", point.m_Position.x, point.m_Position.y,
                        SlotTypeName(point.m_Type));
        }
        std::printf("\n");
    }

    std::printf("\nEncounter stream, first events:\n ");
    for (int i = 0; i < 4; ++i) {
        const Encounter* encounter = generation.GetEncounterTemplate();
        // The comma follows every pick but the last, so four picks get three commas.
        std::printf(" %s%s", encounter ? encounter->GetName().c_str() : "(none)", i < 3 ? "," : "");
    }

    std::printf("\n\nTile-group streams, first random rewards:\n");
    PrintTileGroups(generation, "towers:", catalogue.m_Towers, TileGroup::Category::Tower);
    PrintTileGroups(generation, "roads:", catalogue.m_Roads, TileGroup::Category::Road);
    PrintTileGroups(generation, "buildings:", catalogue.m_Buildings, TileGroup::Category::Other);
}

}  // namespace

void AddDemoCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "demo", "A short headless look at a run's seed and the first picks of its streams.");
    // An optional inside a shared pointer: the pointer keeps the value alive until the callback
    // runs, and the optional stays empty when --seed is left out, which RunDemo needs to choose
    // the daily seed.
    auto seed = std::make_shared<std::optional<int>>();
    CheckRange(
        *command->add_option("--seed", *seed, "Play this seed instead of today's daily seed"),
        kSeedRange);
    command->callback([seed]() { RunDemo(*seed); });
}
