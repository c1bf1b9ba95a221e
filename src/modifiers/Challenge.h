#pragma once

#include <cstdint>

#include "platform/Object.h"

// A run-long rule modifier: a gauntlet handicap or a daily modifier.
class Challenge : public platform::Object {
public:
    PLATFORM_OBJECT(Challenge)
    using Object::Object;

    enum class Type : std::int32_t { Positive = 0, Negative = 1 };

    Type m_Type = Type::Negative;
};
