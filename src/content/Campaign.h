#pragma once

#include <cstdint>
#include <vector>

#include "platform/Object.h"

class Encounter;
class Enemy;
class Reward;
class TileGroup;

// A campaign template: its waves, its budget and the content it brings.
class Campaign : public platform::Object {
public:
    PLATFORM_OBJECT(Campaign)
    using Object::Object;

    enum class Type : std::int32_t {
        BaseGame = 0,
        Archery = 1,
        BurningEmbers = 2,
        ArcaneSecrets = 3,
        Arboretum = 4,
        Progress = 5,
        TrainingGrounds = 6,
    };

    // Waves of a Campaign-mode run of this campaign.
    int m_NumWaves = 40;
    float m_WaveBudgetMultiplier = 1.0f;
    Type m_Type = Type::BaseGame;
    // What the campaign brings; each item opens up at its own progress level.
    std::vector<const TileGroup*> m_ContentTileGroups;
    std::vector<const Reward*> m_ContentBonusRewards;
    std::vector<const Encounter*> m_ContentEncounters;
    std::vector<const Enemy*> m_ContentEnemies;
    std::vector<const Reward*> m_ContentRelics;
};
