#pragma once

#include <map>
#include <string>

#include "content/ContentEnums.h"
#include "content/ContentError.h"
#include "content/ContentFamily.h"

// How messages name an entry: "\"Stone Road\"".
inline std::string Quoted(const std::string& a_Name) {
    return "\"" + a_Name + "\"";
}

// Two entries of one family that the game picks by type: only the first would ever be found.
template <class T, class TypeOf>
void CheckDistinctTypes(const ContentFamily<T>& a_Family, const char* a_Field, TypeOf a_TypeOf,
                        ContentErrors& a_Errors) {
    std::map<int, std::string> seen;
    for (const auto& item : a_Family.GetTemplates()) {
        const auto type = a_TypeOf(*item);
        const auto [found, added] = seen.emplace(static_cast<int>(type), item->GetName());
        if (!added) {
            a_Errors.push_back(
                {a_Family.GetFile(), Quoted(item->GetName()), a_Field,
                 std::string(GetEnumName(type)) + " is already given by " + Quoted(found->second)});
        }
    }
}
