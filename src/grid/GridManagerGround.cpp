/*
 * Creates, converts and removes the pieces of ground that make up the isle, and answers questions
 * about its outline. A new piece enters m_Grounds before its graphics are refreshed, so lookups
 * during the refresh find it. Creating a single piece leaves the stored bounds as they were; code
 * that adds ground calls CalculateGroundBounds once its batch is done, as the bridge and list
 * versions do here.
 */
#include <unordered_set>

#include "core/RunServices.h"
#include "core/Score.h"
#include "grid/GridManager.h"
#include "platform/Scene.h"

Ground& GridManager::CreateGround(GridPosition a_Position, Ground::Type a_Type, bool a_Animate) {
    Ground& ground = platform::Scene::Get().Clone(m_GroundTemplate, this);
    ground.m_Position = a_Position;
    // Animated ground rises into place; the window plays the rise, the cell is ground at once.
    ground.SetPosition(GridToWorldPosition(a_Position, a_Animate ? -0.2f : 0.0f));
    m_Grounds.Add(ground);
    // A fresh piece draws itself even when its type is the template's.
    ground.m_LastType = a_Type == Ground::Type::Cliff ? Ground::Type::Hidden : Ground::Type::Cliff;
    ground.SetType(a_Type);
    // The surrounding pieces are redrawn too, since a new neighbour can change how their borders
    // look.
    UpdateGroundGraphics(a_Position);
    // Without a run score there is nothing to count. The counter goes up for each piece created,
    // whatever its type.
    if (Score* score = RunServices::Get().GetGame().GetRunScore()) {
        score->m_IslandSize += 1;
    }
    return ground;
}

Ground& GridManager::CreateGroundBridge(GridPosition a_Position) {
    Ground& ground = CreateGround(a_Position, Ground::Type::Bridge, false);
    CalculateGroundBounds();
    return ground;
}

void GridManager::CreateGround(const std::vector<GridPosition>& a_Positions, bool a_Animate,
                               bool a_SpawnSlots) {
    std::vector<GridPosition> created;
    for (const GridPosition cell : a_Positions) {
        // A cell listed twice is created once, because the second lookup finds the piece just
        // made. Existing ground other than a bridge is left as it is.
        Ground* ground = GetGroundPieceByPosition(cell);
        if (!ground) {
            created.push_back(cell);
            CreateGround(cell, Ground::Type::Cliff, a_Animate);
        } else if (ground->m_Type == Ground::Type::Bridge) {
            // A bridge turns into solid ground: Structure when a tile already stands on it, Cliff
            // when the cell is bare.
            ground->SetType(GetTileByPosition(cell) ? Ground::Type::Structure
                                                    : Ground::Type::Cliff);
        }
    }
    if (a_SpawnSlots) {
        // Converted bridges are not in this list, so slots are looked for only around ground that
        // is new.
        CheckForSlotSpawns(created, 0);
    }
    CalculateGroundBounds();
}

void GridManager::DestroyGround(Ground& a_Ground) {
    m_Grounds.Remove(a_Ground);
    platform::Scene::Get().Destroy(&a_Ground);
}

void GridManager::UpdateGroundGraphics(GridPosition a_Position) {
    for (Ground* ground : GetAdjacentGroundPieces(a_Position, true)) {
        ground->UpdateGraphics();
    }
    if (Ground* ground = GetGroundPieceByPosition(a_Position)) {
        ground->UpdateGraphics();
    }
}

void GridManager::UpdateGroundGraphics() {
    for (Ground* ground : m_Grounds.GetAll()) {
        ground->UpdateGraphics();
    }
}

void GridManager::CalculateGroundBounds() {
    GridPosition max{-10, -10};
    GridPosition min{10, 10};
    for (const Ground* ground : m_Grounds.GetAll()) {
        max.x = std::max(max.x, ground->m_Position.x);
        max.y = std::max(max.y, ground->m_Position.y);
        min.x = std::min(min.x, ground->m_Position.x);
        min.y = std::min(min.y, ground->m_Position.y);
    }
    m_GroundBoundsMin = min;
    m_GroundBoundsMax = max;
    // Runs after both bounds are stored, so a handler that reads them gets the new values.
    RunServices::Get().m_Modifiers->OnAchievementsGroundsChanged();
}

std::vector<GridPosition> GridManager::GetPositionsFromLookupTexture(
    GridPosition a_MidPoint, const ShapeTexture& a_Texture) {
    std::vector<GridPosition> cells;
    // Integer halving centres the shape on a_MidPoint. A width of 5 gives column offsets -2 to 2;
    // a width of 4 gives -2 to 1, one cell more on the low side.
    const auto halfDown = [](int a_Size) { return a_Size / 2; };
    for (int column = 0; column < a_Texture.m_Width; ++column) {
        for (int row = 0; row < a_Texture.m_Height; ++row) {
            if (a_Texture.IsBright(column, row)) {
                cells.push_back({column - halfDown(a_Texture.m_Width) + a_MidPoint.x,
                                 row - halfDown(a_Texture.m_Height) + a_MidPoint.y});
            }
        }
    }
    return cells;
}

std::vector<GridPosition> GridManager::GetIsleCliff() const {
    std::vector<GridPosition> cells;
    for (const Ground* ground : m_Grounds.GetAll()) {
        // A bridge is not listed itself, but it still counts as ground when its neighbours are
        // tested below.
        if (ground->m_Type == Ground::Type::Bridge) {
            continue;
        }
        for (const GridPosition side : Direction::kSides) {
            if (!GetGroundPieceByPosition(ground->m_Position + side)) {
                cells.push_back(ground->m_Position);
                // One bare side is enough, and stopping here keeps a corner piece from being
                // listed twice.
                break;
            }
        }
    }
    return cells;
}

std::vector<GridPosition> GridManager::GetIsleEdge() const {
    std::vector<GridPosition> cells;
    std::unordered_set<GridPosition> seen;
    for (const Ground* ground : m_Grounds.GetAll()) {
        for (const GridPosition side : Direction::kSides) {
            const GridPosition cell = ground->m_Position + side;
            // An empty cell can border several pieces, so the set lets it in once, while the
            // vector keeps the order in which cells were found.
            if (!GetGroundPieceByPosition(cell) && seen.insert(cell).second) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}
