/*
 * Copies the data folder with its subfolders and changes a content file by parsing it, handing it
 * to the caller and writing it back.
 */
#include "ContentCopy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileSystem.h"

ContentCopy::ContentCopy() {
    std::filesystem::copy(SHOREGUARD_DATA_DIR, m_Folder.GetPath(),
                          std::filesystem::copy_options::recursive);
}

std::string ContentCopy::GetContent() const {
    return platform::DataFolder::Join(m_Folder.GetPath(), "content");
}

void ContentCopy::Edit(const std::string& a_File,
                       const std::function<void(platform::Json&)>& a_Change) {
    const std::string path = platform::DataFolder::Join(GetContent(), a_File);
    platform::Json json;
    // An unreadable file reaches the parser as empty text; when parsing fails, the assertion
    // returns before a_Change runs.
    ASSERT_TRUE(platform::ParseJson(platform::FileSystem::ReadFile(path).value_or(""), json))
        << path;
    a_Change(json);
    ASSERT_TRUE(platform::FileSystem::WriteFileAtomic(path, platform::DumpJson(json))) << path;
}
