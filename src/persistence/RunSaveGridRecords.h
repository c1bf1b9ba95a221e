#pragma once

#include <string>
#include <vector>

#include "grid/GridPosition.h"
#include "grid/Ground.h"
#include "persistence/RunSaveCell.h"
#include "persistence/RunSaveRegistry.h"
#include "platform/Json.h"

// What the save keeps of the island; every object by its template's name and a few values.

struct SavedTile {
    GridPosition m_SavedPosition;
    std::string m_SavedName;
    bool m_SavedWasActivated = false;
    // A road's open sides as they stand, after its turns.
    bool m_SavedConnectorTop = false;
    bool m_SavedConnectorRight = false;
    bool m_SavedConnectorBottom = false;
    bool m_SavedConnectorLeft = false;
    int m_SavedLevel = 0;
    int m_SavedRotation = 0;

    PLATFORM_JSON_FIELDS(SavedTile, m_SavedPosition, m_SavedName, m_SavedWasActivated,
                         m_SavedConnectorTop, m_SavedConnectorRight, m_SavedConnectorBottom,
                         m_SavedConnectorLeft, m_SavedLevel, m_SavedRotation)
    friend bool operator==(const SavedTile&, const SavedTile&) = default;
};

struct SavedGround {
    GridPosition m_SavedPosition;
    Ground::Type m_SavedType = Ground::Type::Cliff;

    PLATFORM_JSON_FIELDS(SavedGround, m_SavedPosition, m_SavedType)
};

// A slot, a trap, or a pickup (with what a mystery pickup holds).
struct SavedCellObject {
    GridPosition m_SavedPosition;
    std::string m_SavedName;
    std::string m_SavedHiddenPickupName;

    PLATFORM_JSON_FIELDS(SavedCellObject, m_SavedPosition, m_SavedName, m_SavedHiddenPickupName)
};

struct SavedPath {
    int m_SavedCreatedAtWave = 0;
    GridPosition m_SavedStartDirection;
    GridPosition m_SavedPosition;
    int m_SavedCrystalHitCount = 0;

    PLATFORM_JSON_FIELDS(SavedPath, m_SavedCreatedAtWave, m_SavedStartDirection, m_SavedPosition,
                         m_SavedCrystalHitCount)
};

// Ground, slots, pickups and traps, then tiles, paths (with the routes worked out again) and
// blueprints, in that order.
void AddGridRecords(RunSaveRegistry& a_Registry);
