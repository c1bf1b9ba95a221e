/*
 * Loads the string tables found in the language folders into memory and answers text lookups from
 * them. Load lists the folders, LoadLanguage picks the known table files in each one, and
 * ReadTable and ReadEntry turn a file into a map from key to text. A fault is logged and costs
 * only the entry, table or language it sits in. GetString then searches those maps through Find,
 * first in the language held by m_Selected, then in English, and returns the key itself when both
 * fail.
 */
#include "platform/Localisation.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {

namespace {

constexpr std::string_view kTableExtension = ".json";

// The match is exact, case included: "UI" is a table, "ui" is not.
bool IsTableName(std::string_view a_Name) {
    return std::find(Localisation::kTables.begin(), Localisation::kTables.end(), a_Name) !=
           Localisation::kTables.end();
}

std::string TableList() {
    std::string list;
    for (std::string_view table : Localisation::kTables) {
        list += list.empty() ? "" : ", ";
        list += table;
    }
    return list;
}

// The text of one entry, or none (logged) when the entry is unusable.
std::optional<std::string> ReadEntry(const std::string& a_File, const std::string& a_Key,
                                     const Json& a_Value) {
    const std::string where = a_File + ": entry \"" + a_Key + "\": ";
    if (a_Value.is_string()) {
        return a_Value.get<std::string>();
    }
    if (!a_Value.is_object()) {
        Log::Error(where + "expected a text or an object with a \"text\" field, got " +
                   DescribeJsonKind(a_Value) + "; entry skipped");
        return std::nullopt;
    }
    std::optional<std::string> text;
    for (const auto& [field, value] : a_Value.items()) {
        if (field == "text") {
            if (!value.is_string()) {
                Log::Error(where + "field \"text\" must be a string, got " +
                           DescribeJsonKind(value) + "; entry skipped");
                return std::nullopt;
            }
            text = value.get<std::string>();
        } else if (field == "note") {
            // A note is never stored, so a bad one costs a warning and the entry's text is still
            // used.
            if (!value.is_string()) {
                Log::Warning(where + "field \"note\" must be a string, got " +
                             DescribeJsonKind(value) + "; ignored");
            }
        } else {
            Log::Warning(where + "unknown field \"" + field +
                         "\" (an entry has \"text\" and \"note\"); ignored");
        }
    }
    // Only an absent field ends here. An empty string counts as a text, and GetString decides what
    // it means.
    if (!text) {
        Log::Error(where + "field \"text\" is missing; entry skipped");
    }
    return text;
}

// None means the file as a whole was unusable. An object whose entries were all skipped still
// gives an empty table, which LoadLanguage counts as present.
std::optional<std::map<std::string, std::string, std::less<>>> ReadTable(
    const std::string& a_File) {
    const std::optional<std::string> contents = FileSystem::ReadFile(a_File);
    if (!contents) {
        Log::Error(a_File + ": could not be read; table skipped");
        return std::nullopt;
    }
    Json json;
    if (JsonResult result = ParseJson(*contents, json); !result) {
        Log::Error(a_File + ": " + result.m_Error + "; table skipped");
        return std::nullopt;
    }
    if (!json.is_object()) {
        Log::Error(a_File + ": expected an object of keys and texts, got " +
                   DescribeJsonKind(json) + "; table skipped");
        return std::nullopt;
    }
    std::map<std::string, std::string, std::less<>> table;
    for (const auto& [key, value] : json.items()) {
        if (std::optional<std::string> text = ReadEntry(a_File, key, value)) {
            table.insert_or_assign(key, std::move(*text));
        }
    }
    return table;
}

// Folder or file names in a folder, skipping hidden ones; none when it cannot be listed.
std::optional<std::vector<std::string>> ListFolder(const std::string& a_Folder, bool a_Folders) {
    std::error_code error;
    // With an error_code a failure to open leaves the iterator at its end instead of throwing.
    // Opening and stepping share the variable, so the check after the loop covers both.
    std::filesystem::directory_iterator entry(a_Folder, error);
    std::vector<std::string> names;
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        // Kept apart from the loop's error: an entry whose kind cannot be read counts as not a
        // folder and does not stop the listing.
        std::error_code kind;
        const bool isFolder = entry->is_directory(kind);
        const std::string name = entry->path().filename().string();
        if (!name.empty() && name.front() != '.' && isFolder == a_Folders) {
            names.push_back(name);
        }
    }
    // A listing that broke off half-way is dropped whole, so callers never work from part of a
    // folder.
    if (error) {
        Log::Error("could not list the folder \"" + a_Folder + "\": " + error.message());
        return std::nullopt;
    }
    // Directory iteration has no set order. Load adds the codes in the order given here, which is
    // what keeps m_Codes sorted.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

Localisation& Localisation::Get() {
    static Localisation s_Localisation;
    return s_Localisation;
}

void Localisation::Load(const std::string& a_Folder) {
    // m_Selected is not reset here, so a reload keeps the player's language if it is still there.
    // Clearing m_Reported lets texts that are still missing be logged again.
    m_Languages.clear();
    m_Codes.clear();
    m_Reported.clear();
    if (const auto codes = ListFolder(a_Folder, true)) {
        for (const std::string& code : *codes) {
            LoadLanguage(a_Folder, code);
        }
    }
    if (!HasLanguage(kEnglish)) {
        Log::Error("no English string tables in \"" + a_Folder + "\"; texts show their keys");
    }
    // With "fr" selected and no "fr" loaded this time, the selection goes back to "en", even when
    // English itself did not load.
    if (!HasLanguage(m_Selected)) {
        m_Selected = kEnglish;
    }
    // Initialised even after faults: the game starts with whatever could be read.
    m_Initialised = true;
}

// The language is built in a local map and enters m_Languages and m_Codes together at the end, so
// an early return leaves both without it.
void Localisation::LoadLanguage(const std::string& a_Folder, const std::string& a_Code) {
    const std::string folder = DataFolder::Join(a_Folder, a_Code);
    const auto files = ListFolder(folder, false);
    if (!files) {
        return;
    }
    Language language;
    for (const std::string& file : *files) {
        if (!file.ends_with(kTableExtension)) {
            continue;  // translators may keep notes beside the tables
        }
        const std::string path = DataFolder::Join(folder, file);
        // "UI.json" has 7 characters and the extension 5, so the first 2 remain: "UI".
        const std::string name = file.substr(0, file.size() - kTableExtension.size());
        if (!IsTableName(name)) {
            Log::Warning(path + ": not one of the string tables (" + TableList() + "); ignored");
            continue;
        }
        // A table that could not be read is left out, so the check for gaps below names it as
        // well.
        if (auto table = ReadTable(path)) {
            language.insert_or_assign(name, std::move(*table));
        }
    }
    if (language.empty()) {
        Log::Warning("\"" + folder + "\" holds no string tables; language skipped");
        return;
    }
    for (std::string_view table : kTables) {
        if (!language.contains(table)) {
            // English is what every other language falls back to, so a gap there shows keys.
            const std::string message =
                "\"" + folder + "\" has no table \"" + std::string(table) + "\"";
            if (a_Code == kEnglish) {
                Log::Warning(message);
            } else {
                Log::Debug(message);
            }
        }
    }
    m_Languages.insert_or_assign(a_Code, std::move(language));
    m_Codes.push_back(a_Code);
}

// True only for a language that loaded at least one table; a folder alone is not enough.
bool Localisation::HasLanguage(std::string_view a_Code) const {
    return m_Languages.contains(a_Code);
}

// Call it after Load: while no language is loaded, any code ends as English. Codes are compared
// exactly, so "pt_BR" does not find a folder "pt-BR"; only SelectSystemLanguage converts the
// separator.
void Localisation::SelectLanguage(std::string_view a_Code) {
    if (a_Code.empty()) {
        SelectSystemLanguage();
        return;
    }
    if (HasLanguage(a_Code)) {
        m_Selected = a_Code;
        return;
    }
    Log::Warning("no texts in the language \"" + std::string(a_Code) + "\"; using English");
    m_Selected = kEnglish;
}

void Localisation::SelectSystemLanguage() {
    std::string locale;
    // POSIX gives these variables this precedence for messages. An empty value counts as unset, so
    // the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && value[0] != '\0') {
            locale = value;
            break;
        }
    }
    // "pt_BR.UTF-8" is tried as "pt-BR", then as "pt".
    std::string code = locale.substr(0, locale.find_first_of(".@"));
    std::replace(code.begin(), code.end(), '_', '-');
    // Without a '-' the find gives npos and the whole code is kept, so for "de" both tries are the
    // same.
    const std::string base = code.substr(0, code.find('-'));
    if (!code.empty() && HasLanguage(code)) {
        m_Selected = code;
    } else if (!base.empty() && HasLanguage(base)) {
        m_Selected = base;
    } else {
        // An empty locale, or one like "C" without a folder of that name, ends here, and nothing
        // is logged.
        m_Selected = kEnglish;
    }
}

// Null when the language, the table or the key is missing. The pointer leads into m_Languages, so
// it holds only until the next Load.
const std::string* Localisation::Find(std::string_view a_Language, std::string_view a_Table,
                                      std::string_view a_Key) const {
    const auto language = m_Languages.find(a_Language);
    if (language == m_Languages.end()) {
        return nullptr;
    }
    const auto table = language->second.find(a_Table);
    if (table == language->second.end()) {
        return nullptr;
    }
    const auto text = table->second.find(a_Key);
    return text == table->second.end() ? nullptr : &text->second;
}

std::string Localisation::GetString(std::string_view a_Table, std::string_view a_Key) const {
    // English is the last language tried, so an empty English text is returned as it is, while an
    // empty text in another language sends the lookup on.
    const bool english = m_Selected == kEnglish;
    // An empty translation is one nobody wrote yet.
    if (const std::string* text = Find(m_Selected, a_Table, a_Key);
        text && (english || !text->empty())) {
        return *text;
    }
    const std::string where = std::string(a_Table) + "/" + std::string(a_Key);
    if (!english) {
        if (const std::string* text = Find(kEnglish, a_Table, a_Key)) {
            // The insert succeeds only the first time, so "fr:UI/Play" is logged once. The
            // language is part of the entry because each one has its own gaps.
            if (m_Reported.insert(m_Selected + ":" + where).second) {
                Log::Debug("no \"" + m_Selected + "\" text for \"" + std::string(a_Key) +
                           "\" in table \"" + std::string(a_Table) + "\"; reading English");
            }
            return *text;
        }
    }
    // No language in front here: English lacks the key too, so one report serves whichever
    // language is selected.
    if (m_Reported.insert(where).second) {
        Log::Warning("no text for \"" + std::string(a_Key) + "\" in table \"" +
                     std::string(a_Table) + "\"; showing the key");
    }
    return std::string(a_Key);
}

}  // namespace platform
