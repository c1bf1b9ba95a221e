#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"

class DescriptionWaves;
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

    std::string m_LocalizedName;
    std::string m_LocalizedDescription;
    const DescriptionWaves* m_WavesDescription = nullptr;
    int m_NumWaves = 40;
    float m_HPScalingPerWave = 1.0f;
    // Left out of the reward pool and the relics when a run of this mode loads its content.
    std::vector<const Reward*> m_ExcludedRewards;
    Type m_Type = Type::Campaign;
    Lanes m_Lanes = Lanes::Single;

    // A path's budget by its age in waves; past the end of the table (or without one) it is 1.
    virtual int GetBudgetByPathAge(int a_Age) const;
};
