#pragma once

#include "core/Stats.h"
#include "platform/Object.h"

// A run's start record as run-stats.json gives it. Its tower values stay empty: they are
// tower-stats.json's.
class RunStatsTemplate : public platform::Object {
public:
    PLATFORM_OBJECT(RunStatsTemplate)
    using Object::Object;

    Stats m_Stats;
};
