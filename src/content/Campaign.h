#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Object.h"

class AchievementTemplate;
class Blueprint;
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
    std::string m_LocalizedName;
    std::string m_LocalizedDescritption;
    Type m_Type = Type::BaseGame;
    // What the campaign brings; each item opens up at its own progress level.
    std::vector<const TileGroup*> m_ContentTileGroups;
    std::vector<const Reward*> m_ContentBonusRewards;
    std::vector<const Encounter*> m_ContentEncounters;
    std::vector<const Enemy*> m_ContentEnemies;
    std::vector<const Blueprint*> m_ContentBlueprints;
    std::vector<const Reward*> m_ContentRelics;
    std::vector<const AchievementTemplate*> m_AchievementTemplates;
    // Look of the island.
    float m_FogStart = 20.0f;
    float m_FogEnd = 70.0f;
    float m_DecalRockChance = 0.1f;
    float m_DecalGrassChance = 0.1f;
};
