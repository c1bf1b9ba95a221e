#pragma once

#include "platform/Object.h"

// An encounter template, as far as the event draw reads it.
class Encounter : public platform::Object {
public:
    PLATFORM_OBJECT(Encounter)
    using Object::Object;

    // Weight when an event encounter is drawn.
    float m_ChanceToAppear = 1.0f;
};
