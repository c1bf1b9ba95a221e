#pragma once

#include <string>

#include "grid/GridPosition.h"
#include "platform/Object.h"

// Something on the island the player can tap to select and read about: tiles, slots, pickups.
class SelectableObject : public platform::Object {
public:
    PLATFORM_OBJECT(SelectableObject)
    using Object::Object;

    GridPosition m_Position;
    std::string m_LocalizedName;
    std::string m_LocalizedDescription;

    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    virtual void OnInputDown() {}
    virtual void OnInputStartHold() {}
    virtual void OnInputUp() {}
    // A tap selects the object.
    virtual void OnInputUpAsTap();
    virtual void OnInputCancelled() {}
};
