/*
 * Turns the run's resources, stats, challenges, encounter presets, ability and random streams into
 * JSON and back, reading and writing the singleton managers. Each record pairs a save function
 * with a restore whose Check step only parses and looks names up. Resources and stats are set on
 * restore and again on settle, so changes made to them while the other records rebuild are
 * overwritten; the streams are set on settle alone. RestoreSharedGenerator is no record of its
 * own: it reads the two generator states back out of the streams record.
 */
#include "persistence/RunSaveRunRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/RunGameHooks.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "generation/GenerationManager.h"
#include "modifiers/AbilityManager.h"
#include "modifiers/ChallengeManager.h"
#include "modifiers/EncounterManager.h"
#include "platform/RandomJson.h"

namespace {

struct SavedResource {
    Resource m_Resource = Resource::Coins;
    int m_Amount = 0;
    PLATFORM_JSON_FIELDS(SavedResource, m_Resource, m_Amount)
};

struct SavedResources {
    std::vector<SavedResource> m_Resources;
    int m_BonusIncome = 1;
    PLATFORM_JSON_FIELDS(SavedResources, m_Resources, m_BonusIncome)
};

// Maxima before what they bound, so a clamp reads the saved bound.
constexpr Resource kResourceOrder[] = {
    Resource::MaxLives, Resource::Lives, Resource::MaxIncome, Resource::Coins,
    Resource::Bridges,  Resource::Bombs, Resource::Wave,      Resource::FreeNextTiles,
    Resource::MaxMana,  Resource::Mana,
};

bool IsSavedResource(Resource a_Resource) {
    return std::find(std::begin(kResourceOrder), std::end(kResourceOrder), a_Resource) !=
           std::end(kResourceOrder);
}

platform::Json SaveResources() {
    const ResourceManager& resources = ResourceManager::Instance();
    SavedResources saved;
    for (const Resource resource : kResourceOrder) {
        saved.m_Resources.push_back({resource, resources.GetResource(resource)});
    }
    saved.m_BonusIncome = resources.m_BonusIncome;
    return platform::ToJson(saved);
}

// Clamped to what the rules allow, so a damaged file cannot hand out a thousand coins or bring
// a run back with no lives.
int ClampResource(Resource a_Resource, int a_Amount, const ResourceManager& a_Resources) {
    const int max = a_Resources.m_MaxResourceCount;
    switch (a_Resource) {
        case Resource::Wave:
            // The wave gets no upper bound, so a run that has gone past m_MaxResourceCount waves
            // keeps its number.
            return std::max(0, a_Amount);
        case Resource::Lives:
            // With MaxLives at 5, a saved 9 becomes 5 and a saved 0 becomes 1. The inner max keeps
            // the upper bound at 1 or more, because std::clamp is undefined when its low bound
            // exceeds its high one.
            return std::clamp(a_Amount, 1,
                              std::max(1, a_Resources.GetResource(Resource::MaxLives)));
        case Resource::Mana:
            return std::clamp(a_Amount, 0, std::max(0, a_Resources.GetResource(Resource::MaxMana)));
        default:
            return std::clamp(a_Amount, 0, max);
    }
}

void SetResources(const platform::Json& a_Json) {
    const SavedResources saved = ReadRunSaveValue<SavedResources>(a_Json, "resources");
    ResourceManager& resources = ResourceManager::Instance();
    resources.m_BonusIncome = std::clamp(saved.m_BonusIncome, 0, resources.m_MaxResourceCount);
    // Entries are applied in the order of the file, which SaveResources writes in kResourceOrder.
    // MaxLives and MaxMana are therefore live before Lives and Mana are clamped against them.
    for (const SavedResource& entry : saved.m_Resources) {
        if (!IsSavedResource(entry.m_Resource)) {
            throw RunSaveError("an unknown resource (" +
                               std::to_string(static_cast<int>(entry.m_Resource)) + ")");
        }
        resources.SetResource(entry.m_Resource,
                              ClampResource(entry.m_Resource, entry.m_Amount, resources));
    }
}

void RestoreResources(const platform::Json& a_Json, RunSaveStep a_Step) {
    if (a_Step == RunSaveStep::Check) {
        ReadRunSaveValue<SavedResources>(a_Json, "resources");
        return;
    }
    // The starting resources go in before the saved amounts, so that the saved amounts have the
    // last word. A run without a guild skips this step.
    if (const Guild* guild = RunServices::Get().GetGame().GetGuild()) {
        ResourceManager::Instance().AddStartingResources(*guild);
    }
    SetResources(a_Json);
}

struct SavedStats {
    Stats m_Stats;
    // The names of each tower's projectile and range templates, kept beside m_Stats because a
    // TowerStats holds the templates themselves as pointers.
    std::vector<TowerStats::SaveData> m_TowerStatsSaveData;
    // Kept, unlike the rule the stats were first written by: a resume must not lose them.
    std::vector<TribeBuff> m_TribeBuffs;
    PLATFORM_JSON_FIELDS(SavedStats, m_Stats, m_TowerStatsSaveData, m_TribeBuffs)
};

platform::Json SaveStats() {
    const Stats& stats = StatsManager::Instance().m_Stats;
    SavedStats saved;
    saved.m_Stats = stats;
    for (const TowerStats& tower : stats.m_TowerStats) {
        saved.m_TowerStatsSaveData.push_back(tower.GetSaveData());
    }
    saved.m_TribeBuffs = stats.m_TribeBuffs;
    return platform::ToJson(saved);
}

// The fresh run's templates stay where the saved names are unknown: a tower with no projectile
// could not fire.
void SetStats(const platform::Json& a_Json) {
    SavedStats saved = ReadRunSaveValue<SavedStats>(a_Json, "stats");
    Stats& stats = StatsManager::Instance().m_Stats;
    // Copied from the live stats before they are replaced below. This function runs twice in a
    // restore: on settle, the live towers are those the first call left, so their templates serve
    // as the fallback again.
    const std::vector<TowerStats> fresh = stats.m_TowerStats;
    const ContentManager& content = ContentManager::Instance();
    for (TowerStats& tower : saved.m_Stats.m_TowerStats) {
        // Both pointers start from null, then take the live tower's templates, then those of the
        // saved names where the content knows them. A tower type the live stats lack depends on
        // the saved names alone.
        tower.m_Projectile = nullptr;
        tower.m_Range = nullptr;
        for (const TowerStats& known : fresh) {
            if (known.m_Type == tower.m_Type) {
                tower.m_Projectile = known.m_Projectile;
                tower.m_Range = known.m_Range;
                break;
            }
        }
        // There is no break here, unlike above: if a type has several entries, the last name the
        // content knows wins, separately for projectile and range.
        for (const TowerStats::SaveData& names : saved.m_TowerStatsSaveData) {
            if (names.m_SavedType != tower.m_Type) {
                continue;
            }
            if (const Projectile* projectile =
                    content.GetTowerProjectileTemplateByName(names.m_SavedProjectileTemplateName)) {
                tower.m_Projectile = projectile;
            }
            if (const Range* range =
                    content.GetRangeTemplateByName(names.m_SavedRangeTemplateName)) {
                tower.m_Range = range;
            }
        }
    }
    // A saved 0 becomes 1 and a saved 14 becomes 10.
    saved.m_Stats.m_NumHandCards = std::clamp(saved.m_Stats.m_NumHandCards, 1, 10);
    saved.m_Stats.m_InvincibleForWaves = std::max(0, saved.m_Stats.m_InvincibleForWaves);
    // The separate member decides the buffs, whatever was read for them inside m_Stats.
    saved.m_Stats.m_TribeBuffs = saved.m_TribeBuffs;
    // The live stats are replaced in one assignment at the end, so a read that throws above leaves
    // them as they were.
    stats = saved.m_Stats;
}

platform::Json SaveChallenges() {
    std::vector<std::string> names;
    for (const Challenge* challenge : ChallengeManager::Instance().GetChallenges()) {
        names.push_back(challenge->GetSaveData().m_TemplateName);
    }
    return platform::ToJson(names);
}

void RestoreChallenges(const platform::Json& a_Json, RunSaveStep a_Step) {
    const ContentManager& content = ContentManager::Instance();
    ChallengeManager& challenges = ChallengeManager::Instance();
    for (const std::string& name :
         ReadRunSaveValue<std::vector<std::string>>(a_Json, "challenges")) {
        const Challenge& challenge =
            RequireTemplate(content.GetChallengeTemplateByName(name), "challenge", name);
        // The lookup above runs in both steps, so an unknown name already throws during Check,
        // before a challenge is created.
        if (a_Step == RunSaveStep::Restore) {
            challenges.CreateChallenge(challenge, true);
        }
    }
}

struct SavedEncounterPreset {
    int m_SavedWave = 0;
    std::string m_SavedName;
    PLATFORM_JSON_FIELDS(SavedEncounterPreset, m_SavedWave, m_SavedName)
};

platform::Json SaveEncounterPresets() {
    std::vector<SavedEncounterPreset> saved;
    for (const EncounterPreset& preset : EncounterManager::Instance().m_EncounterPresets) {
        const EncounterPreset::SaveData data = preset.GetSaveData();
        saved.push_back({data.m_Wave, data.m_EncounterTemplate});
    }
    return platform::ToJson(saved);
}

void RestoreEncounterPresets(const platform::Json& a_Json, RunSaveStep a_Step) {
    const ContentManager& content = ContentManager::Instance();
    std::vector<EncounterPreset::SaveData> presets;
    for (const SavedEncounterPreset& saved :
         ReadRunSaveValue<std::vector<SavedEncounterPreset>>(a_Json, "encounter presets")) {
        // Called only for its throw; the template it returns is dropped, since
        // RestoreEncounterData is given names.
        RequireTemplate(content.GetEncounterTemplateByName(saved.m_SavedName), "encounter",
                        saved.m_SavedName);
        presets.push_back({saved.m_SavedWave, saved.m_SavedName});
    }
    // The presets are handed over as one complete list, after all their names were found. An empty
    // list is passed on too.
    if (a_Step == RunSaveStep::Restore) {
        EncounterManager::Instance().RestoreEncounterData(presets);
    }
}

platform::Json SaveAbility() {
    // HasInstance is asked first so that saving does not reach for a manager that is not there.
    // Both that case and a manager with no current ability are saved as JSON null.
    const Ability* ability =
        AbilityManager::HasInstance() ? AbilityManager::Instance().GetCurrentAbility() : nullptr;
    return ability ? platform::Json(ability->GetName()) : platform::Json(nullptr);
}

void RestoreAbility(const platform::Json& a_Json, RunSaveStep a_Step) {
    // Null is what SaveAbility writes for no ability. It is valid in both steps and equips
    // nothing.
    if (a_Json.is_null()) {
        return;
    }
    const std::string name = ReadRunSaveValue<std::string>(a_Json, "ability");
    const Ability& ability =
        RequireTemplate(ContentManager::Instance().GetAbilityTemplateByName(name), "ability", name);
    if (a_Step == RunSaveStep::Restore) {
        AbilityManager::Instance().EquipAbility(ability);
    }
}

struct SavedStreams {
    int m_GameSeed = -1;
    bool m_IsInitialized = false;
    platform::Json m_States;
    // The shared generator the rules without a stream of their own draw from.
    platform::Json m_SharedState;
    // The cosmetic one: a ballista bolt's scatter decides where it lands.
    platform::Json m_CosmeticState;
    PLATFORM_JSON_FIELDS(SavedStreams, m_GameSeed, m_IsInitialized, m_States, m_SharedState,
                         m_CosmeticState)
};

using GameState = GenerationManager::GameState;
using StreamField = GenerationManager::State GameState::*;
// Pairs each stream's key in the save with its member, so that saving and reading walk the same
// table. The keys are part of the file format: after a key is renamed or added, ReadStreams
// rejects saves written before the change.
constexpr std::pair<const char*, StreamField> kStreams[] = {
    {"m_EnemyStateAtStartOfTurn", &GameState::m_EnemyStateAtStartOfTurn},
    {"m_EnemyState", &GameState::m_EnemyState},
    {"m_MerchantsDropPositionState", &GameState::m_MerchantsDropPositionState},
    {"m_SlotsState", &GameState::m_SlotsState},
    {"m_EncounterState", &GameState::m_EncounterState},
    {"m_StackTowersState", &GameState::m_StackTowersState},
    {"m_StackBuildingsState", &GameState::m_StackBuildingsState},
    {"m_StackFlagsState", &GameState::m_StackFlagsState},
    {"m_StackPathsState", &GameState::m_StackPathsState},
    {"m_TileGroupSpawnPositionState", &GameState::m_TileGroupSpawnPositionState},
};

platform::Json SaveStreams() {
    const GenerationManager& generation = GenerationManager::Instance();
    SavedStreams saved;
    saved.m_GameSeed = generation.m_GameSeed;
    saved.m_IsInitialized = generation.m_GameState.m_IsInitialized;
    saved.m_States = platform::Json::object();
    for (const auto& [name, field] : kStreams) {
        saved.m_States[name] = generation.m_GameState.*field;
    }
    saved.m_SharedState = platform::Random::Global().GetState();
    saved.m_CosmeticState = platform::Random::Cosmetic().GetState();
    return platform::ToJson(saved);
}

// Every stream read, or RunSaveError; the live ones are left alone.
GameState ReadStreams(const platform::Json& a_Json, int& a_Seed) {
    const SavedStreams saved = ReadRunSaveValue<SavedStreams>(a_Json, "streams");
    GameState state;
    state.m_IsInitialized = saved.m_IsInitialized;
    for (const auto& [name, field] : kStreams) {
        // If m_States is not an object at all, the first entry of the table,
        // m_EnemyStateAtStartOfTurn, is the one reported missing.
        if (!saved.m_States.is_object() || !saved.m_States.contains(name)) {
            throw RunSaveError(std::string("the stream ") + name + " is missing");
        }
        state.*field = saved.m_States.at(name).get<GenerationManager::State>();
    }
    if (!saved.m_SharedState.is_object() || !saved.m_CosmeticState.is_object()) {
        throw RunSaveError("the shared or the cosmetic generator is missing");
    }
    // Converted and thrown away, so that a state that cannot be converted fails during Check and
    // not later in RestoreSharedGenerator, when the run has already been rebuilt.
    saved.m_SharedState.get<GenerationManager::State>();
    saved.m_CosmeticState.get<GenerationManager::State>();
    // Written last, so the caller's seed is untouched when a read throws.
    a_Seed = saved.m_GameSeed;
    return state;
}

// Runs as the settle function, so whatever the rebuilding drew from these streams is overwritten
// here. The state is read into locals first, then assigned, then LoadStartTurnStates is called;
// assigning after that call would overwrite m_GameState again.
void RestoreStreams(const platform::Json& a_Json) {
    int seed = -1;
    const GameState state = ReadStreams(a_Json, seed);
    GenerationManager& generation = GenerationManager::Instance();
    generation.m_GameSeed = seed;
    generation.m_GameState = state;
    // The coming wave is composed again from the turn's start.
    generation.LoadStartTurnStates();
}

}  // namespace

// Takes the object with all records, not one member as the restore functions do. The key must
// match the name given in AddStreamRecords.
void RestoreSharedGenerator(const platform::Json& a_Records) {
    const SavedStreams saved = ReadRunSaveValue<SavedStreams>(a_Records.at("Streams"), "streams");
    platform::Random::Global().SetState(saved.m_SharedState.get<GenerationManager::State>());
    platform::Random::Cosmetic().SetState(saved.m_CosmeticState.get<GenerationManager::State>());
}

void AddRunValueRecords(RunSaveRegistry& a_Registry) {
    // Settles with SetResources and not RestoreResources, so the guild's starting resources are
    // not added a second time.
    a_Registry.Add({"Resources", SaveResources, RestoreResources, SetResources});
    a_Registry.Add({"Stats", SaveStats, SetWhole<SavedStats>(SetStats, "stats"), SetStats});
}

void AddModifierRecords(RunSaveRegistry& a_Registry) {
    // The empty last member means no settle: these three records are complete once their Restore
    // step has run.
    a_Registry.Add({"Challenges", SaveChallenges, RestoreChallenges, {}});
    a_Registry.Add({"EncounterPresets", SaveEncounterPresets, RestoreEncounterPresets, {}});
    a_Registry.Add({"Ability", SaveAbility, RestoreAbility, {}});
}

void AddStreamRecords(RunSaveRegistry& a_Registry) {
    a_Registry.Add({"Streams", SaveStreams,
                    [](const platform::Json& a_Json, RunSaveStep a_Step) {
                        // Only there to fill the out parameter; the Check step drops both the seed
                        // and the state. The Restore step does nothing, as RestoreStreams puts the
                        // streams back on settle.
                        int seed = -1;
                        if (a_Step == RunSaveStep::Check) {
                            ReadStreams(a_Json, seed);
                        }
                    },
                    RestoreStreams});
}
