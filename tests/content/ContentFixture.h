#pragma once

#include <map>
#include <string>

#include "platform/Json.h"

// The smallest content set the checker passes: one entry or two per family, each name short.
// Tests change one thing in it and write it to a folder.
class ContentFixture {
public:
    ContentFixture();

    platform::Json& operator[](const std::string& a_File) { return m_Files.at(a_File); }
    void Remove(const std::string& a_File) { m_Files.erase(a_File); }

    // Writes every file into a_Folder.
    void WriteTo(const std::string& a_Folder) const;

private:
    std::map<std::string, platform::Json> m_Files;
};
