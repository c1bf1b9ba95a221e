#pragma once

#include <string>

#include "content/ExpansionUnlockable.h"
#include "content/Rarity.h"

// A card the player can claim: bonus rewards and relics alike.
class Reward : public ExpansionUnlockable {
public:
    PLATFORM_OBJECT(Reward)
    using ExpansionUnlockable::ExpansionUnlockable;

    // At most one per run.
    bool m_IsUnique = false;
    Rarity m_Rarity = Rarity::Common;
    // A fixed price instead of the rarity's cost.
    bool m_HasCustomPurchasePrice = false;
    int m_PurchasePrice = 0;
    // For a relic: the artifact class it equips. Only one artifact per class can be worn, so a
    // relic of a class already worn is never offered.
    std::string m_ArtifactClass;
};
