#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The string tables of every language and the language the player reads. Tables live in
// "<folder>/<language>/<Table>.json", one object per table whose members are the keys; a member
// is the text itself or an object with the text in "text" and a translator's "note" beside it.
class Localisation {
public:
    static constexpr std::string_view kEnglish = "en";
    static constexpr std::array<std::string_view, 7> kTables = {
        "UI", "Encounters", "Campaigns", "Tutorial", "Achievements", "Challenges", "Other"};

    static Localisation& Get();

    // Reads every language found in a_Folder, replacing what was loaded before. A faulty file or
    // entry is logged and skipped, the rest still loads; afterwards the service is initialised.
    void Load(const std::string& a_Folder);
    bool IsInitialised() const { return m_Initialised; }

    // Language codes (the folder names), sorted.
    const std::vector<std::string>& GetAvailableLanguages() const { return m_Codes; }
    bool HasLanguage(std::string_view a_Code) const;

    // An unknown code selects English, with a log line; an empty code means the system's choice.
    void SelectLanguage(std::string_view a_Code);
    // The system's language when one of its codes is available, else English.
    void SelectSystemLanguage();
    const std::string& GetSelectedLanguage() const { return m_Selected; }

    // The text of a_Key in the selected language. A key the language lacks (or leaves empty)
    // reads in English; a key no language has reads as the key itself, logged once.
    std::string GetString(std::string_view a_Table, std::string_view a_Key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Language = std::map<std::string, Table, std::less<>>;

    const std::string* Find(std::string_view a_Language, std::string_view a_Table,
                            std::string_view a_Key) const;
    void LoadLanguage(const std::string& a_Folder, const std::string& a_Code);

    std::map<std::string, Language, std::less<>> m_Languages;
    std::vector<std::string> m_Codes;
    std::string m_Selected{kEnglish};
    bool m_Initialised = false;
    // Lookups run every frame, so each missing text is reported once.
    mutable std::set<std::string, std::less<>> m_Reported;
};

}  // namespace platform
