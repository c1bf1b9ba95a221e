/*
 * Holds the last amount printed for each resource and, on a change notice, compares it with the
 * ResourceManager's current one. Several changes between two notices therefore come out as one
 * line, from the old amount to the newest.
 */
#include "ResourcePrinter.h"

#include <cstdio>

#include "content/ContentEnums.h"
#include "core/ResourceManager.h"

void ResourcePrinter::TakeAmountsAsShown() {
    const ResourceManager& resources = ResourceManager::Instance();
    for (const EnumName<Resource>& resource : EnumNames<Resource>::kNames) {
        m_Shown[resource.m_Value] = resources.GetResource(resource.m_Value);
    }
}

void ResourcePrinter::OnResourceDisplayChanged() {
    const ResourceManager& resources = ResourceManager::Instance();
    // In the order of the resources' values, named as the content names them.
    for (const EnumName<Resource>& resource : EnumNames<Resource>::kNames) {
        const int amount = resources.GetResource(resource.m_Value);
        // A resource with no entry yet starts at 0 here, so without TakeAmountsAsShown a first
        // amount of 45 prints as "0 -> 45".
        int& shown = m_Shown[resource.m_Value];
        if (amount != shown) {
            std::printf("%s resource %.*s %d -> %d\n", m_Stamp().c_str(),
                        static_cast<int>(resource.m_Name.size()), resource.m_Name.data(), shown,
                        amount);
            shown = amount;
        }
    }
}
