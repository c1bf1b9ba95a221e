/*
 * Loads the JSON content folder into typed templates that point at each other. Load walks the
 * families twice: CreateTemplates makes a named, empty template for each entry, then ReadTemplates
 * fills in the fields, so an entry can refer to one in a later file. The parsed files are kept
 * between the passes and matched to families by position, which is why both passes share
 * ForEachFamily. Problems are collected rather than stopping the load, so one run can report many
 * of them.
 */
#include "content/ContentCatalogue.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "content/ContentCheckHelpers.h"
#include "content/ContentChecks.h"
#include "content/ContentFields.h"
#include "content/ContentFile.h"

namespace {

// The parsed text of one file; the entries refer into it until the fields are read.
struct ParsedFile {
    platform::Json m_Json;
    bool m_IsOk = false;
};

// Entries without a usable name are labelled by their place in the file, counted from 0, so the
// fourth is "[3]".
std::string LabelOf(const std::string& a_Name, std::size_t a_Index) {
    return a_Name.empty() ? "[" + std::to_string(a_Index) + "]" : Quoted(a_Name);
}

// The first pass over a family: one template per entry, named, so that any entry can refer to
// it whatever file or place it has.
template <class T>
void CreateTemplates(ContentFamily<T>& a_Family, const platform::Json& a_Json,
                     ContentErrors& a_Errors) {
    if (!a_Json.is_array()) {
        a_Errors.push_back({a_Family.GetFile(),
                            {},
                            {},
                            std::string("expected a list of entries, found ") +
                                platform::DescribeJsonKind(a_Json)});
        return;
    }
    for (std::size_t i = 0; i < a_Json.size(); ++i) {
        const platform::Json& entry = a_Json[i];
        const std::string index = LabelOf({}, i);
        std::string name;
        // The order of these tests matters: a field can be looked up only in an object, and
        // get_ref needs a string.
        if (!entry.is_object()) {
            a_Errors.push_back(
                {a_Family.GetFile(),
                 index,
                 {},
                 std::string("expected an object, found ") + platform::DescribeJsonKind(entry)});
        } else if (const auto found = entry.find("name"); found == entry.end()) {
            a_Errors.push_back({a_Family.GetFile(), index, "name", "missing field"});
        } else if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
            a_Errors.push_back({a_Family.GetFile(), index, "name",
                                std::string("expected a name, found ") +
                                    (found->is_string() ? "an empty string"
                                                        : platform::DescribeJsonKind(*found))});
        } else if (a_Family.Find(found->get_ref<const std::string&>())) {
            name = found->get<std::string>();
            a_Errors.push_back({a_Family.GetFile(), LabelOf(name, i), "name",
                                "another " + a_Family.GetKind() + " already has this name"});
            // The name was needed for the error label only. The later entry stays unnamed, so
            // references keep resolving to the first one.
            name.clear();
        } else {
            name = found->get<std::string>();
        }
        // Even a faulty entry gets a template. This keeps template i and entry i together, which
        // ReadTemplates relies on; skipping one would shift the fields of all the entries after
        // it.
        a_Family.Add(std::make_unique<T>(name));
    }
}

// The second pass: the fields of every entry, references resolved against all families.
template <class T>
void ReadTemplates(ContentFamily<T>& a_Family, const platform::Json& a_Json,
                   const ContentCatalogue& a_All, ContentErrors& a_Errors) {
    // Already reported by CreateTemplates, which made no templates from this file. The same goes
    // for entries below that are no objects.
    if (!a_Json.is_array()) {
        return;
    }
    for (std::size_t i = 0; i < a_Json.size() && i < a_Family.GetTemplates().size(); ++i) {
        const platform::Json& entry = a_Json[i];
        if (!entry.is_object()) {
            continue;
        }
        T& item = *a_Family.GetTemplates()[i];
        // Taken from the entry, not from the template, so a duplicate whose template is unnamed is
        // still reported under its written name.
        std::string name;
        if (const auto found = entry.find("name"); found != entry.end() && found->is_string()) {
            name = found->get<std::string>();
        }
        EntryReader reader(entry, a_Family.GetFile(), LabelOf(name, i), a_Errors);
        // The first pass has dealt with this field.
        reader.Skip("name");
        ReadFields(reader, item, a_All);
        reader.Finish();
    }
}

// Every family, in file order; a new family is one line here.
template <class C, class F>
void ForEachFamily(C& a_Catalogue, F&& a_Visit) {
    a_Visit(a_Catalogue.m_Rarities);
    a_Visit(a_Catalogue.m_TileShuffles);
    a_Visit(a_Catalogue.m_Campaigns);
    a_Visit(a_Catalogue.m_Guilds);
    a_Visit(a_Catalogue.m_Tiles);
    a_Visit(a_Catalogue.m_TileGroups);
    // Before the rewards: a relic takes its artifact class from its template.
    a_Visit(a_Catalogue.m_Artifacts);
    a_Visit(a_Catalogue.m_Rewards);
    a_Visit(a_Catalogue.m_Relics);
    a_Visit(a_Catalogue.m_Encounters);
    a_Visit(a_Catalogue.m_Challenges);
    a_Visit(a_Catalogue.m_Enemies);
    a_Visit(a_Catalogue.m_Slots);
    a_Visit(a_Catalogue.m_Pickups);
    a_Visit(a_Catalogue.m_Blueprints);
    a_Visit(a_Catalogue.m_Abilities);
    a_Visit(a_Catalogue.m_Achievements);
    a_Visit(a_Catalogue.m_GameModes);
    a_Visit(a_Catalogue.m_EndlessGameModes);
    a_Visit(a_Catalogue.m_Debuffs);
    a_Visit(a_Catalogue.m_Ranges);
    a_Visit(a_Catalogue.m_Projectiles);
    a_Visit(a_Catalogue.m_Towers);
    a_Visit(a_Catalogue.m_TowerStats);
    a_Visit(a_Catalogue.m_Traps);
    a_Visit(a_Catalogue.m_WaveTables);
    a_Visit(a_Catalogue.m_RunStats);
}

}  // namespace

// Expects a newly built catalogue: nothing here empties the families, and the second pass matches
// entries to templates from index 0.
void ContentCatalogue::Load(const std::string& a_Folder, ContentErrors& a_Errors) {
    m_Folder = a_Folder;
    std::vector<platform::Json> files;
    ForEachFamily(*this, [&](auto& a_Family) {
        std::optional<platform::Json> json =
            ReadContentFile(a_Folder, a_Family.GetFile(), a_Errors);
        // A file that could not be read is replaced by an empty list. It yields no templates, and
        // the files after it keep their position.
        files.push_back(json ? std::move(*json) : platform::Json::array());
        CreateTemplates(a_Family, files.back(), a_Errors);
    });
    // Everything in the relic file is a relic.
    for (auto& relic : m_Relics.GetTemplates()) {
        // Set between the passes, so the flag is already there when the fields of any family are
        // read.
        relic->m_IsRelic = true;
    }
    std::size_t index = 0;
    // The index advances once per family in the order of the first pass: rarities take file 0,
    // tile shuffles file 1 and so on.
    ForEachFamily(
        *this, [&](auto& a_Family) { ReadTemplates(a_Family, files[index++], *this, a_Errors); });

    if (std::optional<platform::Json> settings =
            ReadContentFile(a_Folder, kSettingsFile, a_Errors)) {
        if (!settings->is_object()) {
            a_Errors.push_back({kSettingsFile,
                                {},
                                {},
                                std::string("expected an object, found ") +
                                    platform::DescribeJsonKind(*settings)});
        } else {
            // The settings are one object rather than a list, so the entry label stays empty. They
            // are read last, when every family they may name has been filled.
            EntryReader reader(*settings, kSettingsFile, {}, a_Errors);
            ReadFields(reader, m_Settings, *this);
            reader.Finish();
        }
    }
    // Runs even after earlier errors, so the checks must cope with templates that are unnamed or
    // only partly filled.
    CheckCatalogue(*this, a_Errors);
}

// Gives text such as "4 rarities.json, 2 tile-shuffles.json". Faulty entries are counted too,
// because each of them has a template.
std::string DescribeCatalogue(const ContentCatalogue& a_Catalogue) {
    std::string text;
    ForEachFamily(a_Catalogue, [&](const auto& a_Family) {
        text += text.empty() ? "" : ", ";
        text += std::to_string(a_Family.GetTemplates().size()) + " " + a_Family.GetFile();
    });
    return text;
}
