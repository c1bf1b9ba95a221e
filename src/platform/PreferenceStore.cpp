/*
 * Keeps text preferences in a map backed by one JSON file. The constructor fills the map from the
 * file; getters read only the map, while setters and deletions change it first and then rewrite
 * the whole file through Save. Numbers are stored as text: numeric setters format them and go
 * through SetString, and numeric getters parse what Find returns.
 */
#include "platform/PreferenceStore.h"

#include <charconv>
#include <memory>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {

namespace {

// The whole text must be the number; "12abc" is not 12.
template <class T>
bool ParseNumber(const std::string& a_Text, T& a_Value) {
    // For an int, "1.5" stops at the dot, short of end, and fails; empty text, a leading space or
    // plus sign, and a number out of T's range fail too.
    const char* end = a_Text.data() + a_Text.size();
    const auto [stop, error] = std::from_chars(a_Text.data(), end, a_Value);
    return error == std::errc() && stop == end;
}

template <class T>
T GetNumber(const PreferenceStore& a_Store, std::string_view a_Key, T a_Default,
            const std::string* a_Text) {
    // A missing key is an ordinary case, so it gives the default without a warning.
    if (!a_Text) {
        return a_Default;
    }
    T value{};
    if (!ParseNumber(*a_Text, value)) {
        Log::Warning("preference \"" + std::string(a_Key) + "\" in \"" + a_Store.GetPath() +
                     "\" is not a number (\"" + *a_Text + "\"); using the default");
        return a_Default;
    }
    return value;
}

// Shortest text that reads back to the same value, whatever the locale.
template <class T>
std::string FormatNumber(T a_Value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), a_Value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

PreferenceStore& PreferenceStore::Get() {
    static std::unique_ptr<PreferenceStore> s_Store;
    // Worked out on every call, so a changed data folder replaces the store; a reference from an
    // earlier call must not be used after that.
    std::string path = DataFolder::GetFilePath(kFileName);
    if (!s_Store || s_Store->GetPath() != path) {
        s_Store = std::make_unique<PreferenceStore>(std::move(path));
    }
    return *s_Store;
}

PreferenceStore::PreferenceStore(std::string a_Path) : m_Path(std::move(a_Path)) {
    LoadJsonDocument(m_Path, m_Entries);
}

const std::string* PreferenceStore::Find(std::string_view a_Key) const {
    const auto found = m_Entries.find(a_Key);
    // Points into the map, so it is valid only until that entry is erased.
    return found == m_Entries.end() ? nullptr : &found->second;
}

bool PreferenceStore::HasKey(std::string_view a_Key) const {
    return Find(a_Key) != nullptr;
}

std::string PreferenceStore::GetString(std::string_view a_Key, std::string_view a_Default) const {
    const std::string* value = Find(a_Key);
    return value ? *value : std::string(a_Default);
}

int PreferenceStore::GetInt(std::string_view a_Key, int a_Default) const {
    return GetNumber(*this, a_Key, a_Default, Find(a_Key));
}

float PreferenceStore::GetFloat(std::string_view a_Key, float a_Default) const {
    return GetNumber(*this, a_Key, a_Default, Find(a_Key));
}

bool PreferenceStore::SetString(std::string_view a_Key, std::string_view a_Value) {
    m_Entries.insert_or_assign(std::string(a_Key), std::string(a_Value));
    return Save();
}

bool PreferenceStore::SetInt(std::string_view a_Key, int a_Value) {
    return SetString(a_Key, FormatNumber(a_Value));
}

bool PreferenceStore::SetFloat(std::string_view a_Key, float a_Value) {
    return SetString(a_Key, FormatNumber(a_Value));
}

bool PreferenceStore::DeleteKey(std::string_view a_Key) {
    const auto found = m_Entries.find(a_Key);
    if (found == m_Entries.end()) {
        // An absent key counts as deleted: nothing is written, so a change left over from a failed
        // write stays unsaved here.
        return true;
    }
    m_Entries.erase(found);
    return Save();
}

bool PreferenceStore::DeleteAll() {
    m_Entries.clear();
    return Save();
}

bool PreferenceStore::Save() const {
    return SaveJsonDocument(m_Path, m_Entries);
}

}  // namespace platform
