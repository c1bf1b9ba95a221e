/*
 * Keeps the process-wide list of listeners, with s_Count refreshed after each change so that Raise
 * can skip an empty list without touching it.
 */
#include "combat/CombatEvents.h"

#include <algorithm>

CombatListener::~CombatListener() {
    StopListeningToCombat();
}

void CombatListener::StartListeningToCombat() {
    // Registering twice would raise each hook twice.
    if (!IsListeningToCombat()) {
        Registry().push_back(this);
        s_Count = Registry().size();
    }
}

void CombatListener::StopListeningToCombat() {
    // Erases nothing when unregistered, so the destructor can call it in either state.
    std::erase(Registry(), this);
    s_Count = Registry().size();
}

bool CombatListener::IsListeningToCombat() const {
    const std::vector<CombatListener*>& registry = Registry();
    return std::find(registry.begin(), registry.end(), this) != registry.end();
}

std::vector<CombatListener*>& CombatListener::Registry() {
    // Never destroyed: a listener with static storage may outlive any static.
    static auto* registry = new std::vector<CombatListener*>;
    return *registry;
}
