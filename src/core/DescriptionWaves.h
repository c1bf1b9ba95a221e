#pragma once

#include <vector>

#include "platform/Object.h"

// The wave budget table of a game mode: the budget of a path by its age in waves.
class DescriptionWaves : public platform::Object {
public:
    PLATFORM_OBJECT(DescriptionWaves)
    using Object::Object;

    std::vector<int> m_WaveBudget;
};
