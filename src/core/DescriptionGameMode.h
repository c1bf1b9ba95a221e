#pragma once

#include <cstdint>
#include <vector>

#include "platform/Object.h"

class Reward;

// The authored values of one game mode.
class DescriptionGameMode : public platform::Object {
public:
    PLATFORM_OBJECT(DescriptionGameMode)
    using Object::Object;

    enum class Type : std::int32_t {
        Campaign = 0,
        Gauntlet = 1,
        Daily = 2,
        Endless = 3,
        EndlessSingleLane = 4,
    };
    enum class Lanes : std::int32_t { Single = 0, Multi = 1 };

    int m_NumWaves = 40;
    // Left out of the reward pool and the relics when a run of this mode loads its content.
    std::vector<const Reward*> m_ExcludedRewards;
    Type m_Type = Type::Campaign;
    Lanes m_Lanes = Lanes::Single;
};
