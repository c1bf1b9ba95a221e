#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "grid/GridPosition.h"
#include "platform/Handle.h"

// One kind of grid object in insertion order, with an index by cell beside it. Hooks are raised
// and random picks index in list order; lookups by cell go through the index and still answer the
// first object in list order, so they never scan. Objects never move once listed.
template <class T>
class CellList {
public:
    void Add(T& a_Object) {
        m_List.emplace_back(&a_Object);
        m_ByCell[a_Object.m_Position].emplace_back(&a_Object);
    }

    // The object is unlisted at the cell it was listed at.
    void Remove(const T& a_Object) {
        const platform::Handle<T> handle(&a_Object);
        const auto listed = std::find(m_List.begin(), m_List.end(), handle);
        if (listed == m_List.end()) {
            return;
        }
        m_List.erase(listed);
        const auto cell = m_ByCell.find(a_Object.m_Position);
        if (cell != m_ByCell.end()) {
            std::erase(cell->second, handle);
            if (cell->second.empty()) {
                m_ByCell.erase(cell);
            }
        }
    }

    bool Contains(const T& a_Object) const {
        return std::find(m_List.begin(), m_List.end(), platform::Handle<T>(&a_Object)) !=
               m_List.end();
    }

    // The first live object on the cell in list order; null when there is none.
    T* Find(GridPosition a_Position) const {
        const auto cell = m_ByCell.find(a_Position);
        if (cell == m_ByCell.end()) {
            return nullptr;
        }
        for (const platform::Handle<T>& handle : cell->second) {
            if (T* object = handle.Get()) {
                return object;
            }
        }
        return nullptr;
    }

    // The live objects, in list order.
    std::vector<T*> GetAll() const { return platform::GetLiveObjects(m_List); }

    std::size_t size() const { return m_List.size(); }
    bool empty() const { return m_List.empty(); }
    // Null when that entry's object is gone.
    T* At(std::size_t a_Index) const { return m_List[a_Index].Get(); }

    void Clear() {
        m_List.clear();
        m_ByCell.clear();
    }

private:
    std::vector<platform::Handle<T>> m_List;
    std::unordered_map<GridPosition, std::vector<platform::Handle<T>>> m_ByCell;
};
