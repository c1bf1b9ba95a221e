#pragma once

#include "platform/Object.h"

// Something on the island the player can tap to select.
class SelectableObject : public platform::Object {
public:
    PLATFORM_OBJECT(SelectableObject)
    using Object::Object;

    virtual void OnSelected() {}
    virtual void OnDeselected() {}
};
