#include "platform/Scene.h"

#include <algorithm>

namespace platform {

Object* ResolveObject(ObjectId a_Id) { return Scene::Get().Resolve(a_Id); }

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
    m_Order.push_back(object.m_Id);
    ++m_AliveCount;
    if (a_Parent) {
        object.SetParent(a_Parent);
    }
    return object;
}

Object* Scene::Resolve(ObjectId a_Id) const {
    if (a_Id.IsNull() || a_Id.m_Slot >= m_Slots.size()) {
        return nullptr;
    }
    const Slot& entry = m_Slots[a_Id.m_Slot];
    if (entry.m_Generation != a_Id.m_Generation || !entry.m_Object ||
        entry.m_Object->m_Destroyed) {
        return nullptr;
    }
    return entry.m_Object.get();
}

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
    a_Object.m_Destroyed = true;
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
    if (m_IterationDepth > 0 || m_Pending.empty()) {
        return;
    }
    // Freeing runs destructors, which may destroy more; keep going until nothing is pending.
    while (!m_Pending.empty()) {
        std::vector<std::uint32_t> pending;
        pending.swap(m_Pending);
        for (std::uint32_t slot : pending) {
            std::unique_ptr<Object> freed = std::move(m_Slots[slot].m_Object);
            m_FreeSlots.push_back(slot);
            freed.reset();
        }
    }
    std::erase_if(m_Order, [this](ObjectId a_Id) { return Resolve(a_Id) == nullptr; });
}

void Scene::RaiseFrame(float a_FrameTime) {
    ForEachAlive([a_FrameTime](Object& a_Object) { a_Object.OnFrame(a_FrameTime); });
}

void Scene::RaiseFixedStep(float a_CombatDelta) {
    ForEachAlive([a_CombatDelta](Object& a_Object) { a_Object.OnFixedStep(a_CombatDelta); });
}

void Scene::Clear() {
    for (std::size_t i = 0; i < m_Order.size(); ++i) {
        Destroy(Resolve(m_Order[i]));
    }
    const int depth = m_IterationDepth;
    m_IterationDepth = 0;
    FlushDestroyed();
    m_IterationDepth = depth;
}

}  // namespace platform
