#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// A small map that keeps its keys in the order they were added, so a walk over it (and a saved
// copy of it) comes out the same on every run.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    // Null when the key has not been added.
    V* Find(const K& a_Key) {
        const auto found =
            std::find_if(m_Entries.begin(), m_Entries.end(),
                         [&](const Entry& a_Entry) { return a_Entry.first == a_Key; });
        return found == m_Entries.end() ? nullptr : &found->second;
    }
    const V* Find(const K& a_Key) const { return const_cast<OrderedMap*>(this)->Find(a_Key); }

    // The value of the key; a missing key is added last with an empty value.
    V& operator[](const K& a_Key) {
        if (V* found = Find(a_Key)) {
            return *found;
        }
        return m_Entries.emplace_back(a_Key, V{}).second;
    }

    bool Contains(const K& a_Key) const { return Find(a_Key) != nullptr; }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    void clear() { m_Entries.clear(); }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};
