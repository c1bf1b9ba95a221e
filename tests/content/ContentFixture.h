#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include "content/ContentCatalogue.h"
#include "platform/Json.h"

// The smallest content set the checker passes: one entry or two per family, each name short.
// Tests change one thing in it and write it to a folder. Files are named from the content
// folder; the string tables lie beside it, as "../strings/en/UI.json", every English one empty.
class ContentFixture {
public:
    ContentFixture();

    platform::Json& operator[](const std::string& a_File) { return m_Files.at(a_File); }
    // Files that are not JSON, such as budget sheets.
    std::string& Text(const std::string& a_File) { return m_Texts[a_File]; }
    void Remove(const std::string& a_File) {
        m_Files.erase(a_File);
        m_Texts.erase(a_File);
    }

    // Writes the content files into a_Folder, the string tables left out.
    void WriteTo(const std::string& a_Folder) const;
    // Writes the content into a_Root/content and the string tables into a_Root/strings.
    void WriteTreeTo(const std::string& a_Root) const;

private:
    void Write(const std::string& a_ContentFolder, bool a_WithStrings) const;

    std::map<std::string, platform::Json> m_Files;
    std::map<std::string, std::string> m_Texts;
};

// Writes a_Fixture to a fresh folder, loads it into a_Catalogue and checks its string tables, as
// `sim content check` does.
ContentErrors LoadFixture(const ContentFixture& a_Fixture, ContentCatalogue& a_Catalogue);
// One line per error, for failure messages.
std::string DescribeErrors(const ContentErrors& a_Errors);

// One broken thing in the fixture, and where its one error must point.
struct BrokenContent {
    const char* m_What;
    std::function<void(ContentFixture&)> m_Break;
    const char* m_File;
    const char* m_Entry;
    const char* m_Field;
    const char* m_Problem;
};

// Breaks a fresh fixture once per case and checks the single error it gives.
void ExpectEachReportedWhereItIs(std::span<const BrokenContent> a_Cases);

// One value set at a JSON pointer into a file of the fixture ("/0/m_Tiles/1/m_Offset"), and
// where its one error must point.
struct BadValue {
    const char* m_File;
    const char* m_Pointer;
    platform::Json m_Value;
    const char* m_Entry;
    const char* m_Field;
    const char* m_Problem;
};

void ExpectEachReportedWhereItIs(std::span<const BadValue> a_Cases);
