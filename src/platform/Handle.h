#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

class Object;

// Slot index plus the generation the slot had when the object was made. A slot reused by a
// newer object has a newer generation, so an old handle never resolves to it.
struct ObjectId {
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;  // 0 never names a live object

    bool IsNull() const { return m_Generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    friend auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

// Resolves an id through the current scene; null once the object is destroyed.
Object* ResolveObject(ObjectId a_Id);

// Weak handle: never keeps an object alive, never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(ObjectId a_Id) : m_Id(a_Id) {}
    Handle(const T* a_Object);  // defined in Object.h

    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& a_Other) : m_Id(a_Other.GetId()) {}

    T* Get() const { return static_cast<T*>(ResolveObject(m_Id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    ObjectId GetId() const { return m_Id; }
    void Reset() { m_Id = {}; }

    friend bool operator==(const Handle& a_A, const Handle& a_B) { return a_A.m_Id == a_B.m_Id; }

private:
    ObjectId m_Id;
};

// The objects of a list of handles that still exist, in list order.
template <class T>
std::vector<T*> GetLiveObjects(const std::vector<Handle<T>>& a_Handles) {
    std::vector<T*> objects;
    objects.reserve(a_Handles.size());
    for (const Handle<T>& handle : a_Handles) {
        if (T* object = handle.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

}  // namespace platform
