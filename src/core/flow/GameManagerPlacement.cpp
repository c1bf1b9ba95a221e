/*
 * Takes a waiting tile group to the grid or drops it, and keeps the player's selection and the
 * equipped relics. Placing and cancelling both end by clearing the waiting and dragged handles and
 * calculating the paths again, while a refused placement leaves the group waiting. Screen, grid
 * and relic hooks run in the middle of these methods and may destroy what is being worked on, so
 * objects are held by handle and looked up again afterwards.
 */
#include <algorithm>
#include <typeinfo>

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "grid/Tile.h"
#include "platform/Scene.h"

void GameManager::EnableTileGroupToBePlaced(TileGroup* a_TileGroup) {
    m_TileGroupToBePlaced = a_TileGroup;
    DeselectTile();
}

void GameManager::PlaceCurrentTileGroup() {
    TileGroup* group = m_TileGroupToBePlaced.Get();
    if (!group) {
        return;
    }
    RunServices& services = RunServices::Get();
    RunGridHooks& grid = *services.m_Grid;
    ResourceManager& resources = ResourceManager::Instance();
    // Checked before anything is paid: a refused group costs nothing and can be tried again
    // elsewhere.
    const RunGridHooks::PlacementCheck check = grid.CheckPlacement(*group);
    if (!check.m_CanBePlaced) {
        services.GetScreen().ShowFloatingMessage(check.m_ErrorMessage);
        return;
    }
    // One bridge per tile that lands off the ground; the check's own bridge count is not paid.
    for (const RunGridHooks::PlacementCell& cell : grid.GetPlacementCells(*group)) {
        if (!cell.m_HasGround) {
            // A cell that can be placed outside gets its bridge ground free of charge. With three
            // cells off the ground, one of them such a cell, three grounds are created and two
            // bridges paid.
            if (!cell.m_CanPlaceOutside) {
                resources.AddResource(Resource::Bridges, -1, true, false);
            }
            grid.CreateBridgeGround(cell.m_Position);
        }
        if (platform::Object* bombed = cell.m_BombedTile.Get()) {
            ForEachArtifact(
                [bombed](ArtifactHooks& a_Artifact) { a_Artifact.OnTileBombed(*bombed); });
        }
    }
    // Bombs are paid once for the whole group, with the check's figure, after the relics have
    // heard of each bombed tile.
    resources.AddResource(Resource::Bombs, -check.m_BombsNeeded, true, false);
    // A hook above may have ended the placement (or the run) and taken the group with it.
    group = m_TileGroupToBePlaced.Get();
    if (!group) {
        return;
    }
    // The group goes with its placement; its tiles stay, unless a placement hook took them.
    const std::vector<platform::Handle<Tile>> placedTiles = group->m_TileObjects;
    grid.PlaceTileGroupOnGrid(*group);
    if (m_Score) {
        m_Score->m_TilesPlaced += 1;
    }
    m_DraggedTileGroup.Reset();
    m_TileGroupToBePlaced.Reset();
    for (Tile* tile : platform::GetLiveObjects(placedTiles)) {
        services.GetScreen().ShowTilePlaced(tile->m_Position);
    }
    grid.CheckForBlueprints(platform::GetLiveObjects(placedTiles));
    grid.CalculatePaths();
    // Counts groups, not tiles, as the score above does: a group of four tiles adds one.
    m_TilesPlacedThisTurn += 1;
    services.GetScreen().UpdateRerollCost();
    services.GetScreen().PlaySound(SoundKind::TilePlacement);
}

void GameManager::CancelCurrentTileGroupPlacement() {
    m_DraggedTileGroup.Reset();
    m_TileGroupToBePlaced.Reset();
    RunServices::Get().m_Grid->CalculatePaths();
}

void GameManager::SelectTile(SelectableObject* a_Object) {
    if (SelectableObject* previous = m_SelectedObject.Get()) {
        previous->OnDeselected();
    }
    m_SelectedObject = a_Object;
    if (a_Object) {
        a_Object->OnSelected();
    }
    RunServices::Get().GetScreen().OnSelectionChanged();
    // The hooks above may have destroyed what was tapped.
    SelectableObject* selected = m_SelectedObject.Get();
    if (!selected) {
        return;
    }
    platform::Object* highlight = m_SelectionHighlight.Get();
    // One highlight serves successive selections and is only moved; after DeselectTile has
    // destroyed it, the next selection creates a new one.
    if (!highlight) {
        highlight = &platform::Scene::Get().Create<platform::Object>("SelectionHighlight");
        highlight->SetParent(this);
        m_SelectionHighlight = highlight;
    }
    highlight->SetPosition(selected->GetPosition());
}

void GameManager::DeselectTile() {
    if (SelectableObject* previous = m_SelectedObject.Get()) {
        previous->OnDeselected();
    }
    m_SelectedObject.Reset();
    RunServices::Get().GetScreen().OnSelectionChanged();
    platform::Scene::Get().Destroy(m_SelectionHighlight.Get());
    m_SelectionHighlight.Reset();
}

ArtifactHooks* GameManager::EquipArtifact(const ArtifactHooks& a_Template, bool a_FromSaveState) {
    for (ArtifactHooks* equipped : GetArtifacts()) {
        // Compares the dynamic class, so two templates of one class with different values still
        // count as the same relic. A destroyed relic no longer blocks its class, since only live
        // ones are looked at.
        if (typeid(*equipped) == typeid(a_Template)) {
            return nullptr;
        }
    }
    ArtifactHooks& artifact = platform::Scene::Get().Clone(a_Template, this);
    artifact.SetName(a_Template.GetName());
    // Listed before OnCreated runs, so a hook fired from there already reaches the new relic.
    m_Artifacts.emplace_back(&artifact);
    artifact.OnCreated(a_FromSaveState);
    return &artifact;
}

void GameManager::DestroyArtifact(ArtifactHooks* a_Artifact) {
    if (!a_Artifact) {
        return;
    }
    std::erase(m_Artifacts, platform::Handle<ArtifactHooks>(a_Artifact));
    platform::Scene::Get().Destroy(a_Artifact);
}

std::vector<ArtifactHooks*> GameManager::GetArtifacts() const {
    return platform::GetLiveObjects(m_Artifacts);
}

void GameManager::ForEachArtifact(const std::function<void(ArtifactHooks&)>& a_Hook) const {
    // Loops over a copy because a hook may equip or destroy relics, which would invalidate
    // iterators into the member. A relic destroyed on the way is skipped, and one equipped on the
    // way is first called in the next round.
    const std::vector<platform::Handle<ArtifactHooks>> artifacts = m_Artifacts;
    for (const platform::Handle<ArtifactHooks>& handle : artifacts) {
        if (ArtifactHooks* artifact = handle.Get()) {
            a_Hook(*artifact);
        }
    }
}
