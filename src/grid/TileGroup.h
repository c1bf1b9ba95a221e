#pragma once

#include <cstdint>

#include "content/ExpansionUnlockable.h"
#include "content/Rarity.h"

// A card of the hand: a fixed shape of tiles.
class TileGroup : public ExpansionUnlockable {
public:
    PLATFORM_OBJECT(TileGroup)
    using ExpansionUnlockable::ExpansionUnlockable;

    enum class Category : std::int32_t { Tower = 0, Road = 1, Flag = 2, Trap = 3, Other = 4 };

    Rarity m_Rarity = Rarity::Common;
    Category m_Category = Category::Tower;
};
