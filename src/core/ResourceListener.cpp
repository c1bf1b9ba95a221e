/*
 * Keeps the process-wide list of resource listeners, whose order is the order in which hooks are
 * raised.
 */
#include "core/ResourceListener.h"

#include <algorithm>

#include "platform/Object.h"

ResourceListener::~ResourceListener() {
    StopListeningToResources();
}

void ResourceListener::StartListeningToResources() {
    // A second entry would raise every hook twice on this listener; a repeated call keeps its
    // first place in the order.
    if (!IsListeningToResources()) {
        Registry().push_back(this);
    }
}

void ResourceListener::StopListeningToResources() {
    // Erasing a listener that is not registered changes nothing, so the destructor can call this
    // unconditionally.
    std::erase(Registry(), this);
}

bool ResourceListener::IsListeningToResources() const {
    const std::vector<ResourceListener*>& registry = Registry();
    return std::find(registry.begin(), registry.end(), this) != registry.end();
}

Score* ResourceListener::FindRunScore() {
    Score* found = nullptr;
    ForEach([&found](ResourceListener& a_Listener) {
        // ForEach cannot stop early, so later listeners are skipped once a score is found.
        if (!found) {
            found = a_Listener.GetRunScore();
        }
    });
    return found;
}

std::vector<ResourceListener*>& ResourceListener::Registry() {
    // Never destroyed: listeners with static storage (manager templates) may outlive any static.
    static auto* registry = new std::vector<ResourceListener*>;
    return *registry;
}

bool ResourceListener::IsDestroyedObject() const {
    // A listener that is not a platform object casts to null and counts as not destroyed.
    const auto* object = dynamic_cast<const platform::Object*>(this);
    return object && object->IsDestroyed();
}
