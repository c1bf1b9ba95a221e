/*
 * Keeps the list of open blueprints and tests newly placed tiles against it. CheckForBlueprints
 * takes the list from newest to oldest and hands each entry to CheckForBlueprint, which tries the
 * pattern in its four rotations and pays out on the first match. The blueprint is destroyed only
 * after that call returns, so the reward, the screen and the artifacts still see it alive. Opening
 * or closing a blueprint ends by telling the resource listeners.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ArtifactHooks.h"
#include "core/InGameHooks.h"
#include "core/ResourceListener.h"
#include "core/RunServices.h"
#include "grid/GridClasses.h"
#include "grid/GridManager.h"
#include "platform/Scene.h"

namespace {

// The blueprints banner shows while any blueprint is open.
void RefreshResourceDisplay() {
    ResourceListener::ForEach(
        [](ResourceListener& a_Listener) { a_Listener.OnResourceDisplayChanged(); });
}

}  // namespace

Blueprint& GridManager::CreateBlueprint(const Blueprint& a_BlueprintTemplate) {
    Blueprint& blueprint = platform::Scene::Get().Clone(a_BlueprintTemplate, this);
    blueprint.SetName(a_BlueprintTemplate.GetName());
    m_Blueprints.emplace_back(&blueprint);
    RefreshResourceDisplay();
    return blueprint;
}

void GridManager::DestroyBlueprint(Blueprint& a_Blueprint) {
    // The list entry goes before the object, so listeners called below find neither in use.
    std::erase(m_Blueprints, platform::Handle<Blueprint>(&a_Blueprint));
    platform::Scene::Get().Destroy(&a_Blueprint);
    RefreshResourceDisplay();
}

void GridManager::CheckForBlueprints(const std::vector<Tile*>& a_NewPlacedTiles) {
    // A reward may destroy or replace tiles: each check sees the new tiles still standing.
    const std::vector<platform::Handle<Tile>> newTiles(a_NewPlacedTiles.begin(),
                                                       a_NewPlacedTiles.end());
    // Evaluated anew for each blueprint, because the reward of the previous one may have removed
    // some of the new tiles.
    const auto standing = [this, &newTiles] {
        std::vector<Tile*> tiles;
        for (Tile* tile : platform::GetLiveObjects(newTiles)) {
            if (IsTilePlaced(*tile)) {
                tiles.push_back(tile);
            }
        }
        return tiles;
    };
    std::vector<std::string> completed;
    // Works on a copy, since DestroyBlueprint erases from m_Blueprints and would invalidate the
    // iterators. A blueprint opened by a reward during the loop is not tested in this pass.
    const std::vector<platform::Handle<Blueprint>> blueprints = m_Blueprints;
    for (auto handle = blueprints.rbegin(); handle != blueprints.rend(); ++handle) {
        Blueprint* blueprint = handle->Get();
        // The handle is empty if an earlier reward destroyed the blueprint. Of several open
        // blueprints with the same name, one placement completes just one, the newest that
        // matches.
        if (!blueprint || std::find(completed.begin(), completed.end(), blueprint->GetName()) !=
                              completed.end()) {
            continue;
        }
        if (CheckForBlueprint(*blueprint, standing())) {
            completed.push_back(blueprint->GetName());
            DestroyBlueprint(*blueprint);
        }
    }
}

bool GridManager::CheckForBlueprint(Blueprint& a_Blueprint,
                                    const std::vector<Tile*>& a_NewPlacedTiles) {
    for (const Tile* tile : a_NewPlacedTiles) {
        for (int rotations = 0; rotations < 4; ++rotations) {
            const std::vector<BlueprintTile> turned = a_Blueprint.GetRotatedTiles(rotations);
            // The new tile may be any fitting cell of the pattern, so each is tried as its anchor.
            // A tile at (5, 3) tried as the cell at (1, 0) gives the offset (4, 3).
            for (const BlueprintTile& cell : Blueprint::GetAllBlueprintTilesOfType(*tile, turned)) {
                // The origin the pattern would have if this cell were the new tile.
                const GridPosition offset = tile->m_Position - cell.m_RelativePosition;
                const std::optional<std::vector<Tile*>> matched =
                    Blueprint::CompareBlueprintTiles(turned, offset);
                if (!matched) {
                    continue;
                }
                const std::unique_ptr<BlueprintReward> reward =
                    MakeBlueprintRewardOfClass(a_Blueprint.m_Reward);
                // The reward may destroy the matched tiles, so the cells for the screen are worked
                // out from the pattern and the offset, not read from those tiles.
                reward->OnRewarded(*matched, offset, rotations);
                std::vector<GridPosition> cells;
                for (const BlueprintTile& built : turned) {
                    cells.push_back(offset + built.m_RelativePosition);
                }
                RunServices::Get().GetScreen().ShowBlueprintCompleted(a_Blueprint, cells);
                RunServices::Get().GetGame().ForEachArtifact(
                    [&a_Blueprint](ArtifactHooks& a_Artifact) {
                        a_Artifact.OnBlueprintCompleted(a_Blueprint);
                    });
                return true;
            }
        }
    }
    return false;
}
