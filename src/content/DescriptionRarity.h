#pragma once

#include "content/Rarity.h"
#include "platform/Object.h"

// The authored values of one rarity.
class DescriptionRarity : public platform::Object {
public:
    PLATFORM_OBJECT(DescriptionRarity)
    using Object::Object;

    // Weight of this rarity in rarity draws.
    float m_Chance = 0.0f;
    Rarity m_Rarity = Rarity::Common;
};
