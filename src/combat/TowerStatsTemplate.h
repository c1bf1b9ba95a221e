#pragma once

#include "core/TowerStats.h"
#include "platform/Object.h"

// The start values of one tower type, copied into the run's stats when a run begins.
class TowerStatsTemplate : public platform::Object {
public:
    PLATFORM_OBJECT(TowerStatsTemplate)
    using Object::Object;

    TowerStats m_Stats;
};
