#pragma once

#include "platform/Object.h"

// An enemy template, as far as wave composition reads it.
class Enemy : public platform::Object {
public:
    PLATFORM_OBJECT(Enemy)
    using Object::Object;

    bool m_ExcludeFromWaves = false;
    // Budget the enemy takes out of a wave; never 0, or a wave budget would never run out.
    int m_WaveCost = 1;
    // Youngest path age at which it may come.
    int m_MinWave = 0;
};
