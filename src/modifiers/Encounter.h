#pragma once

#include <cstdint>

#include "content/ExpansionUnlockable.h"

// An encounter template, as far as the event draw and the catalogue read it.
class Encounter : public ExpansionUnlockable {
public:
    PLATFORM_OBJECT(Encounter)
    using ExpansionUnlockable::ExpansionUnlockable;

    enum class Category : std::int32_t {
        Wave = 0,
        BonusCards = 1,
        Event = 2,
        Shop = 3,
        Newpath = 4,
        Treasure = 5,
        Relic = 6,
        None = 7,
    };

    Category m_Category = Category::Event;
    // Weight when an event encounter is drawn.
    float m_ChanceToAppear = 1.0f;
};
