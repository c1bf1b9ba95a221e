/*
 * Sets up the island at the start of a run: slot spawn points first, then the guild's ground and
 * first tile group, then slots on the cells left over. InitNewGame has to run before
 * CreateStartIsland, which looks up the spawn points it generated.
 */
#include "content/ContentManager.h"
#include "content/IEnumerableExtensions.h"
#include "grid/GridManager.h"
#include "modifiers/Guild.h"

void GridManager::InitNewGame(int /*a_Seed*/) {
    if (GetRunGuild().m_GuildType != Guild::Type::Students) {
        GenerateSlotSpawnPositions();
    }
}

void GridManager::CreateStartIsland(const Guild& a_Guild, int a_Seed) {
    CreateGround(GetPositionsFromLookupTexture({0, 0}, a_Guild.m_StartGroundLookupTexture), false,
                 false);
    if (a_Guild.m_StartTileGroupTemplate) {
        TileGroup& group = CreateTileGroup(*a_Guild.m_StartTileGroupTemplate);
        // A group that finds no position is destroyed, since it was already created and would
        // otherwise remain without being placed.
        if (SpawnTileGroupOnGridAtRandomPosition(group, a_Seed)) {
            PlaceTileGroupOnGrid(group, false, false);
        } else {
            DestroyTileGroup(group);
        }
    }
    // Runs last so that slots appear only on cells the start group left free and where they break
    // no connections.
    CheckForSlotSpawns(
        GetFreeNonBlockingPositionsFromList(GetAllFreePositions(true, true), true, true), a_Seed);
}

bool GridManager::PlaceLegacyTower() {
    const std::vector<GridPosition> cells =
        GetFreeNonBlockingPositionsFromList(GetAllFreePositions(true, true), true, true);
    const Tile* legacy = ContentManager::Instance().GetTileTemplateByName("TileTowerLegacy");
    if (cells.empty() || !legacy) {
        return false;
    }
    const GridPosition cell = IEnumerableExtensions::GetRandomElement(cells);
    Tile& tile = CreateTile(*legacy, cell);
    tile.OnSpawnedOnGrid();
    PlaceTileOnGrid(tile, true, false, true);
    return true;
}
