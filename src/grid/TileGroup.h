#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/ExpansionUnlockable.h"
#include "content/Rarity.h"
#include "core/Tribe.h"
#include "grid/GridPosition.h"
#include "grid/TilePlacementIndicator.h"
#include "platform/Handle.h"

class Tile;

// A card of the hand: a fixed shape of tiles. The template holds the shape; a clone in a run
// carries its own tiles, floats over the grid while the player moves and turns it, and is
// destroyed once placed.
class TileGroup : public ExpansionUnlockable {
public:
    PLATFORM_OBJECT(TileGroup)
    using ExpansionUnlockable::ExpansionUnlockable;

    enum class Category : std::int32_t { Tower = 0, Road = 1, Flag = 2, Trap = 3, Other = 4 };

    // Why a group may not go down where it is. The values are fixed; two are never produced.
    enum class PlacementError : std::int32_t {
        NotAdjacentToExisting = 0,
        NotOnGround = 1,
        NotEnoughBridges = 2,
        OnTopOfExistingTile = 3,
        BlockingPath = 4,
        ConnectingPaths = 5,
        NotAvailable = 6,
        DestroyCrystal = 7,
        AdjacentToOtherTowers = 8,
        None = 9,
    };

    // The placement test's answer. A success with BlockingPath is allowed but cuts a road end
    // off. The counts are those reached when the test stopped.
    struct PlacementResult {
        bool m_CanBePlaced = false;
        PlacementError m_Error = PlacementError::None;
        int m_NumBridgesNeeded = 0;
        int m_NumBombsNeeded = 0;
    };

    // One tile of the shape, at its cell offset from the group's origin.
    struct TilePlacement {
        const Tile* m_Tile = nullptr;
        GridPosition m_Offset;
    };
    // A group that opens a new enemy lane carries a marker on the tile the crystal stands on.
    struct PathMarker {
        GridPosition m_Offset;
        // The way the road leaves the crystal.
        GridPosition m_StartDirection{0, 1};
    };

    // The floating label with the bridges and bombs a placement would use.
    struct BridgeUsageIndicator {
        bool m_Shown = false;
        int m_NumBridges = 0;
        int m_NumBombs = 0;
    };

    // Groups float this high over the ground while held.
    static constexpr float kHeldHeight = 0.2f;

    Rarity m_Rarity = Rarity::Common;
    // In template order; never empty in shipped content. A clone turns the offsets with it.
    std::vector<TilePlacement> m_Tiles;
    std::vector<PathMarker> m_Paths;
    Category m_Category = Category::Tower;

    // State of a clone: its tiles in m_Tiles order, where it stands and what it shows.
    std::vector<platform::Handle<Tile>> m_TileObjects;
    GridPosition m_Origin;
    int m_Rotation = 0;
    std::vector<TilePlacementIndicator> m_TilePlacementIndicators;
    BridgeUsageIndicator m_BridgeUsageIndicator;
    float m_IndicatorAlpha = TilePlacementIndicator::kDefaultAlpha;

    // The clone's tiles still alive, in order.
    std::vector<Tile*> GetTiles() const;
    // The cell of m_Tiles[a_Index] with the group at its origin.
    GridPosition GetTileCell(std::size_t a_Index) const {
        return m_Origin + m_Tiles[a_Index].m_Offset;
    }

    void OnCreated();
    void OnSpawnedOnGrid();
    void OnMoved();
    void Rotate();
    void OnDestroyed();
    // Puts the group's origin on a cell (held above it) and its tiles on theirs.
    void SetOrigin(GridPosition a_Origin, float a_Height = kHeldHeight);

    PlacementResult CanTileGroupBePlaced() const;
    static std::string GetErrorMessageByPlacementError(PlacementError a_Error);
    // The localisation key of an error's message; empty for those without one.
    static std::string_view GetErrorKey(PlacementError a_Error);

    template <class T>
    bool ContainsTileOfType() const {
        for (Tile* tile : GetTiles()) {
            if (dynamic_cast<T*>(tile)) {
                return true;
            }
        }
        return false;
    }
    // What the card is called: its last named tower, trap or flag, else its first tile's name.
    std::string GetGroupName() const;
    Tribe GetTribe() const;

    void CreateTilePlacementIndicators();
    void DestroyPlacementIndicators() { m_TilePlacementIndicators.clear(); }
    void UpdateTilePlacementIndicators();

    // The player's pointer on the held group.
    void OnInputDown() { m_IndicatorAlpha = TilePlacementIndicator::kPressedAlpha; }
    void OnInputStartHold();
    void OnInputUp();
    void OnInputUpAsTap();
    void OnInputCancelled() { m_IndicatorAlpha = TilePlacementIndicator::kDefaultAlpha; }
};
