#pragma once

#include "core/Resource.h"
#include "platform/Json.h"

// A resource with an amount: what a reward pays and how a save keeps the inventory.
struct ResourceStack {
    Resource m_Resource = Resource::Coins;
    int m_Amount = 0;

    friend bool operator==(const ResourceStack&, const ResourceStack&) = default;
    PLATFORM_JSON_FIELDS(ResourceStack, m_Resource, m_Amount)
};
