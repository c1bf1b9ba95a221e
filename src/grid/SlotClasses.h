#pragma once

#include "grid/Slot.h"

// Raises towers and flags standing on it: they reach one range further.
class SlotHighGround : public Slot {
public:
    PLATFORM_OBJECT(SlotHighGround)
    explicit SlotHighGround(const Slot& a_Template) : Slot(a_Template) {}

    static constexpr float kRaisedHeight = 0.2f;

    // Shown as raised structure once a tower or flag stands on it.
    bool m_ShowsStructure = false;
    bool m_CanBeTapped = true;

    void OnTileOver(Tile& a_Tile) override;
    void OnTileOut(Tile& a_Tile) override;
    void OnTilePlaced(Tile& a_Tile) override;
    void OnTileDestroyed(Tile& a_Tile) override;
};

// A dig site: the first tile placed on it is offered again as a card.
class SlotDuplicate : public Slot {
public:
    PLATFORM_OBJECT(SlotDuplicate)
    explicit SlotDuplicate(const Slot& a_Template) : Slot(a_Template) {}

    void OnTilePlaced(Tile& a_Tile) override;
};

// Swallows the first tile placed on it.
class SlotQuicksand : public Slot {
public:
    PLATFORM_OBJECT(SlotQuicksand)
    explicit SlotQuicksand(const Slot& a_Template) : Slot(a_Template) {}

    void OnTilePlaced(Tile& a_Tile) override;
};

// Pays a life for a flag planted on it; any tile uses it up.
class SlotBuriedWisdom : public Slot {
public:
    PLATFORM_OBJECT(SlotBuriedWisdom)
    explicit SlotBuriedWisdom(const Slot& a_Template) : Slot(a_Template) {}

    void OnTilePlaced(Tile& a_Tile) override;
};
