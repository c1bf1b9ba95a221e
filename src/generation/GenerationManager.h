#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>

#include "combat/EnemyPreset.h"
#include "grid/GridPosition.h"
#include "grid/Slot.h"
#include "grid/TileGroup.h"
#include "platform/Random.h"
#include "platform/Singleton.h"

class Encounter;

// The run's seed and its independent random streams. Every kind of seeded decision keeps its own
// generator state: an operation loads its stream into the shared generator, draws, and stores the
// state back, so however many enemies are drawn, the slot layout and tile picks stay the same. The
// shared generator is left in the stream's new state.
class GenerationManager : public platform::Singleton<GenerationManager> {
public:
    PLATFORM_OBJECT(GenerationManager)

    using State = platform::Random::State;

    // The saved stream states, kept with the run.
    struct GameState {
        bool m_IsInitialized = false;
        // The enemy stream as it was when this turn's wave was composed.
        State m_EnemyStateAtStartOfTurn;
        State m_EnemyState;
        State m_MerchantsDropPositionState;
        State m_SlotsState;
        State m_EncounterState;
        State m_StackTowersState;
        State m_StackBuildingsState;
        State m_StackFlagsState;
        State m_StackPathsState;
        State m_TileGroupSpawnPositionState;

        friend bool operator==(const GameState&, const GameState&) = default;
    };

    int m_GameSeed = -1;
    // A new non-daily run keeps the current seed instead of taking one from the clock.
    bool m_ForceSeed = false;
    GameState m_GameState;

    void OnCreated() {}

    // Today's seed: the UTC date as the number yyyyMMdd, the same for everyone on that UTC day.
    int ForceGetDailySeed() const;
    bool IsCurrentDailyGame() const;

    // Seeds the shared generator and starts all ten streams from its fresh state; the generator
    // is left in that state.
    void SetSeed(int a_Seed);
    void ApplyRandomSeed();
    void ApplyDailySeed();

    void SaveStartTurnStates();
    void LoadStartTurnStates();

    // An enemy the wave can afford, with its coin roll; none when no template fits (the stream
    // is not advanced then).
    std::optional<EnemyPreset> GetRandomEnemyWithinBudget(int a_Budget, int a_CurrentWave);
    // A free cell for the merchants' coin drop; false and (0, 0) when the island has none.
    bool GetMerchantsDropPosition(GridPosition& a_Position);
    // The layout point of one chunk, jittered by [-a_Jitter, a_Jitter). An empty slot catalogue
    // gives no weighted pick; the point then takes the first slot type.
    Slot::SpawnPoint GetSlotSpawnPoint(GridPosition a_Offset, int a_ChuckSize, int a_Jitter);
    // An event encounter by weight; null when the catalogue gives none.
    const Encounter* GetEncounterTemplate();
    // A tile group of the drawn rarity, or any group of the list when none has it; null for an
    // empty list. Traps have no stream: they draw on the shared generator as it stands.
    const TileGroup* GetTileGroupFromList(std::span<const TileGroup* const> a_PossibleTileGroups,
                                          TileGroup::Category a_Category);
    // Random quarter turns, then a free place for the group; false and (0, 0) when none fits.
    bool GetTileGroupSpawnPosition(TileGroup& a_TileGroup, GridPosition& a_SpawnPosition);
    // The first place in a random direction off the island where the group breaks no road.
    bool GetTileGroupSpawnPositionOffGround(TileGroup& a_TileGroup, GridPosition& a_Position);

    // The daily seed of a date.
    static int DailySeedOf(std::chrono::year_month_day a_Date);
    // A seed from the local clock: the low 32 bits of its 100-nanosecond ticks since 1 January 1.
    static int RandomSeedAt(std::chrono::system_clock::time_point a_Time);

private:
    // Null for a category without a stream (traps).
    State* GetTileGroupStream(TileGroup::Category a_Category);
};
