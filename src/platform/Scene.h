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

    // Inline: handles, the passes and the overlap world resolve ids all the time.
    Object* Resolve(ObjectId a_Id) const {
        if (a_Id.m_Slot >= m_Slots.size()) {
            return nullptr;
        }
        // A slot's generation is never 0 once used, so the null id resolves to nothing too.
        const Slot& entry = m_Slots[a_Id.m_Slot];
        return entry.m_Alive && entry.m_Generation == a_Id.m_Generation ? entry.m_Object.get()
                                                                        : nullptr;
    }

    // Frees what was destroyed. Called by the clock at the end of every step.
    void FlushDestroyed();

    // Only objects whose class replaces the hook hear it: calling Object's own empty hook on the
    // island's thousands of cells would change nothing and cost most of a step.
    void RaiseFrame(float a_FrameTime);
    void RaiseFixedStep(float a_CombatDelta);

    // Live objects in creation order; objects created meanwhile are visited too.
    template <class F>
    void ForEachAlive(F&& a_Function) {
        Visit(m_Order, a_Function);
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
        // Held and not destroyed. Kept here as well as in the object, so resolving an id reads
        // only this table and never the object itself.
        bool m_Alive = false;
        // Which rosters besides the creation order list the object.
        bool m_HasFrame = false;
        bool m_HasFixedStep = false;
    };

    // Ids in creation order. Destroyed objects leave theirs behind, which resolve to nothing; they
    // are swept out once they are a good part of the list, not after every step.
    struct Roster {
        std::vector<ObjectId> m_Ids;
        std::size_t m_Dead = 0;
    };

    template <class F>
    void Visit(const Roster& a_Roster, F& a_Function) {
        ++m_IterationDepth;
        // By index: objects created meanwhile grow the list.
        for (std::size_t i = 0; i < a_Roster.m_Ids.size(); ++i) {
            if (Object* object = Resolve(a_Roster.m_Ids[i])) {
                a_Function(*object);
            }
        }
        --m_IterationDepth;
    }

    void MarkDestroyed(Object& a_Object);
    void Sweep(Roster& a_Roster);

    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
    Roster m_Order;
    Roster m_FrameOrder;
    Roster m_FixedStepOrder;
    std::vector<std::uint32_t> m_Pending;
    std::vector<std::uint32_t> m_Freeing;  // kept, so a steady scene allocates nothing
    bool m_IsFreeing = false;
    std::size_t m_AliveCount = 0;
    int m_IterationDepth = 0;
};

}  // namespace platform
