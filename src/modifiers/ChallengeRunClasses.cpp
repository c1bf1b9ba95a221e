/*
 * Applies the challenges that alter the guild's start values, the shared stats, the grid and the
 * wave budget. The hook each one uses follows from what a save keeps: changes to stats are skipped
 * for a restored run or made in OnStartNewGame, while changes to the guild clone and the wave
 * multiplier are made again at every creation. Moving a change to another hook can therefore apply
 * it twice or lose it after loading.
 */
#include "modifiers/ChallengeRunClasses.h"

#include <algorithm>
#include <vector>

#include "content/IEnumerableExtensions.h"
#include "core/RunServices.h"
#include "core/StatsManager.h"
#include "grid/GridManager.h"
#include "modifiers/Guild.h"

namespace {

constexpr float kPanSeconds = 1.5f;

Stats& ChallengedStats() {
    return StatsManager::Instance().m_Stats;
}

}  // namespace

void ChallengeAddPaths::OnStartNewGame() {
    const Guild* guild = RunServices::Get().GetGame().GetGuild();
    if (!guild) {
        return;
    }
    GridManager& grid = GridManager::Instance();
    for (int i = 0; i < m_Amount; ++i) {
        const TileGroup* chosen =
            IEnumerableExtensions::GetRandomElement(guild->m_NewPathTileGroups);
        // Without a group to draw the whole loop ends, whereas a group that finds no position
        // below only costs its own pass.
        if (!chosen) {
            return;
        }
        TileGroup& group = grid.CreateTileGroup(*chosen);
        if (!grid.SpawnTileGroupAtFirstPositionOffGround(group)) {
            // The group was created before a position was sought, so it has to be destroyed here
            // or it would stay behind unplaced.
            grid.DestroyTileGroup(group);
            continue;
        }
        // A group without tiles has no tile 0 to ask for, so its origin stands in as the camera
        // target.
        const GridPosition firstCell =
            group.m_Tiles.empty() ? group.m_Origin : group.GetTileCell(0);
        grid.PlaceTileGroupOnGrid(group, true, true);
        // Bounds and paths are recalculated in every pass, so the next group starts from a grid
        // that already includes this one.
        grid.CalculateGroundBounds();
        // The player is shown where the new lane comes ashore.
        RunServices::Get().m_Input->PanCameraTo(firstCell, kPanSeconds);
        grid.CalculatePaths();
    }
}

void ChallengeAddStartingResources::OnCreated(bool /*a_FromSaveState*/) {
    // The guild clone is made anew for a restored run too, so its start values are changed again.
    Guild* guild = RunServices::Get().GetGame().GetGuild();
    if (!guild) {
        return;
    }
    // The order of the stacks matters, because lives are capped by the maximum at that moment.
    // From 10 lives of 10, MaxLives +5 followed by Lives +5 gives 15 of 15; the other way round
    // the lives stay at 10 and only the maximum reaches 15.
    for (const ResourceStack& stack : m_ResourceStacks) {
        AddRessource(*guild, stack.m_Resource, stack.m_Amount);
    }
}

void ChallengeAddStartingResources::AddRessource(Guild& a_Guild, Resource a_Resource,
                                                 int a_Amount) {
    switch (a_Resource) {
        case Resource::Coins:
            // A negative amount takes away, but not below zero: 50 coins with -80 end at 0.
            a_Guild.m_StartCoins = std::max(0, a_Guild.m_StartCoins + a_Amount);
            break;
        case Resource::Lives:
            a_Guild.m_StartLives =
                std::min(std::max(1, a_Guild.m_StartLives + a_Amount), a_Guild.m_StartLivesMax);
            break;
        case Resource::MaxLives:
            a_Guild.m_StartLivesMax = std::max(1, a_Guild.m_StartLivesMax + a_Amount);
            break;
        case Resource::Bridges:
            a_Guild.m_StartBridges = std::max(0, a_Guild.m_StartBridges + a_Amount);
            break;
        case Resource::Bombs:
            a_Guild.m_StartBombs = std::max(0, a_Guild.m_StartBombs + a_Amount);
            break;
        default:
            break;
    }
}

void ChallengeIncreaeCoinDropChance::OnCreated(bool a_FromSaveState) {
    // A restored run's stats already contain the increase, so adding it again would raise the
    // chance with every load.
    if (!a_FromSaveState) {
        ChallengedStats().m_CoinDropChance += m_CoinDropChanceIncrease;
    }
}

void ChallengeIncreaseEnemyDamageToCrystal::OnStartNewGame() {
    ChallengedStats().m_EnemyDamageToCrystal += m_AddedDamage;
}

void ChallengeIncreaseNextTileCost::OnCreated(bool a_FromSaveState) {
    if (!a_FromSaveState) {
        ChallengedStats().m_NextTileCost += m_Amount;
    }
    // Outside the check because the screen needs the current cost after a restore too, even though
    // the stat is not changed then.
    RunServices::Get().GetScreen().UpdateRerollCost();
}

void ChallengePlaceSlots::OnBeginTurn() {
    GridManager& grid = GridManager::Instance();
    const std::vector<GridPosition> cells = grid.GetAllFreePositions(true, true);
    // Without a free cell there is nothing to draw from, so the turn passes without a new slot.
    if (!m_SlotTemplate || cells.empty()) {
        return;
    }
    grid.CreateSlot(*m_SlotTemplate, IEnumerableExtensions::GetRandomElement(cells));
}

void ChallengePreventTowersAdjacentPlacement::OnCreated(bool /*a_FromSaveState*/) {
    // Set for a restored run as well, because the guild clone is made anew and does not carry the
    // earlier change.
    if (Guild* guild = RunServices::Get().GetGame().GetGuild()) {
        guild->m_CanPlaceTowersAdjacentToEachOther = false;
    }
}

void ChallengeRelicAtStart::OnStartNewGame() {
    if (m_EncounterTemplate) {
        // This only requests the encounter; creating it is left to the turn loop, which owns the
        // queue.
        RunServices::Get().GetGame().RequestEncounters(*m_EncounterTemplate, 1);
    }
}

void ChallengeSetWaveBudgetMultiplier::OnCreated(bool /*a_FromSaveState*/) {
    // The multiplier is not saved: a restored run starts from 1 and needs the factor again.
    RunServices::Get().m_Waves->MultiplyWaveBudget(m_Multiplier);
}
