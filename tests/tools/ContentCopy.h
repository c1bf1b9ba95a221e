#pragma once

#include <functional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Json.h"

// A copy of data/ (content, waves and strings) in a folder of its own, for as long as it lives,
// whose content files a test changes: `sim --content` plays it.
class ContentCopy {
public:
    ContentCopy();

    // Reads content/a_File, lets a_Change change it and writes it back.
    void Edit(const std::string& a_File, const std::function<void(platform::Json&)>& a_Change);
    // The folder to give --content.
    std::string GetContent() const;

private:
    const platform::ScopedDataFolder m_Folder;
};
