#pragma once

#include <cstdint>

#include "platform/Object.h"

// The faction a run is played with: its start, its rules and what it leaves out.
class Guild : public platform::Object {
public:
    PLATFORM_OBJECT(Guild)
    using Object::Object;

    enum class Type : std::int32_t {
        Founders = 0,
        Architects = 1,
        Merchants = 2,
        Carpenters = 3,
        Cannoneers = 4,
        Pathfinders = 5,
        Students = 6,
        Engineers = 7,
    };

    Type m_GuildType = Type::Founders;
    bool m_CanBeSelectedByPlayer = true;
    int m_StartCoins = 2;
    int m_StartBridges = 1;
    int m_StartLives = 10;
    int m_StartLivesMax = 10;
    int m_StartFreeNextTiles = 0;
};
