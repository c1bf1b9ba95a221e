#pragma once

#include <string>

#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/Range.h"
#include "combat/TowerStatsTemplate.h"
#include "combat/TowerTemplate.h"
#include "combat/Trap.h"
#include "content/Campaign.h"
#include "content/ContentError.h"
#include "content/ContentFamily.h"
#include "content/DescriptionRarity.h"
#include "content/DescriptionTileShuffle.h"
#include "core/DescriptionGameModeEndless.h"
#include "core/DescriptionWaves.h"
#include "core/RunStatsTemplate.h"
#include "grid/Blueprint.h"
#include "grid/Pickup.h"
#include "grid/Slot.h"
#include "grid/Tile.h"
#include "grid/TileGroup.h"
#include "modifiers/Ability.h"
#include "modifiers/AchievementTemplate.h"
#include "modifiers/Artifact.h"
#include "modifiers/Challenge.h"
#include "modifiers/Encounter.h"
#include "modifiers/Guild.h"
#include "modifiers/Reward.h"

// The catalogue's own settings (catalogue.json): what the deals fall back on and draw from.
struct CatalogueSettings {
    std::vector<const DescriptionTileShuffle*> m_TileShuffleDescriptions;
    std::vector<const DescriptionTileShuffle*> m_TileShuffleDescriptionsFirstHand;
    const TileGroup* m_FallbackTileTowers = nullptr;
    const TileGroup* m_FallbackTilePaths = nullptr;
    const TileGroup* m_FallbackTileFlags = nullptr;
    const TileGroup* m_FallbackTileTraps = nullptr;
    const TileGroup* m_FallbackTileOther = nullptr;
    const Reward* m_FallbackBonusReward = nullptr;
    // The pool the daily pair is drawn from, both types.
    std::vector<const Challenge*> m_DailyModeModifierChallengeTemplates;

    // Board and progression settings.
    // Gauntlet level n unlocks entry n.
    std::vector<const Challenge*> m_GauntletChallengeTemplates;
    int m_NumChallengesPerCompletedCampaign = 2;
    std::vector<const AchievementTemplate*> m_TrainingMissionTemplates;
    // The one-card encounter and its reward that offer a copy of a tile.
    const Encounter* m_DuplicateEncounterTemplate = nullptr;
    const Reward* m_DuplicateRewardTemplate = nullptr;
    // What the fixed encounter slots of a schedule bring.
    const Encounter* m_EncounterNewPath = nullptr;
    const Encounter* m_EncounterBlackMarket = nullptr;
    const Encounter* m_EncounterBonusCards = nullptr;
    const Encounter* m_EncounterRelic = nullptr;
};

// Rewards are named from both the bonus-reward and the relic file.
struct RewardLookup {
    const ContentFamily<Reward>& m_Rewards;
    const ContentFamily<Reward>& m_Relics;

    const Reward* Find(std::string_view a_Name) const {
        const Reward* found = m_Rewards.Find(a_Name);
        return found ? found : m_Relics.Find(a_Name);
    }
    std::string GetKind() const { return "reward or relic"; }
    std::string GetFile() const { return m_Rewards.GetFile() + " or " + m_Relics.GetFile(); }
};

// Every template of the content folder, one family per file. A new family is a member here, a
// field list in ContentFields.cpp and one line in the family walk of ContentCatalogue.cpp.
struct ContentCatalogue {
    static constexpr const char* kSettingsFile = "catalogue.json";

    ContentFamily<DescriptionRarity> m_Rarities{"rarities.json", "rarity"};
    ContentFamily<DescriptionTileShuffle> m_TileShuffles{"tile-shuffles.json", "tile shuffle"};
    ContentFamily<Campaign> m_Campaigns{"campaigns.json", "campaign"};
    ContentFamily<Guild> m_Guilds{"guilds.json", "guild"};
    ContentFamily<TileGroup> m_TileGroups{"tile-groups.json", "tile group"};
    ContentFamily<Reward> m_Rewards{"rewards.json", "reward"};
    ContentFamily<Reward> m_Relics{"relics.json", "relic"};
    ContentFamily<Encounter> m_Encounters{"encounters.json", "encounter"};
    ContentFamily<Challenge> m_Challenges{"challenges.json", "challenge"};
    ContentFamily<Enemy> m_Enemies{"enemies.json", "enemy"};
    ContentFamily<Slot> m_Slots{"slots.json", "slot"};
    // Board and progression families.
    ContentFamily<Tile> m_Tiles{"tiles.json", "tile"};
    ContentFamily<Pickup> m_Pickups{"pickups.json", "pickup"};
    ContentFamily<Blueprint> m_Blueprints{"blueprints.json", "blueprint"};
    ContentFamily<Ability> m_Abilities{"abilities.json", "ability"};
    ContentFamily<Artifact> m_Artifacts{"artifacts.json", "artifact"};
    ContentFamily<AchievementTemplate> m_Achievements{"achievements.json", "achievement"};
    ContentFamily<DescriptionGameMode> m_GameModes{"game-modes.json", "game mode"};
    ContentFamily<DescriptionGameModeEndless> m_EndlessGameModes{"game-modes-endless.json",
                                                                 "endless game mode"};
    // Combat families.
    ContentFamily<DescriptionDebuff> m_Debuffs{"debuffs.json", "debuff"};
    ContentFamily<Range> m_Ranges{"ranges.json", "range"};
    ContentFamily<Projectile> m_Projectiles{"projectiles.json", "projectile"};
    ContentFamily<TowerTemplate> m_Towers{"towers.json", "tower"};
    ContentFamily<TowerStatsTemplate> m_TowerStats{"tower-stats.json", "tower stats"};
    ContentFamily<Trap> m_Traps{"traps.json", "trap"};
    // Each names its budget sheet, a path relative to the content folder.
    ContentFamily<DescriptionWaves> m_WaveTables{"waves.json", "wave table"};
    // One entry: the record every run starts from, but for the tower values.
    ContentFamily<RunStatsTemplate> m_RunStats{"run-stats.json", "run stats"};
    CatalogueSettings m_Settings;
    // The folder the catalogue was loaded from.
    std::string m_Folder;

    RewardLookup GetRewardLookup() const { return {m_Rewards, m_Relics}; }

    // Reads and checks every file of a_Folder; every problem found is appended to a_Errors.
    // The catalogue is fit to play only when no error was added.
    void Load(const std::string& a_Folder, ContentErrors& a_Errors);
};

// The one-line count of what a catalogue holds, for the checker.
std::string DescribeCatalogue(const ContentCatalogue& a_Catalogue);
