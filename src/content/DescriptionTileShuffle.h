#pragma once

#include <vector>

#include "grid/TileGroup.h"
#include "platform/Object.h"

// The categories of one refill of the category bag, in the order they come out.
class DescriptionTileShuffle : public platform::Object {
public:
    PLATFORM_OBJECT(DescriptionTileShuffle)
    using Object::Object;

    std::vector<TileGroup::Category> m_Category;
};
