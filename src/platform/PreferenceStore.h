#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

// The key-value preference store: text values under text keys, kept as one JSON file. Every
// change is written to the file at once; a setter returns false when that write failed (the
// change stays in memory and goes out with the next successful write).
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "PreferenceStore.json";

    // The store in the data folder. A different data folder (tests) gets its own store.
    static PreferenceStore& Get();

    // Loads the store kept at a_Path: none yet gives an empty store; a damaged file is logged,
    // set aside as "<file>.bad" and also gives an empty store.
    explicit PreferenceStore(std::string a_Path);

    const std::string& GetPath() const { return m_Path; }

    bool HasKey(std::string_view a_Key) const;
    std::string GetString(std::string_view a_Key, std::string_view a_Default = {}) const;
    // A value that is not a number of that kind gives the default (logged).
    int GetInt(std::string_view a_Key, int a_Default = 0) const;
    float GetFloat(std::string_view a_Key, float a_Default = 0.0f) const;

    bool SetString(std::string_view a_Key, std::string_view a_Value);
    bool SetInt(std::string_view a_Key, int a_Value);
    bool SetFloat(std::string_view a_Key, float a_Value);
    bool DeleteKey(std::string_view a_Key);
    bool DeleteAll();

    // Writes the whole store again.
    bool Save() const;

private:
    const std::string* Find(std::string_view a_Key) const;

    std::string m_Path;
    std::map<std::string, std::string, std::less<>> m_Entries;
};

}  // namespace platform
