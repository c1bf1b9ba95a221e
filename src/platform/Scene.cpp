/*
 * Objects live in a table of slots and are known by slot and generation, so an id goes empty when
 * its object is destroyed, even if the slot is used again. Adopting an object fills a slot and
 * lists its id in the rosters that the frame and fixed-step passes walk. Destroying it turns the
 * slot dead at once and queues it; a flush outside any pass then runs the destructors, hands the
 * slots back and thins out the rosters.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace platform {

Object* ResolveObject(ObjectId a_Id) {
    return Scene::Get().Resolve(a_Id);
}

Scene& Scene::Get() {
    static Scene s_Scene;
    return s_Scene;
}

Object& Scene::Adopt(std::unique_ptr<Object> a_Object, Object* a_Parent) {
    std::uint32_t slot;
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    }
    Slot& entry = m_Slots[slot];
    // A slot's first object gets generation 1 and its next one 2, so an id kept from the first no
    // longer matches.
    ++entry.m_Generation;
    if (entry.m_Generation == 0) {
        entry.m_Generation = 1;  // wrapped; 0 stays the null id
    }
    Object& object = *a_Object;
    object.m_Id = {slot, entry.m_Generation};
    object.m_Destroyed = false;
    object.m_Parent = {};
    object.m_Children.clear();
    entry.m_Object = std::move(a_Object);
    entry.m_Alive = true;
    // A class's hooks are fixed once the object is built.
    const Object::SceneHooks hooks = object.GetSceneHooks();
    entry.m_HasFrame = hooks.m_Frame;
    entry.m_HasFixedStep = hooks.m_FixedStep;
    m_Order.m_Ids.push_back(object.m_Id);
    if (entry.m_HasFrame) {
        m_FrameOrder.m_Ids.push_back(object.m_Id);
    }
    if (entry.m_HasFixedStep) {
        m_FixedStepOrder.m_Ids.push_back(object.m_Id);
    }
    ++m_AliveCount;
    // Comes last because the parent's child list stores the object's id, which is set above.
    if (a_Parent) {
        object.SetParent(a_Parent);
    }
    return object;
}

// Leaves the old parent's list first, so an object is never listed under two parents. A null or
// destroyed parent, or the object itself, leaves it without one.
void Object::SetParent(Object* a_Parent) {
    if (Object* old = GetParent()) {
        std::erase(old->m_Children, m_Id);
    }
    m_Parent = {};
    if (a_Parent && a_Parent->IsAlive() && a_Parent != this) {
        m_Parent = a_Parent->m_Id;
        a_Parent->m_Children.push_back(m_Id);
    }
}

void Scene::Destroy(Object* a_Object) {
    if (!a_Object || !a_Object->IsAlive() || Resolve(a_Object->m_Id) != a_Object) {
        return;
    }
    if (Object* parent = a_Object->GetParent()) {
        std::erase(parent->m_Children, a_Object->m_Id);
    }
    MarkDestroyed(*a_Object);
}

void Scene::MarkDestroyed(Object& a_Object) {
    // Marked before the hook runs, so a hook that destroys this object again is turned away by
    // Destroy.
    a_Object.m_Destroyed = true;
    Slot& entry = m_Slots[a_Object.m_Id.m_Slot];
    entry.m_Alive = false;
    ++m_Order.m_Dead;
    m_FrameOrder.m_Dead += entry.m_HasFrame ? 1 : 0;
    m_FixedStepOrder.m_Dead += entry.m_HasFixedStep ? 1 : 0;
    --m_AliveCount;
    m_Pending.push_back(a_Object.m_Id.m_Slot);
    a_Object.OnObjectDestroyed();
    // Children go after their parent; a child's hook may already have destroyed a sibling.
    const std::vector<ObjectId> children = a_Object.m_Children;
    for (ObjectId child : children) {
        if (Object* object = Resolve(child)) {
            MarkDestroyed(*object);
        }
    }
}

void Scene::FlushDestroyed() {
    if (m_IterationDepth > 0 || m_IsFreeing || m_Pending.empty()) {
        return;
    }
    // Freeing runs destructors, which may destroy more; keep going until nothing is pending. A
    // flush asked for by a destructor is left to this loop.
    m_IsFreeing = true;
    while (!m_Pending.empty()) {
        // Slots queued by a destructor land in the emptied m_Pending for the next round, so the
        // list being walked stays as it is.
        m_Freeing.swap(m_Pending);
        for (std::uint32_t slot : m_Freeing) {
            // Taken out of the table first: a destructor may adopt an object, which can grow
            // m_Slots or reuse this very slot.
            std::unique_ptr<Object> freed = std::move(m_Slots[slot].m_Object);
            m_FreeSlots.push_back(slot);
            freed.reset();
        }
        m_Freeing.clear();
    }
    m_IsFreeing = false;
    Sweep(m_Order);
    Sweep(m_FrameOrder);
    Sweep(m_FixedStepOrder);
}

void Scene::Sweep(Roster& a_Roster) {
    // A sweep walks the whole list: worth it once a quarter of it is dead.
    if (a_Roster.m_Dead * 4 > a_Roster.m_Ids.size()) {
        std::erase_if(a_Roster.m_Ids, [this](ObjectId a_Id) { return Resolve(a_Id) == nullptr; });
        a_Roster.m_Dead = 0;
    }
}

void Scene::RaiseFrame(float a_FrameTime) {
    auto raise = [a_FrameTime](Object& a_Object) { a_Object.OnFrame(a_FrameTime); };
    Visit(m_FrameOrder, raise);
}

void Scene::RaiseFixedStep(float a_CombatDelta) {
    auto raise = [a_CombatDelta](Object& a_Object) { a_Object.OnFixedStep(a_CombatDelta); };
    Visit(m_FixedStepOrder, raise);
}

void Scene::Clear() {
    // By index and against the current size, so objects created by a destruction hook are
    // destroyed too.
    for (std::size_t i = 0; i < m_Order.m_Ids.size(); ++i) {
        Destroy(Resolve(m_Order.m_Ids[i]));
    }
    const int depth = m_IterationDepth;
    m_IterationDepth = 0;
    FlushDestroyed();
    m_IterationDepth = depth;
}

}  // namespace platform
