#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The templates of one content file, in file order, found by name. The templates are made
// before any field is read, so entries may refer to entries of any file, in any order.
template <class T>
class ContentFamily {
public:
    ContentFamily(std::string a_File, std::string a_Kind)
        : m_File(std::move(a_File)), m_Kind(std::move(a_Kind)) {}

    const std::string& GetFile() const { return m_File; }
    // What one entry is called in messages: "tile group".
    const std::string& GetKind() const { return m_Kind; }

    // Null for a name no entry has.
    const T* Find(std::string_view a_Name) const {
        const auto found = m_ByName.find(a_Name);
        return found == m_ByName.end() ? nullptr : found->second;
    }
    // The first entry of a name keeps it; the loader reports the later ones.
    T* Add(std::unique_ptr<T> a_Template) {
        T* added = a_Template.get();
        m_Templates.push_back(std::move(a_Template));
        if (!added->GetName().empty()) {
            m_ByName.emplace(added->GetName(), added);
        }
        return added;
    }

    std::vector<std::unique_ptr<T>>& GetTemplates() { return m_Templates; }
    const std::vector<std::unique_ptr<T>>& GetTemplates() const { return m_Templates; }

    std::vector<const T*> GetList() const {
        std::vector<const T*> list;
        for (const auto& entry : m_Templates) {
            list.push_back(entry.get());
        }
        return list;
    }

private:
    std::string m_File;
    std::string m_Kind;
    std::vector<std::unique_ptr<T>> m_Templates;
    std::map<std::string, T*, std::less<>> m_ByName;
};
