#include "content/StringTableChecks.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "content/ContentCheckHelpers.h"
#include "content/ContentFieldRules.h"
#include "content/ContentFile.h"
#include "platform/Localisation.h"

namespace {

using platform::Localisation;

// The tables as messages name them: from the content folder, as the budget sheets are named.
constexpr std::string_view kStringsFolder = "../strings";
constexpr std::string_view kTableExtension = ".json";

using KeySet = std::set<std::string, std::less<>>;
// The keys of each English table that could be read; a table left out is reported already.
using EnglishKeys = std::map<std::string, KeySet, std::less<>>;

std::string ShownPath(std::string_view a_Language, std::string_view a_File = {}) {
    std::string path = std::string(kStringsFolder) + "/" + std::string(a_Language);
    return a_File.empty() ? path : path + "/" + std::string(a_File);
}

std::string TableFile(std::string_view a_Table) {
    return std::string(a_Table) + std::string(kTableExtension);
}

bool IsTable(std::string_view a_Name) {
    return std::find(Localisation::kTables.begin(), Localisation::kTables.end(), a_Name) !=
           Localisation::kTables.end();
}

// The names in a folder, folders or files, hidden ones left out; a folder that cannot be listed
// holds nothing, so what must be in it is reported as missing.
std::vector<std::string> ListFolder(const std::filesystem::path& a_Folder, bool a_Folders) {
    std::error_code error;
    std::filesystem::directory_iterator entry(a_Folder, error);
    std::vector<std::string> names;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::error_code kind;
        const std::string name = entry->path().filename().string();
        if (!name.starts_with('.') && entry->is_directory(kind) == a_Folders) {
            names.push_back(name);
        }
    }
    if (error) {
        names.clear();
    }
    std::sort(names.begin(), names.end());
    return names;
}

// An entry is its text, or an object with the text and a note for the translators.
void CheckEntry(const std::string& a_File, const std::string& a_Key, const platform::Json& a_Value,
                ContentErrors& a_Errors) {
    if (a_Value.is_string()) {
        return;
    }
    if (!a_Value.is_object()) {
        a_Errors.push_back({a_File,
                            Quoted(a_Key),
                            {},
                            std::string("expected a text or an object with \"text\" and \"note\", "
                                        "found ") +
                                platform::DescribeJsonKind(a_Value)});
        return;
    }
    EntryReader reader(a_Value, a_File, Quoted(a_Key), a_Errors);
    std::string text;
    std::string note;
    reader.Field("text", text, kRequired);
    reader.Field("note", note);
    reader.Finish();
}

// The keys of one table, or none when the file cannot be read as a table. A damaged entry keeps
// its key: it is reported here, not again as a missing text.
std::optional<KeySet> ReadTable(const std::string& a_ContentFolder, const std::string& a_File,
                                ContentErrors& a_Errors) {
    const std::optional<platform::Json> json = ReadContentFile(a_ContentFolder, a_File, a_Errors);
    if (!json) {
        return std::nullopt;
    }
    if (!json->is_object()) {
        a_Errors.push_back({a_File,
                            {},
                            {},
                            std::string("expected an object of keys and texts, found ") +
                                platform::DescribeJsonKind(*json)});
        return std::nullopt;
    }
    KeySet keys;
    for (const auto& [key, value] : json->items()) {
        CheckEntry(a_File, key, value, a_Errors);
        keys.insert(key);
    }
    return keys;
}

// Reads every table file of one language; English must have all of them, as every other
// language falls back to it.
void CheckLanguage(const std::string& a_ContentFolder, const std::string& a_Language,
                   EnglishKeys& a_English, ContentErrors& a_Errors) {
    const bool english = a_Language == Localisation::kEnglish;
    const std::vector<std::string> files =
        ListFolder(std::filesystem::path(a_ContentFolder) / ShownPath(a_Language), false);
    std::set<std::string, std::less<>> found;
    for (const std::string& file : files) {
        if (!file.ends_with(kTableExtension)) {
            continue;  // translators may keep notes beside the tables
        }
        const std::string table = file.substr(0, file.size() - kTableExtension.size());
        if (!IsTable(table)) {
            std::string tables;
            for (std::string_view name : Localisation::kTables) {
                tables += (tables.empty() ? "" : ", ") + std::string(name);
            }
            a_Errors.push_back({ShownPath(a_Language, file),
                                {},
                                {},
                                "not one of the string tables (" + tables + "), so never read"});
            continue;
        }
        found.insert(table);
        std::optional<KeySet> keys =
            ReadTable(a_ContentFolder, ShownPath(a_Language, file), a_Errors);
        if (english && keys) {
            a_English[table] = std::move(*keys);
        }
    }
    for (std::string_view table : Localisation::kTables) {
        if (english && !found.contains(table)) {
            a_Errors.push_back({ShownPath(a_Language, TableFile(table)),
                                {},
                                {},
                                "the table is missing, so its texts would show their keys"});
        }
    }
}

// Where else among the English tables a key stands, for a key looked up in the wrong one.
std::string FoundElsewhere(const std::string& a_Key, const EnglishKeys& a_English) {
    for (const auto& [table, keys] : a_English) {
        if (keys.contains(a_Key)) {
            return "; it is in " + ShownPath(Localisation::kEnglish, TableFile(table)) +
                   ", which these texts are not read from";
        }
    }
    return "";
}

template <class T>
struct TextField {
    const char* m_Name;
    const std::string T::*m_Member;
};

template <class T>
void CheckKeys(const ContentFamily<T>& a_Family, std::string_view a_Table,
               std::initializer_list<TextField<std::type_identity_t<T>>> a_Fields,
               const EnglishKeys& a_English, ContentErrors& a_Errors) {
    const auto table = a_English.find(a_Table);
    if (table == a_English.end()) {
        return;
    }
    const auto& items = a_Family.GetTemplates();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& name = items[i]->GetName();
        const std::string entry = name.empty() ? "[" + std::to_string(i) + "]" : Quoted(name);
        for (const TextField<T>& field : a_Fields) {
            const std::string& key = (*items[i]).*field.m_Member;
            // No key: the game shows its own stand-in, as it does for every untitled template.
            if (key.empty() || table->second.contains(key)) {
                continue;
            }
            a_Errors.push_back({a_Family.GetFile(), entry, field.m_Name,
                                "no English text has the key \"" + key +
                                    "\": " + ShownPath(Localisation::kEnglish, TableFile(a_Table)) +
                                    " lacks it" + FoundElsewhere(key, a_English)});
        }
    }
}

// The name and description most shown templates carry.
template <class T>
void CheckTexts(const ContentFamily<T>& a_Family, std::string_view a_Table,
                const EnglishKeys& a_English, ContentErrors& a_Errors) {
    CheckKeys(a_Family, a_Table,
              {{"m_LocalizedName", &T::m_LocalizedName},
               {"m_LocalizedDescription", &T::m_LocalizedDescription}},
              a_English, a_Errors);
}

// Each family's texts are read from one table, as data/strings/README.md lists them.
void CheckContentKeys(const ContentCatalogue& a_All, const EnglishKeys& a_English,
                      ContentErrors& a_Errors) {
    const auto texts = [&](const auto& a_Family, std::string_view a_Table) {
        CheckTexts(a_Family, a_Table, a_English, a_Errors);
    };
    texts(a_All.m_Guilds, "Campaigns");
    texts(a_All.m_Encounters, "Encounters");
    texts(a_All.m_Challenges, "Challenges");
    texts(a_All.m_Achievements, "Achievements");
    texts(a_All.m_GameModes, "UI");
    texts(a_All.m_EndlessGameModes, "UI");
    texts(a_All.m_Tiles, "Other");
    texts(a_All.m_Rewards, "Other");
    texts(a_All.m_Relics, "Other");
    texts(a_All.m_Artifacts, "Other");
    texts(a_All.m_Slots, "Other");
    texts(a_All.m_Pickups, "Other");
    texts(a_All.m_Enemies, "Other");
    CheckKeys(a_All.m_Campaigns, "Campaigns",
              {{"m_LocalizedName", &Campaign::m_LocalizedName},
               {"m_LocalizedDescritption", &Campaign::m_LocalizedDescritption}},
              a_English, a_Errors);
    CheckKeys(a_All.m_Abilities, "Other",
              {{"m_Title", &Ability::m_Title}, {"m_Description", &Ability::m_Description}},
              a_English, a_Errors);
}

}  // namespace

void CheckStringTables(const ContentCatalogue& a_Catalogue, ContentErrors& a_Errors) {
    EnglishKeys english;
    const std::vector<std::string> languages =
        ListFolder(std::filesystem::path(a_Catalogue.m_Folder) / kStringsFolder, true);
    if (std::find(languages.begin(), languages.end(), Localisation::kEnglish) == languages.end()) {
        a_Errors.push_back({ShownPath(Localisation::kEnglish),
                            {},
                            {},
                            "no English string tables, so every text would show its key"});
    }
    for (const std::string& language : languages) {
        CheckLanguage(a_Catalogue.m_Folder, language, english, a_Errors);
    }
    CheckContentKeys(a_Catalogue, english, a_Errors);
}
