#pragma once

#include <cstdint>

#include "platform/Object.h"

// Content that a campaign brings and that opens up as the player progresses in that campaign.
class ExpansionUnlockable : public platform::Object {
public:
    PLATFORM_OBJECT(ExpansionUnlockable)
    using Object::Object;

    enum class Type : std::int32_t { TileGroup = 0, Encounter = 1, BonusReward = 2, Relic = 3 };

    // A base-game item is listed among the campaign's unlocks only when this is set.
    bool m_IsProgressionUnlock = true;
    // Progress level of its campaign from which the item is enabled; 0 is from the start.
    int m_ExpansionUnlockAtLevel = 0;
    bool m_IsRelic = false;
};
