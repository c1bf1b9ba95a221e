#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace platform {

// Owns every live object. Destruction is two-phase: Destroy ends an object's existence at once
// (no ticks, hooks or events, handles go empty) and FlushDestroyed frees it at the end of the step,
// so code still running inside the object's own hook finishes safely.
class Scene {
public:
    static Scene& Get();

    template <class T, class... Args>
    T& Create(Args&&... a_Args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(a_Args)...)));
    }

    // A copy of the template in the scene, under the given parent.
    template <class T>
    T& Clone(const T& a_Template, Object* a_Parent = nullptr) {
        std::unique_ptr<Object> copy = a_Template.CloneObject();
        return static_cast<T&>(Adopt(std::move(copy), a_Parent));
    }

    Object& Adopt(std::unique_ptr<Object> a_Object, Object* a_Parent = nullptr);

    // Destroys the object and its children. Null or already destroyed: nothing happens.
    void Destroy(Object* a_Object);

    Object* Resolve(ObjectId a_Id) const;

    // Frees what was destroyed. Called by the clock at the end of every step.
    void FlushDestroyed();

    void RaiseFrame(float a_FrameTime);
    void RaiseFixedStep(float a_CombatDelta);

    // Live objects in creation order; objects created meanwhile are visited too.
    template <class F>
    void ForEachAlive(F&& a_Function) {
        ++m_IterationDepth;
        for (std::size_t i = 0; i < m_Order.size(); ++i) {
            if (Object* object = Resolve(m_Order[i])) {
                a_Function(*object);
            }
        }
        --m_IterationDepth;
    }

    std::size_t GetAliveCount() const { return m_AliveCount; }
    // Objects destroyed but not freed yet.
    std::size_t GetPendingCount() const { return m_Pending.size(); }

    // Destroys and frees everything.
    void Clear();

private:
    struct Slot {
        std::unique_ptr<Object> m_Object;
        std::uint32_t m_Generation = 0;
    };

    void MarkDestroyed(Object& a_Object);

    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
    std::vector<ObjectId> m_Order;
    std::vector<std::uint32_t> m_Pending;
    std::size_t m_AliveCount = 0;
    int m_IterationDepth = 0;
};

}  // namespace platform
