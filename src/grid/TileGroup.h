#pragma once

#include <cstdint>

#include "content/Rarity.h"
#include "platform/Object.h"

// A card of the hand: a fixed shape of tiles.
class TileGroup : public platform::Object {
public:
    PLATFORM_OBJECT(TileGroup)
    using Object::Object;

    enum class Category : std::int32_t { Tower = 0, Road = 1, Flag = 2, Trap = 3, Other = 4 };

    Rarity m_Rarity = Rarity::Common;
};
