#pragma once

#include <string>

#include "content/Rarity.h"
#include "platform/Object.h"

// The authored values of one rarity.
class DescriptionRarity : public platform::Object {
public:
    PLATFORM_OBJECT(DescriptionRarity)
    using Object::Object;

    // Colour of its cards, "#RRGGBB".
    std::string m_Color;
    // Weight of this rarity in rarity draws.
    float m_Chance = 0.0f;
    Rarity m_Rarity = Rarity::Common;
    // Price basis of rewards of this rarity.
    int m_Cost = 0;
    // Copies of this rarity one refill puts into a category's rarity bag.
    int m_NumCopiesPerBag = 0;
};
