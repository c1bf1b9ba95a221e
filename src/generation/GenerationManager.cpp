/*
 * Turns a seed into repeatable choices of enemies, positions, slots, encounters and tile groups.
 * Seeding copies one generator state into the stream fields of m_GameState; a draw then loads its
 * stream into the shared generator, draws directly or through IEnumerableExtensions, and stores
 * the new state. Between load and store, the number and order of draws are part of the result:
 * adding, dropping or swapping one changes what a given seed produces from there on.
 */
#include "generation/GenerationManager.h"

#include <array>
#include <ctime>
#include <vector>

#include "content/ContentManager.h"
#include "content/IEnumerableExtensions.h"
#include "grid/GridManager.h"
#include "modifiers/Encounter.h"
#include "platform/WallClock.h"

namespace {

// Loads a stream into the shared generator; the caller stores it back when its draws are done.
platform::Random& Load(const platform::Random::State& a_Stream) {
    // This is the shared generator itself, not a copy, so helpers that draw on the global one
    // continue the loaded stream too.
    platform::Random& random = platform::Random::Global();
    random.SetState(a_Stream);
    return random;
}

void Store(platform::Random::State& a_Stream) {
    // Without this step the next load would replay the draws just made.
    a_Stream = platform::Random::Global().GetState();
}

// 100-nanosecond ticks from 1 January 1 to 1 January 1970.
constexpr std::int64_t kTicksToUnixEpoch = 621355968000000000;
constexpr std::int64_t kTicksPerSecond = 10000000;

}  // namespace

int GenerationManager::ForceGetDailySeed() const {
    // Flooring to whole days drops the time of day, so the seed changes at midnight UTC, not at
    // local midnight.
    return DailySeedOf(std::chrono::year_month_day{
        std::chrono::floor<std::chrono::days>(platform::WallClock::Now())});
}

bool GenerationManager::IsCurrentDailyGame() const {
    // The date is read anew at each call, so a daily run stops being current once the UTC day
    // changes. Only the number is compared: any run with that seed counts.
    return m_GameSeed == ForceGetDailySeed();
}

void GenerationManager::SetSeed(int a_Seed) {
    m_GameSeed = a_Seed;
    platform::Random& random = platform::Random::Global();
    random.SetSeed(a_Seed);
    // One state serves every stream, so they start out identical and part only through what is
    // drawn from each.
    const State state = random.GetState();
    m_GameState.m_SlotsState = state;
    m_GameState.m_EnemyState = state;
    // Set here as well, so that LoadStartTurnStates called before the first save goes back to the
    // seeded state.
    m_GameState.m_EnemyStateAtStartOfTurn = state;
    m_GameState.m_MerchantsDropPositionState = state;
    m_GameState.m_EncounterState = state;
    m_GameState.m_StackTowersState = state;
    m_GameState.m_StackBuildingsState = state;
    m_GameState.m_StackFlagsState = state;
    m_GameState.m_StackPathsState = state;
    m_GameState.m_TileGroupSpawnPositionState = state;
    m_GameState.m_IsInitialized = true;
}

void GenerationManager::ApplyRandomSeed() {
    // The clock is read only for the seed; passing the resulting m_GameSeed to SetSeed starts the
    // same streams again.
    SetSeed(RandomSeedAt(platform::WallClock::Now()));
}

void GenerationManager::ApplyDailySeed() {
    SetSeed(ForceGetDailySeed());
}

void GenerationManager::SaveStartTurnStates() {
    m_GameState.m_EnemyStateAtStartOfTurn = m_GameState.m_EnemyState;
}

void GenerationManager::LoadStartTurnStates() {
    // Rewinds the enemy stream alone. Repeating the same calls with the same budget, wave and
    // templates then yields the same enemies, while the other streams keep their progress.
    m_GameState.m_EnemyState = m_GameState.m_EnemyStateAtStartOfTurn;
}

std::optional<EnemyPreset> GenerationManager::GetRandomEnemyWithinBudget(int a_Budget,
                                                                         int a_CurrentWave) {
    platform::Random& random = Load(m_GameState.m_EnemyState);
    std::vector<const Enemy*> candidates;
    for (const Enemy* enemy : ContentManager::Instance().m_EnemyTemplates) {
        // An enemy that costs nothing would let a wave buy enemies forever.
        if (enemy && !enemy->m_ExcludeFromWaves && enemy->m_MinWave <= a_CurrentWave &&
            enemy->m_WaveCost >= 1 && enemy->m_WaveCost <= a_Budget) {
            // Candidates keep the catalogue's order, and the draw below is an index into them, so
            // reordering the templates changes which enemy a seed gives.
            candidates.push_back(enemy);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // Two draws per enemy, first the index and then the coin roll. Range leaves out its upper
    // bound, so with three candidates the index is 0, 1 or 2.
    EnemyPreset preset;
    preset.m_EnemyTemplate =
        candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    preset.m_CoinDropRoll = random.Value();
    Store(m_GameState.m_EnemyState);
    return preset;
}

bool GenerationManager::GetMerchantsDropPosition(GridPosition& a_Position) {
    const std::vector<GridPosition> free = GridManager::Instance().GetAllFreePositions(true, true);
    // Returning before the load leaves the merchants' stream where it was when there is nothing to
    // choose from.
    if (free.empty()) {
        a_Position = {};
        return false;
    }
    Load(m_GameState.m_MerchantsDropPositionState);
    a_Position = IEnumerableExtensions::GetRandomElement(free);
    Store(m_GameState.m_MerchantsDropPositionState);
    return true;
}

Slot::SpawnPoint GenerationManager::GetSlotSpawnPoint(GridPosition a_Offset, int a_ChuckSize,
                                                      int a_Jitter) {
    platform::Random& random = Load(m_GameState.m_SlotsState);
    // X is drawn before Y, and the slot type after both; this order fixes the layout a seed gives.
    const int jitterX = random.Range(-a_Jitter, a_Jitter);
    const int jitterY = random.Range(-a_Jitter, a_Jitter);
    Slot::SpawnPoint point;
    // With offset (2, -1), chunk size 10 and jitter 3, x falls in 17 to 22 and y in -13 to -8.
    point.m_Position = {a_Offset.x * a_ChuckSize + jitterX, a_Offset.y * a_ChuckSize + jitterY};
    const Slot* slot = IEnumerableExtensions::GetRandomElementByWeight(
        ContentManager::Instance().m_SlotTemplates, [](const Slot* a_Slot) {
            // A null entry gets weight zero here, so its fields are never read.
            return a_Slot ? static_cast<float>(a_Slot->m_RandomWeight) : 0.0f;
        });
    if (slot) {
        point.m_Type = slot->m_Type;
    }
    Store(m_GameState.m_SlotsState);
    return point;
}

const Encounter* GenerationManager::GetEncounterTemplate() {
    Load(m_GameState.m_EncounterState);
    const Encounter* encounter = IEnumerableExtensions::GetRandomElementByWeight(
        ContentManager::Instance().m_EncounterTemplates, [](const Encounter* a_Encounter) {
            return a_Encounter ? a_Encounter->m_ChanceToAppear : 0.0f;
        });
    Store(m_GameState.m_EncounterState);
    return encounter;
}

const TileGroup* GenerationManager::GetTileGroupFromList(
    std::span<const TileGroup* const> a_PossibleTileGroups, TileGroup::Category a_Category) {
    // The pointer leads into m_GameState, so the store below updates the saved state in place. For
    // traps it is null and both load and store are skipped.
    State* stream = GetTileGroupStream(a_Category);
    if (stream) {
        Load(*stream);
    }
    const DescriptionRarity* rarity = IEnumerableExtensions::GetRandomElementByWeight(
        ContentManager::Instance().m_Rarities,
        [](const DescriptionRarity* a_Rarity) { return a_Rarity ? a_Rarity->m_Chance : 0.0f; });
    // Without a drawn rarity no group matches, and the pick falls back to the whole list.
    std::vector<const TileGroup*> candidates;
    if (rarity) {
        for (const TileGroup* group : a_PossibleTileGroups) {
            if (group && group->m_Rarity == rarity->m_Rarity) {
                candidates.push_back(group);
            }
        }
    }
    // The first pick is drawn in every case so that the stream moves the same way.
    const TileGroup* result = IEnumerableExtensions::GetRandomElement(a_PossibleTileGroups);
    if (!candidates.empty()) {
        // If two of five groups have the drawn rarity, one of those two replaces the first pick;
        // if none has it, the pick from all five stands.
        result = IEnumerableExtensions::GetRandomElement(candidates);
    }
    if (stream) {
        Store(*stream);
    }
    return result;
}

bool GenerationManager::GetTileGroupSpawnPosition(TileGroup& a_TileGroup,
                                                  GridPosition& a_SpawnPosition) {
    platform::Random& random = Load(m_GameState.m_TileGroupSpawnPositionState);
    GridManager& grid = GridManager::Instance();
    // A fresh draw at every test: the number of draws is the number of turns plus one.
    for (int turns = 0; turns < random.Range(0, 4); ++turns) {
        // Draws of 2, 3 and 0 give two turns: 0 < 2 and 1 < 3 pass, 2 < 0 ends the loop. Three
        // turns is the most, as no draw exceeds 3. The group stays turned even when no place is
        // found.
        grid.RotateTileGroup(a_TileGroup);
    }
    // Asked for only after the turns, because the places that fit depend on the group's
    // orientation.
    const std::vector<GridPosition> positions = grid.GetAllFreePositionsForTileGroup(a_TileGroup);
    const int index = IEnumerableExtensions::GetRandomIndex(positions);
    // A negative index marks an empty list and must not reach the subscript.
    a_SpawnPosition = index < 0 ? GridPosition{} : positions[static_cast<std::size_t>(index)];
    // Stored on failure too, since the turns have already used draws.
    Store(m_GameState.m_TileGroupSpawnPositionState);
    return index >= 0;
}

bool GenerationManager::GetTileGroupSpawnPositionOffGround(TileGroup& a_TileGroup,
                                                           GridPosition& a_Position) {
    static constexpr std::array<GridPosition, 4> kDirections{Direction::kUp, Direction::kDown,
                                                             Direction::kLeft, Direction::kRight};
    // Shares its stream with GetTileGroupSpawnPosition, so a call to either one shifts the later
    // results of both.
    platform::Random& random = Load(m_GameState.m_TileGroupSpawnPositionState);
    GridManager& grid = GridManager::Instance();
    const GridPosition step = kDirections[static_cast<std::size_t>(random.Range(0, 4))];
    // Same scheme as the turn loop in GetTileGroupSpawnPosition: this test stands for 0 < draw,
    // and each later one compares the turns made with a fresh draw, so again at most three turns
    // happen.
    if (random.Range(0, 4) > 0) {
        int turns = 0;
        int count = 0;
        do {
            grid.RotateTileGroup(a_TileGroup);
            ++turns;
            count = random.Range(0, 4);
        } while (turns < count);
    }
    const std::vector<Tile*> tiles = a_TileGroup.GetTiles();
    GridPosition origin;
    constexpr int kMaxAttempts = 100;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        // Stepping comes before testing, so the first origin tried is one step from (0, 0) and the
        // last is 100 steps out, along a single direction.
        origin = origin + step;
        a_TileGroup.SetOrigin(origin, 0.0f);
        bool fits = true;
        for (Tile* tile : tiles) {
            // Moving the origin calls for new grid positions. They are refreshed in a pass of
            // their own, so no tile is tested while another still holds its position from the
            // previous attempt.
            tile->CalculateGridPosition();
        }
        for (const Tile* tile : tiles) {
            if (grid.GetGroundPieceByPosition(tile->m_Position) ||
                grid.BreaksConnectionsAround(*tile)) {
                fits = false;
            }
        }
        if (fits) {
            a_Position = origin;
            Store(m_GameState.m_TileGroupSpawnPositionState);
            return true;
        }
    }
    // The caller gets (0, 0), but the group itself still has the last origin tried.
    a_Position = {};
    Store(m_GameState.m_TileGroupSpawnPositionState);
    return false;
}

// Roads draw on the paths stream and the Other category on the buildings stream. The result points
// into this manager's own state, so callers must not free it.
GenerationManager::State* GenerationManager::GetTileGroupStream(TileGroup::Category a_Category) {
    switch (a_Category) {
        case TileGroup::Category::Tower:
            return &m_GameState.m_StackTowersState;
        case TileGroup::Category::Road:
            return &m_GameState.m_StackPathsState;
        case TileGroup::Category::Flag:
            return &m_GameState.m_StackFlagsState;
        case TileGroup::Category::Other:
            return &m_GameState.m_StackBuildingsState;
        case TileGroup::Category::Trap:
            break;
    }
    return nullptr;
}

int GenerationManager::DailySeedOf(std::chrono::year_month_day a_Date) {
    // 9 March 2024 becomes 20240000 + 300 + 9 = 20240309. Month and day each fit in two digits, so
    // different dates never share a seed.
    return static_cast<int>(a_Date.year()) * 10000 +
           static_cast<int>(static_cast<unsigned>(a_Date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(a_Date.day()));
}

int GenerationManager::RandomSeedAt(std::chrono::system_clock::time_point a_Time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(a_Time);
    std::tm local{};
    localtime_r(&seconds, &local);
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const Ticks sinceEpoch = std::chrono::floor<Ticks>(a_Time.time_since_epoch());
    // The UTC offset is in seconds and is scaled to ticks: two hours ahead adds 7200 * 10000000 =
    // 72000000000.
    const std::int64_t ticks = kTicksToUnixEpoch + sinceEpoch.count() +
                               static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
    // Going through unsigned types keeps just the low 32 bits, so the seed may be negative. The
    // value wraps after 2^32 ticks, about seven minutes.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks)));
}
