#pragma once

#include <concepts>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "content/ContentEnums.h"
#include "content/ContentError.h"
#include "platform/Json.h"

// "a rarity", "an enemy class".
inline std::string WithArticle(std::string_view a_Kind) {
    const bool vowel =
        !a_Kind.empty() && std::string_view("aeiou").find(a_Kind[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(a_Kind);
}

// What a field must hold beyond its type.
struct FieldRule {
    bool m_Required = false;
    // A list that a pick draws from must not be empty.
    bool m_NonEmpty = false;
    std::optional<double> m_Min;
    std::optional<double> m_Max;

    static FieldRule Required() {
        FieldRule rule;
        rule.m_Required = true;
        return rule;
    }
    FieldRule AtLeast(double a_Min) const {
        FieldRule rule = *this;
        rule.m_Min = a_Min;
        return rule;
    }
    FieldRule AtMost(double a_Max) const {
        FieldRule rule = *this;
        rule.m_Max = a_Max;
        return rule;
    }
    FieldRule NonEmpty() const {
        FieldRule rule = *this;
        rule.m_NonEmpty = true;
        return rule;
    }
    // This rule with the bounds of a_Range: kRequired.Within(kCount).
    FieldRule Within(const FieldRule& a_Range) const {
        FieldRule rule = *this;
        rule.m_Min = a_Range.m_Min;
        rule.m_Max = a_Range.m_Max;
        return rule;
    }
    // "0 to 1000", "at least 1": what messages give as the allowed range.
    std::string DescribeRange() const;
};

// A number as messages show it: whole numbers in full, others to six digits.
std::string FormatNumber(double a_Value);

// Where a reference by name is looked up: a content family, or several of them.
template <class L>
concept NameLookup = requires(const L& a_Lookup, std::string_view a_Name) {
    a_Lookup.Find(a_Name);
    a_Lookup.GetKind();
    a_Lookup.GetFile();
};

// Reads the fields of one entry of a content file. Every fault is collected, none stops the
// reading; a field that cannot be read keeps its default. Fields the entry holds but nobody
// read are reported by Finish, so a misspelt field never passes silently.
class EntryReader {
public:
    // a_FieldPrefix names the place of a nested record in its entry: "m_Tiles[2].".
    EntryReader(const platform::Json& a_Entry, std::string a_File, std::string a_EntryLabel,
                ContentErrors& a_Errors, std::string a_FieldPrefix = {});

    const std::string& GetFile() const { return m_File; }
    const std::string& GetEntryLabel() const { return m_EntryLabel; }

    // A plain value, an enumeration by name, or a list of enumeration names. True when the entry
    // gave a value fit to use, for rules between fields.
    template <class V>
    bool Field(std::string_view a_Name, V& a_Value, FieldRule a_Rule = {}) {
        const platform::Json* json = Take(a_Name, a_Rule);
        if (!json) {
            return false;
        }
        V value = a_Value;
        if (!ReadValue(a_Name, *json, value, a_Rule)) {
            return false;
        }
        a_Value = std::move(value);
        return true;
    }

    // A template named by a string; null stays null when the field is absent.
    template <class T, NameLookup L>
    void Reference(std::string_view a_Name, const T*& a_Value, const L& a_Lookup,
                   FieldRule a_Rule = {}) {
        const platform::Json* json = Take(a_Name, a_Rule);
        if (json) {
            ResolveName(a_Name, *json, a_Value, a_Lookup);
        }
    }

    // A list of templates named by strings; every name that does not resolve is reported.
    template <class T, NameLookup L>
    void References(std::string_view a_Name, std::vector<const T*>& a_Value, const L& a_Lookup,
                    FieldRule a_Rule = {}) {
        const platform::Json* json = Take(a_Name, a_Rule);
        if (!json || !IsList(a_Name, *json, a_Rule)) {
            return;
        }
        std::vector<const T*> values;
        for (std::size_t i = 0; i < json->size(); ++i) {
            const T* value = nullptr;
            if (ResolveName(std::string(a_Name) + "[" + std::to_string(i) + "]", (*json)[i], value,
                            a_Lookup)) {
                values.push_back(value);
            }
        }
        a_Value = std::move(values);
    }

    // A nested record, read by a_Read(EntryReader&, R&) with a reader of its own, so that its
    // faults name the field path ("m_Reward.m_TileTemplate") and its unknown fields are reported.
    template <class R, class F>
    void Record(std::string_view a_Name, R& a_Value, F&& a_Read, FieldRule a_Rule = {}) {
        const platform::Json* json = Take(a_Name, a_Rule);
        if (json) {
            ReadRecord(std::string(a_Name), *json, a_Value, a_Read);
        }
    }

    // A list of nested records; an entry that is not an object is reported and left out.
    template <class R, class F>
    void Records(std::string_view a_Name, std::vector<R>& a_Value, F&& a_Read,
                 FieldRule a_Rule = {}) {
        const platform::Json* json = Take(a_Name, a_Rule);
        if (!json || !IsList(a_Name, *json, a_Rule)) {
            return;
        }
        std::vector<R> values;
        for (std::size_t i = 0; i < json->size(); ++i) {
            R value{};
            if (ReadRecord(std::string(a_Name) + "[" + std::to_string(i) + "]", (*json)[i], value,
                           a_Read)) {
                values.push_back(std::move(value));
            }
        }
        a_Value = std::move(values);
    }

    // Marks a field as known without reading it (the name, read before the fields).
    void Skip(std::string_view a_Name) { m_Read.insert(std::string(a_Name)); }

    void Error(std::string_view a_Field, std::string a_Problem);

    // Reports the fields nobody asked for.
    void Finish();

private:
    // The member, or null when absent (reported when required).
    const platform::Json* Take(std::string_view a_Name, const FieldRule& a_Rule);
    bool IsList(std::string_view a_Name, const platform::Json& a_Json, const FieldRule& a_Rule);
    bool CheckRange(std::string_view a_Name, double a_Value, const FieldRule& a_Rule);
    void WrongType(std::string_view a_Name, const platform::Json& a_Json,
                   std::string_view a_Expected);

    bool ReadValue(std::string_view a_Name, const platform::Json& a_Json, bool& a_Value,
                   const FieldRule& a_Rule);
    bool ReadValue(std::string_view a_Name, const platform::Json& a_Json, int& a_Value,
                   const FieldRule& a_Rule);
    bool ReadValue(std::string_view a_Name, const platform::Json& a_Json, float& a_Value,
                   const FieldRule& a_Rule);
    bool ReadValue(std::string_view a_Name, const platform::Json& a_Json, std::string& a_Value,
                   const FieldRule& a_Rule);

    template <NamedEnum E>
    bool ReadValue(std::string_view a_Name, const platform::Json& a_Json, E& a_Value,
                   const FieldRule&) {
        if (!a_Json.is_string()) {
            WrongType(a_Name, a_Json,
                      WithArticle(EnumNames<E>::kKind) + " name (" + ListEnumNames<E>() + ")");
            return false;
        }
        const std::optional<E> value = ParseEnumName<E>(a_Json.get<std::string>());
        if (!value) {
            Error(a_Name, "\"" + a_Json.get<std::string>() + "\" is not " +
                              WithArticle(EnumNames<E>::kKind) + " (expected one of " +
                              ListEnumNames<E>() + ")");
            return false;
        }
        a_Value = *value;
        return true;
    }

    template <class V>
    bool ReadValue(std::string_view a_Name, const platform::Json& a_Json, std::vector<V>& a_Value,
                   const FieldRule& a_Rule) {
        if (!IsList(a_Name, a_Json, a_Rule)) {
            return false;
        }
        std::vector<V> values;
        bool ok = true;
        for (std::size_t i = 0; i < a_Json.size(); ++i) {
            V value{};
            if (ReadValue(std::string(a_Name) + "[" + std::to_string(i) + "]", a_Json[i], value,
                          FieldRule{})) {
                values.push_back(std::move(value));
            } else {
                ok = false;
            }
        }
        if (ok) {
            a_Value = std::move(values);
        }
        return ok;
    }

    template <class R, class F>
    bool ReadRecord(const std::string& a_Name, const platform::Json& a_Json, R& a_Value,
                    F& a_Read) {
        if (!a_Json.is_object()) {
            WrongType(a_Name, a_Json, "an object");
            return false;
        }
        EntryReader reader(a_Json, m_File, m_EntryLabel, m_Errors, m_FieldPrefix + a_Name + ".");
        a_Read(reader, a_Value);
        reader.Finish();
        return true;
    }

    template <class T, NameLookup L>
    bool ResolveName(std::string_view a_Name, const platform::Json& a_Json, const T*& a_Value,
                     const L& a_Lookup) {
        if (!a_Json.is_string()) {
            WrongType(a_Name, a_Json, "the name of a " + std::string(a_Lookup.GetKind()));
            return false;
        }
        const std::string name = a_Json.get<std::string>();
        const T* found = a_Lookup.Find(name);
        if (!found) {
            Error(a_Name, "no " + std::string(a_Lookup.GetKind()) + " is named \"" + name +
                              "\" in " + std::string(a_Lookup.GetFile()));
            return false;
        }
        a_Value = found;
        return true;
    }

    const platform::Json& m_Entry;
    std::string m_File;
    std::string m_EntryLabel;
    ContentErrors& m_Errors;
    std::string m_FieldPrefix;
    std::set<std::string, std::less<>> m_Read;
};
